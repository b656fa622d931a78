#include "TextOps.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>

namespace Tessel
{
namespace TextOps
{
char16_t lower(char16_t c)
{
    return static_cast<char16_t>(std::towlower(static_cast<wint_t>(c)));
}
char16_t upper(char16_t c)
{
    return static_cast<char16_t>(std::towupper(static_cast<wint_t>(c)));
}

void reverse(std::string& s)
{
    // Reverse whole characters: swap the byte order of each double-byte
    // character first, so that the byte reverse restores it.
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        if (isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size())
        {
            std::swap(s[i], s[i + 1]);
            ++i;
        }
    }
    std::reverse(s.begin(), s.end());
}

void reverse(std::u16string& s)
{
    std::reverse(s.begin(), s.end());
}

std::string asciiOf(const std::u16string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char16_t c : s)
    {
        if (c == 0)
            break;
        out.push_back(c < 0x80 ? static_cast<char>(c) : '\x7F');
    }
    return out;
}

std::u16string widenAscii(const std::string& s)
{
    return std::u16string(s.begin(), s.end());
}

std::int64_t leadingInt64(const std::string& s)
{
    return std::strtoll(s.c_str(), nullptr, 10);
}
std::int64_t leadingInt64(const std::u16string& s)
{
    return leadingInt64(asciiOf(s));
}
double leadingDouble(const std::string& s)
{
    return std::strtod(s.c_str(), nullptr);
}
double leadingDouble(const std::u16string& s)
{
    return leadingDouble(asciiOf(s));
}

std::string integerToText(std::int64_t value, int radix, int bits)
{
    if (radix < 2 || radix > 36)
        return std::string();
    bool negative = false;
    std::uint64_t u;
    if (radix == 10 && value < 0)
    {
        negative = true;
        u = static_cast<std::uint64_t>(-(value + 1)) + 1;
    }
    else
    {
        u = static_cast<std::uint64_t>(value);
        if (bits < 64)
            u &= (std::uint64_t(1) << bits) - 1;
    }
    char buf[80];
    int n = 0;
    do
    {
        int d = static_cast<int>(u % static_cast<unsigned>(radix));
        buf[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        u /= static_cast<unsigned>(radix);
    } while (u != 0);
    std::string out;
    if (negative)
        out.push_back('-');
    while (n > 0)
        out.push_back(buf[--n]);
    return out;
}
} // namespace TextOps
} // namespace Tessel
