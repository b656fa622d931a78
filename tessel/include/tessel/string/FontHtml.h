#pragma once
#include <string>

namespace Tessel
{
// A font element around a text for the GUI's HTML text: with a colour
// `<font color="C" name="F">T </font>`, without one `<font name="F">T </font>`.
std::string makeFontHtml(const std::string& colour, const std::string& font, const std::string& text);
} // namespace Tessel
