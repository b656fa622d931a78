#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// Makes the tag the current link of the cells built inside it.
class HtmlTagHandlerA : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
    void endTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
