#pragma once
// The text forms of GUI values in property texts and engine tools: bools "True"/"False",
// packed ARGB colours, "x:%g y:%g" vectors and images as "set.image".
#include <CEGUI/ColourRect.h>
#include <CEGUI/String.h>
#include <CEGUI/Vector.h>

#include <cstdint>
#include <string>

namespace CEGUI {
class Image;

class GuiValueText
{
public:
    // "True" and "true" are true; any other text (also "TRUE" and "1") is false.
    static bool toBool(const std::string& text);
    static std::string fromBool(bool value);
    static std::string fromFloat(float value);
    static float toFloat(const std::string& text);

    // Alpha in bits 24-31, red 16-23, green 8-15, blue 0-7; components truncated.
    static std::uint32_t pack(const Colour& colour);
    static Colour unpack(std::uint32_t argb);
    // " %8X"; text that does not parse gives opaque black.
    static Colour toColour(const std::string& text);
    static std::string fromColour(const Colour& colour);
    // Exactly 8 characters: one colour for all corners; else the "tl: tr: bl: br:" form,
    // a corner not read is opaque black.
    static ColourRect toColourRect(const std::string& text);
    static std::string fromColourRect(const ColourRect& rect);

    // " x:%g y:%g"; components not read are 0.
    static Vector2f toVector2(const std::string& text);
    static std::string fromVector2(const Vector2f& value);

    // "set.image" (the image name may hold further full stops) or " set:S image:I";
    // null for an empty text, names over 127 bytes or an image that is not defined.
    static const Image* toImage(const std::string& text);
    // "set.image"; empty for none.
    static std::string fromImage(const Image* image);
    // Splits an image text into its two names; false (both empty) when it names none.
    static bool splitImageName(const std::string& text, std::string& set, std::string& image);
};
}  // namespace CEGUI
