#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// A run of character data; the parser fills it.
class TagText : public TagBase
{
    OGRE_DECLARE_CLASS(TagText)
public:
    std::u16string text;
};
} // namespace Ogre
