#include "gui/html/HtmlRenderedStringParser.h"

#include "gui/html/RenderedStringHtmlComponent.h"

#include <CEGUI/RenderedString.h>

namespace CEGUI {

RenderedString HtmlRenderedStringParser::parse(const String& input_string, const Font* initial_font,
                                               const ColourRect* initial_colours)
{
    RenderedString rendered;
    RenderedStringHtmlComponent component;
    // The window is bound when the string is first measured or drawn for it.
    component.setHtmlText(input_string, initial_font, initial_colours, nullptr);
    rendered.appendComponent(component);
    return rendered;
}
}  // namespace CEGUI
