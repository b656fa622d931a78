#pragma once
#include "gui/html/HtmlInputText.h"

namespace CEGUI {
// A masked edit box.
class HtmlInputPassword : public HtmlInputText
{
public:
    using HtmlInputText::HtmlInputText;
    static const HtmlInputCellInfo& getCellInfo();
    const HtmlInputCellInfo& getInputCellInfo() const override { return getCellInfo(); }
    void createWidget(Window* parent) override;
};
}  // namespace CEGUI
