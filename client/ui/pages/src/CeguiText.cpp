#include "client/pages/CeguiText.h"

#include "gui/bridge/GuiString.h"
#include "tessel/string/StringUtil.h"

#include <CEGUI/String.h>

std::u16string ceguiStringToWide(const CEGUI::String& text)
{
    std::u16string out;
    out.reserve(text.length());
    for (CEGUI::String::size_type i = 0; i < text.length(); ++i)
    {
        const CEGUI::utf32 c = text[i];
        if (c > 0xFFFF && c <= 0x10FFFF)
        {
            const CEGUI::utf32 v = c - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
        else
            out.push_back(static_cast<char16_t>(c > 0x10FFFF ? 0xFFFD : c));
    }
    return out;
}

std::string ceguiStringToAnsi(const CEGUI::String& text)
{
    const CEGUI::String::size_type zero = text.find(static_cast<CEGUI::utf32>(0));
    const CEGUI::String head = zero == CEGUI::String::npos ? text : text.substr(0, zero);
    // The whole text in one conversion; only a text with a character GBK lacks goes
    // character by character, for its '?'.
    bool ok = true;
    std::string gbk = Tessel::StringUtil::utf8ToGbk(head.c_str(), &ok);
    return ok ? gbk : CEGUI::fromCEGUIString(head);
}
