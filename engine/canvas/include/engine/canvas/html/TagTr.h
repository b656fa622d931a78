#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// A table row.
class TagTr : public TagBase
{
    OGRE_DECLARE_CLASS(TagTr)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;

    std::u16string background;
    HtmlColour bordercolor = HtmlColour::black();
    HtmlColour bgcolor = HtmlColour::zero();
    int align = 0;
    int valign = 2;
};
} // namespace Ogre
