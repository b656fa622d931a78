#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// A division's block becomes the current cell until its end.
class HtmlTagHandlerDiv : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
    void endTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
