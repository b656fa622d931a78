#pragma once
#include "engine/canvas/html/TagHandler.h"

namespace Ogre
{
// Tables, rows and cells; a tr or td outside a table is no table part.
class HtmlTagHandlerTable : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;
    void endTag(HtmlBuildContext& context) override;
};
} // namespace Ogre
