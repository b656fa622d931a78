#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Tessel
{
// Narrow text in the client's code page (GBK). Formatting goes through a fixed
// stack buffer; the UTF-16 copy is made only on request and cached.
class String
{
public:
    static const std::size_t FormatBufferSize = 2048;

    String() = default;
    String(const char* s);
    String(const std::string& s);
    String(const String& s);
    String(String&& s) noexcept;
    String(const String& s, std::size_t pos, std::size_t count);
    String(const std::string& s, std::size_t pos, std::size_t count);
    String(const char* s, std::size_t len);
    String(const char* s, std::size_t pos, std::size_t count);
    String(std::size_t count, char ch);
    ~String();

    // Formatted constructor: a tag keeps it apart from String(const char*).
    struct Formatted {};
    static constexpr Formatted fmt{};
    String(Formatted, const char* format, ...) __attribute__((format(printf, 3, 4)));

    String& operator=(const String& s);
    String& operator=(String&& s) noexcept;
    String& operator=(const std::string& s) { return assign(s); }
    String& operator=(const char* s) { return assign(s); }

    String& assign(const char* s);
    String& assign(const std::string& s);
    String& assign(char ch);
    String& append(const String& s);
    String& append(const std::string& s);
    String& append(char ch);

    const char* c_str() const { return m_text.c_str(); }
    std::size_t length() const { return m_text.length(); }
    bool empty() const { return m_text.empty(); }
    const std::string& str() const { return m_text; }
    std::string& str() { return m_text; }

    String& format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    String& vformat(const char* format, va_list args);

    // UTF-16 copy held in the cache; null when the text does not convert.
    const char16_t* toWide();

    void toLower();
    void toUpper();
    void trimLeft(const char* set);
    void trimRight(const char* set);
    void trim(const char* set);
    void trimLeft(char ch);
    void trimRight(char ch);
    void trim(char ch);

    String left(std::size_t n) const;
    String right(std::size_t n) const;
    String mid(std::size_t pos) const;
    String mid(std::size_t pos, std::size_t count) const;
    String beforeFirst(char ch) const;
    String afterLast(char ch) const;

    void reverse();
    void replaceChar(char from, char to);
    void replaceAll(const String& from, const String& to);

    long toLong() const;
    std::int64_t toInt64() const;
    double toDouble() const;

    void setInt(int value, int radix);
    void setLong(long value, int radix);
    void setInt64(std::int64_t value, int radix);
    void setDouble(double value, int precision, int width, int fill, int flags);
    void setFloat(float value, int precision, int width, int fill, int flags);

    bool operator==(const String& o) const { return m_text == o.m_text; }
    bool operator!=(const String& o) const { return m_text != o.m_text; }
    bool operator<(const String& o) const { return m_text < o.m_text; }

private:
    std::string m_text;
    char16_t* m_wideCache = nullptr;
};
} // namespace Tessel
