#include "tessel/string/FontHtml.h"

namespace Tessel
{
std::string makeFontHtml(const std::string& colour, const std::string& font, const std::string& text)
{
    std::string out = "<font ";
    if (!colour.empty())
        out += "color=\"" + colour + "\" ";
    out += "name=\"" + font + "\">" + text + " </font>";
    return out;
}
} // namespace Tessel
