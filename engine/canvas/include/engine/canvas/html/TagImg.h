#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// An image; imageset and imagename together name it as "set.image".
class TagImg : public TagBase
{
    OGRE_DECLARE_CLASS(TagImg)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;

    std::u16string src;
    float width = 0.0f;
    float height = 0.0f;
    std::u16string imageset;
    std::u16string imagename;
    float interval = 0.2f;
    int count = 0;
    int type = 0;
};
} // namespace Ogre
