#pragma once
#include "gui/html/HtmlInputButton.h"

namespace CEGUI {
// A submit button: its clicks fire nothing and gather nothing.
class HtmlInputSubmit : public HtmlInputButton
{
public:
    using HtmlInputButton::HtmlInputButton;
    static const HtmlInputCellInfo& getCellInfo();
    const HtmlInputCellInfo& getInputCellInfo() const override { return getCellInfo(); }

protected:
    bool onClicked(const EventArgs& args) override;
};
}  // namespace CEGUI
