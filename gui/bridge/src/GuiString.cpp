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
