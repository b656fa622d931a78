#pragma once

namespace Ogre
{
// A colour of the HTML engine: red, green, blue and alpha in 0..1.
struct HtmlColour
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    bool operator==(const HtmlColour& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const HtmlColour& other) const { return !(*this == other); }

    static HtmlColour white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static HtmlColour black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static HtmlColour zero() { return {}; }
};
} // namespace Ogre
