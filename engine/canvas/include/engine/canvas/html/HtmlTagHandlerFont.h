#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// Pushes the font; an aligned font opens a block of its own.
class HtmlTagHandlerFont : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
    void endTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
