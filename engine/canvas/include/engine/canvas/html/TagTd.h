#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// A table cell.
class TagTd : public TagBase
{
    OGRE_DECLARE_CLASS(TagTd)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;

    int width = 0;
    int height = 0;
    int widthIsPercent = 0;
    int colspan = 1;
    int rowspan = 1;
    std::u16string background;
    int align = 0;
    int valign = 2;
    HtmlColour bordercolor = HtmlColour::black();
    HtmlColour bgcolor = HtmlColour::zero();
    bool nowrap = false;
};
} // namespace Ogre
