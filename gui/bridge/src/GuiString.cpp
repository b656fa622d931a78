#include "gui/bridge/GuiString.h"

#include <CEGUI/String.h>

#include "tessel/log/LogMacros.h"
#include "tessel/string/StringUtil.h"

namespace CEGUI {

String toCEGUIString(const std::string& gbk)
{
    bool ok = true;
    const std::string bytes = Tessel::StringUtil::gbkToUtf8(gbk, &ok);
    if (!ok)
        GLOBAL_LOG_E("toCEGUIString: text is not GBK, invalid bytes dropped");
    return String(reinterpret_cast<const CEGUI::utf8*>(bytes.c_str()));
}

std::string fromCEGUIString(const String& text)
{
    std::string out;
    // Per code point, so one character GBK lacks does not lose the rest.
    for (String::size_type i = 0; i < text.length(); ++i) {
        const String one(1, text[i]);
        bool ok = true;
        const std::string gbk = Tessel::StringUtil::utf8ToGbk(one.c_str(), &ok);
        out += ok && !gbk.empty() ? gbk : std::string("?");
    }
    return out;
}

String fromWholeUtf8(const char* bytes, std::size_t length)
{
    std::string whole;
    whole.reserve(length);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    while (i < length) {
        const unsigned char lead = p[i];
        std::size_t size = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead < 0x80)
            size = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            size = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            size = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
            high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            size = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        bool ok = size > 0 && i + size <= length;
        for (std::size_t k = 1; ok && k < size; ++k) {
            const unsigned char c = p[i + k];
            ok = k == 1 ? (c >= low && c <= high) : (c & 0xC0) == 0x80;
        }
        if (!ok) {
            ++i;
            continue;
        }
        whole.append(bytes + i, size);
        i += size;
    }
    return String(reinterpret_cast<const utf8*>(whole.data()), whole.size());
}

std::string toImageName(const std::string& name)
{
    static const std::string set = "set:";
    static const std::string image = " image:";
    if (name.compare(0, set.size(), set) == 0) {
        const auto at = name.find(image, set.size());
        if (at != std::string::npos)
            return name.substr(set.size(), at - set.size()) + "/" + name.substr(at + image.size());
        return name.substr(set.size());
    }
    if (name.find('/') != std::string::npos)
        return name;
    const auto dot = name.find('.');
    if (dot == std::string::npos)
        return name;
    std::string out = name;
    out[dot] = '/';
    return out;
}

}  // namespace CEGUI
