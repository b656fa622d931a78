#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// A line break; it reads no attributes.
class TagBr : public TagBase
{
    OGRE_DECLARE_CLASS(TagBr)
public:

};
} // namespace Ogre
