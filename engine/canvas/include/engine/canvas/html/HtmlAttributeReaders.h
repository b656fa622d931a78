#pragma once
#include "engine/canvas/html/HtmlColour.h"

#include <string>

namespace Ogre
{
class XMLAttributes;

// The readers the tags use on their attributes; none of them fails: absent or
// unreadable values give the default (-1 for integers).
int readIntAttribute(const XMLAttributes& attributes, const std::u16string& name);
HtmlColour readColourAttribute(const XMLAttributes& attributes, const std::u16string& name,
                               const HtmlColour& defaultColour);
int readVAlignAttribute(const XMLAttributes& attributes, const std::u16string& name, int defaultValue);
int readAlignAttribute(const XMLAttributes& attributes, const std::u16string& name, int defaultValue);

// RRGGBBAA after an optional '#', padded with 'f'; other characters count as 0.
HtmlColour parseHexColour(const std::u16string& value);
int hexDigitValue(char16_t digit);

// A width that may end in '%': the number before it with the percent flag set, or
// the number alone in pixels; no number leaves the width 0.
void readSizeWithPercent(const XMLAttributes& attributes, const std::u16string& name, int& width, int& percent);

// Image, font, media and effect names come from other players' markup: a name that
// climbs out of its folder or is absolute is refused (logged) before any lookup,
// since a missing name may start a download. Answers the name, or empty when refused.
std::u16string readResourceNameAttribute(const XMLAttributes& attributes, const std::u16string& name,
                                         const std::u16string& defaultValue);
bool isSafeResourceName(const std::u16string& name);
} // namespace Ogre
