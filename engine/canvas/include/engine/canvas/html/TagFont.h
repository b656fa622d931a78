#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// A font run; absent attributes inherit from the enclosing font.
class TagFont : public TagBase
{
    OGRE_DECLARE_CLASS(TagFont)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;

    std::u16string name = u"DefaultFont";
    int size = 3;
    HtmlColour colour = HtmlColour::white();
    int align = 0;
};
} // namespace Ogre
