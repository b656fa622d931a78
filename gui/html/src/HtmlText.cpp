#include "gui/html/HtmlText.h"

#include "gui/bridge/GuiString.h"

#include <CEGUI/Logger.h>
#include <CEGUI/String.h>

namespace CEGUI {

String toGuiString(const std::u16string& text)
{
    String out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        out += static_cast<utf32>(unit);
    }
    return out;
}

std::u16string toHtmlString(const String& text)
{
    std::u16string out;
    out.reserve(text.length());
    for (String::const_iterator it = text.begin(); it != text.end(); ++it) {
        const utf32 code = *it;
        if (code >= 0x10000 && code <= 0x10FFFF) {
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::u16string gbkToHtml(const std::string& gbk)
{
    return toHtmlString(toCEGUIString(gbk));
}

bool isResourceName(const String& name, const char* caller)
{
    bool ok = true;
    if (!name.empty() && (name[0] == '/' || name[0] == '\\'))
        ok = false;
    if (name.length() >= 2 && name[1] == ':')
        ok = false;
    if (name.find("..") != String::npos)
        ok = false;
    if (!ok && Logger::getSingletonPtr())
        Logger::getSingleton().logEvent(String(caller) + " - refused a name that is no resource name: " + name,
                                        Errors);
    return ok;
}
}  // namespace CEGUI
