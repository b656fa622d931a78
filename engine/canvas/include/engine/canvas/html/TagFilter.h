#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// Content shown only while the document's filter mask shares a bit with its mask.
class TagFilter : public TagBase
{
    OGRE_DECLARE_CLASS(TagFilter)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;

    int align = 0;
    int mask = -1;
};
} // namespace Ogre
