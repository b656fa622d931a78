#pragma once
#include "gui/html/HtmlInputCell.h"

namespace CEGUI {
class EventArgs;

// An animated image whose frames are "icon" 1.."cnt"; fires the control's "EventCarImg..." events.
class HtmlInputCartoonImg : public HtmlInputCell
{
public:
    using HtmlInputCell::HtmlInputCell;
    static const HtmlInputCellInfo& getCellInfo();
    const HtmlInputCellInfo& getInputCellInfo() const override { return getCellInfo(); }
    void createWidget(Window* parent) override;
    Window* createWindow(Window* parent);

protected:
    bool elementVisible() const override { return true; }
    bool onMouseEvent(const EventArgs& args, const String& eventName);
};
}  // namespace CEGUI
