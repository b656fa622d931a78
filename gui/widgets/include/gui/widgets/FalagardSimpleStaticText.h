#pragma once
// Static text without scrollbars: the frame and background of a static window, then the
// text formatted in the look's text area.
#include <CEGUI/WindowRendererSets/Core/StaticText.h>

namespace Ogre {
class Property;
}

namespace CEGUI {

class FalagardSimpleStaticText : public FalagardStaticText
{
public:
    static const String TypeName;

    explicit FalagardSimpleStaticText(const String& type);

    void render() override;
    // Formatted first when the text, font or size changed; 0 without a formatter.
    float getHorizontalTextExtent() const;
    float getVerticalTextExtent() const;

    // Typed mirrors of the static-text renderers' "TextColours", "HorzFormatting" and
    // "VertFormatting", reaching the renderer through the window; null for other properties.
    static Ogre::Property* createMirror(const Property& property);

    // Where text of textHeight starts in an area for a vertical formatting.
    static float textTop(float areaTop, float areaHeight, float textHeight, VerticalTextFormatting formatting);
    // x + 0.5 for x > 0, else x - 0.5, truncated toward zero.
    static float pixelAligned(float x);

protected:
    void onLookNFeelAssigned() override;
    void onLookNFeelUnassigned() override;

private:
    Rectf getSimpleTextArea() const;
    void formatFor(const Sizef& size) const;
};
}  // namespace CEGUI
