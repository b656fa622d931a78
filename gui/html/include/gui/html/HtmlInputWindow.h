#pragma once
#include "gui/html/HtmlInputCell.h"

namespace CEGUI {
// Any window type over the cell; its text is the element's name and its tooltip the onclick text.
class HtmlInputWindow : public HtmlInputCell
{
public:
    using HtmlInputCell::HtmlInputCell;
    static const HtmlInputCellInfo& getCellInfo();
    const HtmlInputCellInfo& getInputCellInfo() const override { return getCellInfo(); }
    void createWidget(Window* parent) override;
    // Creates, names and places the widget under the parent.
    virtual Window* createWindow(Window* parent);
};
}  // namespace CEGUI
