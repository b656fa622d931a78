#pragma once
#include "gui/html/HtmlInputButton.h"

namespace CEGUI {
// A reset button: its clicks fire nothing and change nothing.
class HtmlInputReset : public HtmlInputButton
{
public:
    using HtmlInputButton::HtmlInputButton;
    static const HtmlInputCellInfo& getCellInfo();
    const HtmlInputCellInfo& getInputCellInfo() const override { return getCellInfo(); }

protected:
    bool onClicked(const EventArgs& args) override;
};
}  // namespace CEGUI
