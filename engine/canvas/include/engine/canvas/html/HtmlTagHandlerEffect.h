#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// The host's effect container holds the element's content, else an error text.
class HtmlTagHandlerEffect : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
    void endTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
