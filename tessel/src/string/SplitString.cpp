#include "tessel/string/String.h"
#include "tessel/string/StringUtil.h"

namespace Tessel
{
int splitString(const std::string& text, const std::string& separator, std::vector<String>& out)
{
    if (text.empty() || separator.empty())
        return 0;
    int count = 0;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start))
    {
        out.emplace_back(text, start, at - start);
        start = at + separator.size();
        ++count;
    }
    if (start < text.size())
    {
        out.emplace_back(text, start, text.size() - start);
        ++count;
    }
    return count;
}
} // namespace Tessel
