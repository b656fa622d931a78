// The edit-box matcher against arbitrary patterns and texts (layouts carry the
// patterns): pattern and text split at the first newline, both read as GBK.
#include <CEGUI/String.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui/bridge/GuiString.h"
#include "gui/bridge/RegexMatcher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto cut = input.find('\n');
    const std::string pattern = input.substr(0, cut);
    const std::string text = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    CEGUI::Ext::RegexMatcher matcher;
    matcher.setRegexString(CEGUI::toCEGUIString(pattern));
    const CEGUI::String subject = CEGUI::toCEGUIString(text);
    const auto state = matcher.getMatchStateOfString(subject);
    if (state != CEGUI::RegexMatcher::MS_VALID && state != CEGUI::RegexMatcher::MS_INVALID &&
        state != CEGUI::RegexMatcher::MS_PARTIAL)
        std::abort();
    // The same pattern set again must judge the same text the same way.
    matcher.setRegexString(matcher.getRegexString());
    if (matcher.getMatchStateOfString(subject) != state)
        std::abort();
    return 0;
}
