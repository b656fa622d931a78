#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// An image cell sized from the image and the tag's width and height.
class HtmlTagHandlerImg : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
