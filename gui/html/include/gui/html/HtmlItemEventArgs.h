#pragma once
// Arguments of an HTML control's link and form events: the mouse fields plus the
// link's or input's text and id.
#include <CEGUI/InputEvent.h>

#include <cstdint>

namespace CEGUI {

class HtmlItemEventArgs : public MouseEventArgs
{
public:
    explicit HtmlItemEventArgs(Window* window) : MouseEventArgs(window) {}

    String text;
    std::int32_t id = 0;
};
}  // namespace CEGUI
