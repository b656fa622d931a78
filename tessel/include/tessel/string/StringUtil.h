#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tessel
{
class String;
class WString;

// Code pages understood by the conversions (Windows numbering).
enum CodePage : unsigned
{
    CP_ACP = 0,     // the client's code page: GBK
    CP_GBK = 936,
    CP_UTF8 = 65001,
};

namespace StringUtil
{
int compareNoCase(const String& a, const String& b);
int compareNoCase(const WString& a, const WString& b);
int compareNoCase(const char* a, const char* b);
int toInt(const String& s);
int toInt(const WString& s);
float toFloat(const String& s);
float toFloat(const WString& s);

void floatToString(std::string& out, double x, int precision, int width, int fill, int flags);
void floatToString(std::string& out, float x, int precision, int width, int fill, int flags);
void floatToString(std::u16string& out, double x, int precision, int width, int fill, int flags);
void floatToString(std::u16string& out, float x, int precision, int width, int fill, int flags);

// New[] copies in the other encoding; null (and *out untouched) when the text does not convert.
char16_t* multiByteToWide(const char* src, std::size_t srcLength, char16_t** out, unsigned codePage);
char* wideToNarrow(const char16_t* src, std::size_t srcLength, char** out, unsigned codePage);

// Whole-text parses: leading and trailing white space allowed, nothing else.
bool parseInt64(const char* text, std::int64_t* out);
bool parseLong(const char* text, std::int32_t* out);
bool parseFloat(const char* text, float* out);
bool parseBool(const char* text, bool* out);
bool parseInt64(const char16_t* text, std::int64_t* out);
bool parseLong(const char16_t* text, std::int32_t* out);
bool parseFloat(const char16_t* text, float* out);
bool parseBool(const char16_t* text, bool* out);

// Convenience conversions over the above (empty on failure, ok set when given).
std::u16string gbkToUtf16(const std::string& gbk, bool* ok = nullptr);
std::string utf16ToGbk(const std::u16string& utf16, bool* ok = nullptr);
std::string gbkToUtf8(const std::string& gbk, bool* ok = nullptr);
std::string utf8ToGbk(const std::string& utf8, bool* ok = nullptr);
} // namespace StringUtil

// Converts into a caller buffer; the count written with its NUL, 0 (and an empty dst) on failure.
std::size_t wideToMultiByte(char* dst, const char16_t* src, std::size_t dstSize, unsigned codePage);

// Copy only when the whole source fits; otherwise copy nothing.
void safeMemcpy(void* dst, std::size_t dstSize, const void* src, std::size_t srcSize);
void safeStrcpy(char* dst, std::size_t dstSize, const char* src);
// The longest head of a GBK text within maxBytes that ends on a whole character.
std::string cutGbkName(const std::string& gbk, std::size_t maxBytes);
// Appends the piece before every separator (empty pieces too), then the rest
// when it is not empty; the number of pieces appended. An empty text or
// separator appends nothing.
int splitString(const std::string& text, const std::string& separator, std::vector<String>& out);

} // namespace Tessel
