#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// A line break cell.
class HtmlTagHandlerBr : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
