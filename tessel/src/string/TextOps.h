#pragma once
// Character operations shared by String and WString, chosen by character type.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Tessel
{
namespace TextOps
{
// GBK: a lead byte 0x81..0xFE starts a two-byte character.
inline bool isLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

inline char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
inline char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char16_t lower(char16_t c);
char16_t upper(char16_t c);

// Applies f to every single-byte character, leaving double-byte characters whole.
template <class F> void mapSingleBytes(std::string& s, F f)
{
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        if (isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size())
        {
            ++i;
            continue;
        }
        s[i] = f(s[i]);
    }
}
template <class F> void mapSingleBytes(std::u16string& s, F f)
{
    for (auto& c : s)
        c = f(c);
}

void reverse(std::string& s);
void reverse(std::u16string& s);

// Leading number of the text (atol / _atoi64 / atof semantics).
std::int64_t leadingInt64(const std::string& s);
std::int64_t leadingInt64(const std::u16string& s);
double leadingDouble(const std::string& s);
double leadingDouble(const std::u16string& s);

// Digits of value in radix 2..36; negative values get a '-' in radix 10 and
// are taken as unsigned of the given width otherwise.
std::string integerToText(std::int64_t value, int radix, int bits);

// UTF-16 <-> plain ASCII for the number helpers (non-ASCII units become 0x7F).
std::string asciiOf(const std::u16string& s);
std::u16string widenAscii(const std::string& s);
} // namespace TextOps
} // namespace Tessel
