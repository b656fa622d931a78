#include "standin/LoginRoadScenario.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace Standin
{
namespace
{
bool toNumber(const std::string& text, long long low, long long high, long long& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && out >= low && out <= high;
}
} // namespace

bool LoginRoadScenario::parse(const std::string& text, int* errorLine)
{
    *this = LoginRoadScenario();
    std::istringstream in(text);
    std::string row;
    int lineNo = 0;
    while (std::getline(in, row))
    {
        ++lineNo;
        std::istringstream words(row);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty() || w[0][0] == '#')
            continue;
        long long a = 0, b = 0, c = 0;
        bool ok = true;
        const std::string& key = w[0];
        if (key == "version" && w.size() == 2 && w[1].size() < 64)
            version = w[1];
        else if (key == "line" && (w.size() == 5 || (w.size() == 6 && w[5] == "down")) &&
                 toNumber(w[1], 0, 65535, a) && w[2].size() < 64 && toNumber(w[3], 0, 0x7FFFFFFF, b) &&
                 toNumber(w[4], 0, 0x7FFFFFFF, c) && lines.size() < 255)
            lines.push_back(Line{static_cast<std::uint16_t>(a), w[2], static_cast<std::int32_t>(b),
                                 static_cast<std::int32_t>(c), w.size() == 5});
        else if (key == "account" && w.size() == 2 && toNumber(w[1], -0x80000000LL, 0x7FFFFFFF, a))
            accounts.push_back(static_cast<std::int32_t>(a));
        else if (key == "character" && w.size() == 3 && toNumber(w[1], 1, 0x7FFFFFFFFFFFFFFFLL, a) &&
                 w[2].size() < 32 && characters.size() < 255)
            characters.push_back(Character{a, w[2]});
        else if (key == "refuse" && w.size() == 2 && toNumber(w[1], 1, 255, a))
            refuse = static_cast<std::uint8_t>(a);
        else if (key == "full" && w.size() == 2 && toNumber(w[1], 0, 65535, a))
            fullLines.push_back(static_cast<std::uint16_t>(a));
        else if (key == "resume" && w.size() == 2 && w[1].size() < 64)
            resumeLine = w[1];
        else if (key == "drop" && w.size() == 2 && toNumber(w[1], 1, 3600, a))
            dropSeconds = static_cast<std::int32_t>(a);
        else
            ok = false;
        if (!ok)
        {
            if (errorLine)
                *errorLine = lineNo;
            *this = LoginRoadScenario();
            return false;
        }
    }
    return true;
}

const LoginRoadScenario::Line* LoginRoadScenario::findLine(const std::string& name) const
{
    for (const Line& line : lines)
        if (line.name == name)
            return &line;
    return nullptr;
}

bool LoginRoadScenario::isFull(std::uint16_t id) const
{
    return std::find(fullLines.begin(), fullLines.end(), id) != fullLines.end();
}

bool LoginRoadScenario::acceptsAccount(std::int32_t account) const
{
    return std::find(accounts.begin(), accounts.end(), account) != accounts.end();
}
} // namespace Standin
