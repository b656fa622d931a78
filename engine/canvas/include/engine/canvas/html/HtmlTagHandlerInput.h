#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// The host's widget cell for an input, else an error text.
class HtmlTagHandlerInput : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
