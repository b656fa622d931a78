#pragma once
#include "engine/canvas/html/TagHandler.h"

#include <string>

namespace Ogre
{
class HtmlCellText;

// Serves tag classes without a handler: shows an error text naming the class.
class TagDefaultHandler : public TagHandler
{
public:
    void startTag(HtmlBuildContext& context) override;

    // Appends a text in the context's error font to the current cell.
    static HtmlCellText* appendErrorText(HtmlBuildContext& context, const std::u16string& text);
};
} // namespace Ogre
