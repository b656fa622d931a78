#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// The host's media cell, else an error text; never the current cell.
class HtmlTagHandlerMedia : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
