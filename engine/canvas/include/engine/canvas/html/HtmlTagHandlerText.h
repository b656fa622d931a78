#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// A text run becomes a text cell in the current font.
class HtmlTagHandlerText : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
