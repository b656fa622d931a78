#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// A division: a block of its own.
class TagDiv : public TagBase
{
    OGRE_DECLARE_CLASS(TagDiv)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;

    int align = 0;
    int valign = 1;
    std::u16string background;
    int width = 0;
    int height = 0;
    int widthIsPercent = 0;
    bool sizeGiven = false;
};
} // namespace Ogre
