#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// An effect around content; the host's render interface makes its cell.
class TagEffect : public TagBase
{
    OGRE_DECLARE_CLASS(TagEffect)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;

    std::u16string src;
    int width = 0;
    int height = 0;
    int align = 0;
    int valign = 1;
};
} // namespace Ogre
