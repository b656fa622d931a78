#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Tessel
{
// UTF-16 text, the twin of String. The narrow (GBK) copy is made on request.
class WString
{
public:
    static const std::size_t FormatBufferSize = 2048;

    WString() = default;
    WString(const char16_t* s);
    WString(const std::u16string& s);
    WString(const WString& s);
    WString(WString&& s) noexcept;
    WString(const WString& s, std::size_t pos, std::size_t count);
    WString(const std::u16string& s, std::size_t pos, std::size_t count);
    WString(const char16_t* s, std::size_t len);
    WString(const char16_t* s, std::size_t pos, std::size_t count);
    WString(std::size_t count, char16_t ch);
    ~WString();

    struct Formatted {};
    static constexpr Formatted fmt{};
    // printf conventions with UTF-16 text: %s takes a const char16_t*.
    WString(Formatted, const char16_t* format, ...);

    WString& operator=(const WString& s);
    WString& operator=(WString&& s) noexcept;
    WString& operator=(const std::u16string& s) { return assign(s); }
    WString& operator=(const char16_t* s) { return assign(s); }

    WString& assign(const char16_t* s);
    WString& assign(const std::u16string& s);
    WString& assign(char16_t ch);
    WString& append(const WString& s);
    WString& append(const std::u16string& s);
    WString& append(char16_t ch);

    const char16_t* c_str() const { return m_text.c_str(); }
    std::size_t length() const { return m_text.length(); }
    std::size_t byteLength() const { return m_text.length() * 2; }
    bool empty() const { return m_text.empty(); }
    const std::u16string& str() const { return m_text; }
    std::u16string& str() { return m_text; }

    WString& format(const char16_t* format, ...);
    WString& vformat(const char16_t* format, va_list args);

    // GBK copy held in the cache; null when the text does not convert.
    const char* toNarrow();

    void toLower();
    void toUpper();
    void trimLeft(const char16_t* set);
    void trimRight(const char16_t* set);
    void trim(const char16_t* set);
    void trimLeft(char16_t ch);
    void trimRight(char16_t ch);
    void trim(char16_t ch);

    WString left(std::size_t n) const;
    WString right(std::size_t n) const;
    WString mid(std::size_t pos) const;
    WString mid(std::size_t pos, std::size_t count) const;
    WString beforeFirst(char16_t ch) const;
    WString afterLast(char16_t ch) const;

    void reverse();
    void replaceChar(char16_t from, char16_t to);
    void replaceAll(const WString& from, const WString& to);

    long toLong() const;
    std::int64_t toInt64() const;
    double toDouble() const;

    void setInt(int value, int radix);
    void setLong(long value, int radix);
    void setInt64(std::int64_t value, int radix);
    void setDouble(double value, int precision, int width, int fill, int flags);
    void setFloat(float value, int precision, int width, int fill, int flags);

    bool operator==(const WString& o) const { return m_text == o.m_text; }
    bool operator!=(const WString& o) const { return m_text != o.m_text; }
    bool operator<(const WString& o) const { return m_text < o.m_text; }

private:
    std::u16string m_text;
    char* m_narrowCache = nullptr;
};
} // namespace Tessel
