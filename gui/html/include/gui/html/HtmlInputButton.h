#pragma once
#include "gui/html/HtmlInputWindow.h"

namespace CEGUI {
class EventArgs;

// A push button that fires the control's "EventButtonClicked" with the element's value and id.
class HtmlInputButton : public HtmlInputWindow
{
public:
    using HtmlInputWindow::HtmlInputWindow;
    static const HtmlInputCellInfo& getCellInfo();
    const HtmlInputCellInfo& getInputCellInfo() const override { return getCellInfo(); }
    void createWidget(Window* parent) override;

protected:
    virtual bool onClicked(const EventArgs& args);
};
}  // namespace CEGUI
