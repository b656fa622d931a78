#pragma once
// Text between the GUI (UTF-32 strings) and the HTML engine (UTF-16).
#include <string>

namespace CEGUI {
class String;

String toGuiString(const std::u16string& text);
// Code points beyond the BMP become surrogate pairs.
std::u16string toHtmlString(const String& text);
// GBK (the client's narrow text) to the engine's wide text.
std::u16string gbkToHtml(const std::string& gbk);

// A resource name only: no "..", no leading '/' or '\', no drive letter. Refusals are
// logged with the caller's name.
bool isResourceName(const String& name, const char* caller);
}  // namespace CEGUI
