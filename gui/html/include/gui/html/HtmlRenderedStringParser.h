#pragma once
#include <CEGUI/RenderedStringParser.h>

namespace CEGUI {

// Parses a window's whole text as HTML into one line with one HTML component; set per
// window with setCustomRenderedStringParser.
class HtmlRenderedStringParser : public RenderedStringParser
{
public:
    RenderedString parse(const String& input_string, const Font* initial_font,
                         const ColourRect* initial_colours) override;
};
}  // namespace CEGUI
