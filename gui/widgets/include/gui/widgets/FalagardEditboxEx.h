#pragma once
// Draws an extended edit box's items in a row, scrolled so the carat stays in view.
#include <CEGUI/WindowRendererSets/Core/Editbox.h>

namespace CEGUI {

class FalagardEditboxEx : public FalagardEditbox
{
public:
    static const String TypeName;

    explicit FalagardEditboxEx(const String& type);

    void render() override;
    std::size_t getTextIndexFromPosition(const Vector2f& point) const override;

    // The text offset for a carat at extentToCarat, from the last drawn offset.
    static float computeOffset(float lastOffset, float extentToCarat, float caratWidth, float textExtent,
                               float areaWidth, HorizontalTextFormatting formatting);
};
}  // namespace CEGUI
