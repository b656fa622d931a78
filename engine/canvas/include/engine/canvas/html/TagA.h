#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// A link around text and images.
class TagA : public TagBase
{
    OGRE_DECLARE_CLASS(TagA)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;
    bool isPressed() const { return (linkState & 1) != 0; }
    void setPressed(bool pressed) { linkState = pressed ? (linkState | 1) : (linkState & ~1); }
    bool isHovered() const { return (linkState & 2) != 0; }
    void setHovered(bool hovered) { linkState = hovered ? (linkState | 2) : (linkState & ~2); }

    // Data for the GUI: nothing here opens or runs them.
    std::u16string href;
    std::u16string value;
    int id = 0;
    // Bit 0 pressed, bit 1 hovered; the host routing pointer input sets them.
    int linkState = 0;
};
} // namespace Ogre
