#include "tessel/string/String.h"

#include "TextAlgo.h"
#include "TextOps.h"
#include "tessel/string/StringUtil.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace Tessel
{
String::String(const char* s) : m_text(s ? s : "") {}
String::String(const std::string& s) : m_text(s) {}
String::String(const String& s) : m_text(s.m_text) {}
String::String(String&& s) noexcept : m_text(std::move(s.m_text)) {}
String::String(const String& s, std::size_t pos, std::size_t count)
    : m_text(TextAlgo::partOf(s.c_str(), std::strlen(s.c_str()), pos, count))
{
}
String::String(const std::string& s, std::size_t pos, std::size_t count)
    : m_text(TextAlgo::partOf(s.c_str(), s.size(), pos, count))
{
}
String::String(const char* s, std::size_t len) : m_text(s ? std::string(s, len) : std::string()) {}
String::String(const char* s, std::size_t pos, std::size_t count)
    : m_text(s ? TextAlgo::partOf(s, std::strlen(s), pos, count) : std::string())
{
}
String::String(std::size_t count, char ch) : m_text(count, ch) {}

String::String(Formatted, const char* fmtText, ...)
{
    va_list args;
    va_start(args, fmtText);
    vformat(fmtText, args);
    va_end(args);
}

String::~String()
{
    delete[] m_wideCache;
}

String& String::operator=(const String& s)
{
    if (this != &s)
        m_text = s.m_text;
    return *this;
}

String& String::operator=(String&& s) noexcept
{
    m_text = std::move(s.m_text);
    return *this;
}

String& String::assign(const char* s)
{
    m_text = s ? s : "";
    return *this;
}
String& String::assign(const std::string& s)
{
    m_text = s;
    return *this;
}
String& String::assign(char ch)
{
    m_text.assign(1, ch);
    return *this;
}
String& String::append(const String& s)
{
    m_text.append(s.c_str());
    return *this;
}
String& String::append(const std::string& s)
{
    m_text.append(s.c_str());
    return *this;
}
String& String::append(char ch)
{
    m_text.push_back(ch);
    return *this;
}

String& String::format(const char* fmtText, ...)
{
    va_list args;
    va_start(args, fmtText);
    vformat(fmtText, args);
    va_end(args);
    return *this;
}

String& String::vformat(const char* fmtText, va_list args)
{
    // Fixed stack buffer: this runs on every log call. Longer results are cut.
    char buffer[FormatBufferSize];
    buffer[0] = '\0';
    if (fmtText)
        std::vsnprintf(buffer, FormatBufferSize, fmtText, args);
    buffer[FormatBufferSize - 1] = '\0';
    m_text.assign(buffer);
    return *this;
}

const char16_t* String::toWide()
{
    char16_t* fresh = nullptr;
    if (!StringUtil::multiByteToWide(m_text.c_str(), m_text.size(), &fresh, CP_ACP))
        return nullptr;
    delete[] m_wideCache;
    m_wideCache = fresh;
    return m_wideCache;
}

void String::toLower()
{
    TextOps::mapSingleBytes(m_text, [](char c) { return TextOps::lower(c); });
}
void String::toUpper()
{
    TextOps::mapSingleBytes(m_text, [](char c) { return TextOps::upper(c); });
}

void String::trimLeft(const char* set)
{
    TextAlgo::trimLeft(m_text, set);
}
void String::trimRight(const char* set)
{
    TextAlgo::trimRight(m_text, set);
}
void String::trim(const char* set)
{
    trimLeft(set);
    trimRight(set);
}
void String::trimLeft(char ch)
{
    const char set[2] = {ch, '\0'};
    trimLeft(set);
}
void String::trimRight(char ch)
{
    const char set[2] = {ch, '\0'};
    trimRight(set);
}
void String::trim(char ch)
{
    const char set[2] = {ch, '\0'};
    trim(set);
}

String String::left(std::size_t n) const
{
    return String(TextAlgo::left(m_text, n));
}
String String::right(std::size_t n) const
{
    return String(TextAlgo::right(m_text, n));
}
String String::mid(std::size_t pos) const
{
    return String(TextAlgo::mid(m_text, pos, std::string::npos));
}
String String::mid(std::size_t pos, std::size_t count) const
{
    return String(TextAlgo::mid(m_text, pos, count));
}
String String::beforeFirst(char ch) const
{
    return String(TextAlgo::beforeFirst(m_text, ch));
}
String String::afterLast(char ch) const
{
    return String(TextAlgo::afterLast(m_text, ch));
}

void String::reverse()
{
    TextOps::reverse(m_text);
}
void String::replaceChar(char from, char to)
{
    TextAlgo::replaceChar(m_text, from, to);
}
void String::replaceAll(const String& from, const String& to)
{
    TextAlgo::replaceAll(m_text, from.m_text, to.m_text);
}

long String::toLong() const
{
    return static_cast<long>(static_cast<std::int32_t>(TextOps::leadingInt64(m_text)));
}
std::int64_t String::toInt64() const
{
    return TextOps::leadingInt64(m_text);
}
double String::toDouble() const
{
    return TextOps::leadingDouble(m_text);
}

void String::setInt(int value, int radix)
{
    m_text = TextOps::integerToText(value, radix, 32);
}
void String::setLong(long value, int radix)
{
    // Windows' long is 32 bits; keep that width.
    m_text = TextOps::integerToText(static_cast<std::int32_t>(value), radix, 32);
}
void String::setInt64(std::int64_t value, int radix)
{
    m_text = TextOps::integerToText(value, radix, 64);
}
void String::setDouble(double value, int precision, int width, int fill, int flags)
{
    StringUtil::floatToString(m_text, value, precision, width, fill, flags);
}
void String::setFloat(float value, int precision, int width, int fill, int flags)
{
    StringUtil::floatToString(m_text, value, precision, width, fill, flags);
}
} // namespace Tessel
