#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// A filter's block becomes the current cell until its end.
class HtmlTagHandlerFilter : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
    void endTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
