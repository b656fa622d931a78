#include "tessel/string/WString.h"

#include "TextAlgo.h"
#include "TextOps.h"
#include "tessel/string/StringUtil.h"

#include <cstdio>
#include <utility>

namespace Tessel
{
namespace
{
// printf for UTF-16: %s and %ls take const char16_t*, %c a UTF-16 unit; every
// other conversion goes through the narrow printf one specifier at a time.
void formatInto(std::u16string& out, std::size_t limit, const char16_t* f, va_list args)
{
    auto put = [&](char16_t c) {
        if (out.size() < limit)
            out.push_back(c);
    };
    while (*f && out.size() < limit)
    {
        if (*f != u'%')
        {
            put(*f++);
            continue;
        }
        const char16_t* start = f++;
        if (*f == u'%')
        {
            put(u'%');
            ++f;
            continue;
        }
        std::string conversion = "%";
        bool leftAlign = false;
        while (*f == u'-' || *f == u'+' || *f == u' ' || *f == u'#' || *f == u'0')
        {
            leftAlign |= (*f == u'-');
            conversion.push_back(static_cast<char>(*f++));
        }
        int width = -1;
        if (*f == u'*')
        {
            width = va_arg(args, int);
            conversion += std::to_string(width);
            ++f;
        }
        else
        {
            while (*f >= u'0' && *f <= u'9')
            {
                width = (width < 0 ? 0 : width * 10) + (*f - u'0');
                conversion.push_back(static_cast<char>(*f++));
            }
        }
        int precision = -1;
        if (*f == u'.')
        {
            conversion.push_back('.');
            ++f;
            precision = 0;
            if (*f == u'*')
            {
                precision = va_arg(args, int);
                conversion += std::to_string(precision);
                ++f;
            }
            else
            {
                while (*f >= u'0' && *f <= u'9')
                {
                    precision = precision * 10 + (*f - u'0');
                    conversion.push_back(static_cast<char>(*f++));
                }
            }
        }
        std::string len;
        while (*f == u'h' || *f == u'l' || *f == u'L' || *f == u'z' || *f == u'j' || *f == u't' || *f == u'q')
            len.push_back(static_cast<char>(*f++));
        char16_t conv = *f;
        if (!conv)
        {
            for (const char16_t* p = start; *p; ++p)
                put(*p);
            break;
        }
        ++f;
        std::u16string piece;
        char buf[512];
        switch (conv)
        {
        case u's':
        case u'S': {
            const char16_t* s = va_arg(args, const char16_t*);
            if (!s)
                s = u"(null)";
            std::size_t n = std::char_traits<char16_t>::length(s);
            if (precision >= 0 && static_cast<std::size_t>(precision) < n)
                n = static_cast<std::size_t>(precision);
            piece.assign(s, n);
            break;
        }
        case u'c':
        case u'C':
            piece.assign(1, static_cast<char16_t>(va_arg(args, int)));
            break;
        case u'd':
        case u'i':
        case u'o':
        case u'u':
        case u'x':
        case u'X': {
            conversion += len;
            conversion.push_back(static_cast<char>(conv));
            if (len == "ll" || len == "q" || len == "j")
                std::snprintf(buf, sizeof buf, conversion.c_str(), va_arg(args, long long));
            else if (len == "l" || len == "z" || len == "t")
                std::snprintf(buf, sizeof buf, conversion.c_str(), va_arg(args, long));
            else
                std::snprintf(buf, sizeof buf, conversion.c_str(), va_arg(args, int));
            piece = TextOps::widenAscii(buf);
            width = -1; // already padded
            break;
        }
        case u'f':
        case u'F':
        case u'e':
        case u'E':
        case u'g':
        case u'G':
        case u'a':
        case u'A':
            conversion.push_back(static_cast<char>(conv));
            if (len == "L")
            {
                conversion.insert(conversion.size() - 1, "L");
                std::snprintf(buf, sizeof buf, conversion.c_str(), va_arg(args, long double));
            }
            else
                std::snprintf(buf, sizeof buf, conversion.c_str(), va_arg(args, double));
            piece = TextOps::widenAscii(buf);
            width = -1;
            break;
        case u'p':
            std::snprintf(buf, sizeof buf, "%p", va_arg(args, void*));
            piece = TextOps::widenAscii(buf);
            break;
        default:
            for (const char16_t* p = start; p != f; ++p)
                piece.push_back(*p);
            width = -1;
            break;
        }
        std::size_t pad = (width > 0 && static_cast<std::size_t>(width) > piece.size())
                              ? static_cast<std::size_t>(width) - piece.size()
                              : 0;
        if (!leftAlign)
            for (std::size_t i = 0; i < pad; ++i)
                put(u' ');
        for (char16_t c : piece)
            put(c);
        if (leftAlign)
            for (std::size_t i = 0; i < pad; ++i)
                put(u' ');
    }
}
} // namespace

WString::WString(const char16_t* s) : m_text(s ? s : u"") {}
WString::WString(const std::u16string& s) : m_text(s) {}
WString::WString(const WString& s) : m_text(s.m_text) {}
WString::WString(WString&& s) noexcept : m_text(std::move(s.m_text)) {}
WString::WString(const WString& s, std::size_t pos, std::size_t count)
    : m_text(TextAlgo::partOf(s.c_str(), std::char_traits<char16_t>::length(s.c_str()), pos, count))
{
}
WString::WString(const std::u16string& s, std::size_t pos, std::size_t count)
    : m_text(TextAlgo::partOf(s.c_str(), s.size(), pos, count))
{
}
WString::WString(const char16_t* s, std::size_t len) : m_text(s ? std::u16string(s, len) : std::u16string()) {}
WString::WString(const char16_t* s, std::size_t pos, std::size_t count)
    : m_text(s ? TextAlgo::partOf(s, std::char_traits<char16_t>::length(s), pos, count) : std::u16string())
{
}
WString::WString(std::size_t count, char16_t ch) : m_text(count, ch) {}

WString::WString(Formatted, const char16_t* fmtText, ...)
{
    va_list args;
    va_start(args, fmtText);
    vformat(fmtText, args);
    va_end(args);
}

WString::~WString()
{
    delete[] m_narrowCache;
}

WString& WString::operator=(const WString& s)
{
    if (this != &s)
        m_text = s.m_text;
    return *this;
}

WString& WString::operator=(WString&& s) noexcept
{
    m_text = std::move(s.m_text);
    return *this;
}

WString& WString::assign(const char16_t* s)
{
    m_text = s ? s : u"";
    return *this;
}
WString& WString::assign(const std::u16string& s)
{
    m_text = s;
    return *this;
}
WString& WString::assign(char16_t ch)
{
    m_text.assign(1, ch);
    return *this;
}
WString& WString::append(const WString& s)
{
    m_text.append(s.c_str());
    return *this;
}
WString& WString::append(const std::u16string& s)
{
    m_text.append(s.c_str());
    return *this;
}
WString& WString::append(char16_t ch)
{
    m_text.push_back(ch);
    return *this;
}

WString& WString::format(const char16_t* fmtText, ...)
{
    va_list args;
    va_start(args, fmtText);
    vformat(fmtText, args);
    va_end(args);
    return *this;
}

WString& WString::vformat(const char16_t* fmtText, va_list args)
{
    // Wide results keep at most 2046 units, as the fixed buffer allowed.
    std::u16string out;
    out.reserve(FormatBufferSize);
    if (fmtText)
    {
        va_list copy;
        va_copy(copy, args);
        formatInto(out, FormatBufferSize - 2, fmtText, copy);
        va_end(copy);
    }
    m_text.swap(out);
    return *this;
}

const char* WString::toNarrow()
{
    char* fresh = nullptr;
    if (!StringUtil::wideToNarrow(m_text.c_str(), m_text.size(), &fresh, CP_ACP))
        return nullptr;
    delete[] m_narrowCache;
    m_narrowCache = fresh;
    return m_narrowCache;
}

void WString::toLower()
{
    TextOps::mapSingleBytes(m_text, [](char16_t c) { return TextOps::lower(c); });
}
void WString::toUpper()
{
    TextOps::mapSingleBytes(m_text, [](char16_t c) { return TextOps::upper(c); });
}

void WString::trimLeft(const char16_t* set)
{
    TextAlgo::trimLeft(m_text, set);
}
void WString::trimRight(const char16_t* set)
{
    TextAlgo::trimRight(m_text, set);
}
void WString::trim(const char16_t* set)
{
    trimLeft(set);
    trimRight(set);
}
void WString::trimLeft(char16_t ch)
{
    const char16_t set[2] = {ch, u'\0'};
    trimLeft(set);
}
void WString::trimRight(char16_t ch)
{
    const char16_t set[2] = {ch, u'\0'};
    trimRight(set);
}
void WString::trim(char16_t ch)
{
    const char16_t set[2] = {ch, u'\0'};
    trim(set);
}

WString WString::left(std::size_t n) const
{
    return WString(TextAlgo::left(m_text, n));
}
WString WString::right(std::size_t n) const
{
    return WString(TextAlgo::right(m_text, n));
}
WString WString::mid(std::size_t pos) const
{
    return WString(TextAlgo::mid(m_text, pos, std::u16string::npos));
}
WString WString::mid(std::size_t pos, std::size_t count) const
{
    return WString(TextAlgo::mid(m_text, pos, count));
}
WString WString::beforeFirst(char16_t ch) const
{
    return WString(TextAlgo::beforeFirst(m_text, ch));
}
WString WString::afterLast(char16_t ch) const
{
    return WString(TextAlgo::afterLast(m_text, ch));
}

void WString::reverse()
{
    TextOps::reverse(m_text);
}
void WString::replaceChar(char16_t from, char16_t to)
{
    TextAlgo::replaceChar(m_text, from, to);
}
void WString::replaceAll(const WString& from, const WString& to)
{
    TextAlgo::replaceAll(m_text, from.m_text, to.m_text);
}

long WString::toLong() const
{
    return static_cast<long>(static_cast<std::int32_t>(TextOps::leadingInt64(m_text)));
}
std::int64_t WString::toInt64() const
{
    return TextOps::leadingInt64(m_text);
}
double WString::toDouble() const
{
    return TextOps::leadingDouble(m_text);
}

void WString::setInt(int value, int radix)
{
    m_text = TextOps::widenAscii(TextOps::integerToText(value, radix, 32));
}
void WString::setLong(long value, int radix)
{
    m_text = TextOps::widenAscii(TextOps::integerToText(static_cast<std::int32_t>(value), radix, 32));
}
void WString::setInt64(std::int64_t value, int radix)
{
    m_text = TextOps::widenAscii(TextOps::integerToText(value, radix, 64));
}
void WString::setDouble(double value, int precision, int width, int fill, int flags)
{
    StringUtil::floatToString(m_text, value, precision, width, fill, flags);
}
void WString::setFloat(float value, int precision, int width, int fill, int flags)
{
    StringUtil::floatToString(m_text, value, precision, width, fill, flags);
}
} // namespace Tessel
