#pragma once
#include "gui/html/HtmlInputCell.h"

namespace CEGUI {
// A check box (a ToggleButton here) selected by the element's "checked".
class HtmlInputCheckBox : public HtmlInputCell
{
public:
    using HtmlInputCell::HtmlInputCell;
    static const HtmlInputCellInfo& getCellInfo();
    const HtmlInputCellInfo& getInputCellInfo() const override { return getCellInfo(); }
    void createWidget(Window* parent) override;
    Window* createWindow(Window* parent);
};
}  // namespace CEGUI
