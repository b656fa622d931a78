#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// A table.
class TagTable : public TagBase
{
    OGRE_DECLARE_CLASS(TagTable)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;

    int width = 0;
    int height = 0;
    int widthIsPercent = 0;
    int border = 0;
    int cellpadding = 0;
    int cellspacing = 0;
    std::u16string background;
    HtmlColour bordercolor = HtmlColour::black();
    HtmlColour bgcolor = HtmlColour::zero();
    int align = 0;
};
} // namespace Ogre
