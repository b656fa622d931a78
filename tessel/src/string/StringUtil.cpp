#include "tessel/string/StringUtil.h"

#include "TextOps.h"
#include "tessel/string/String.h"
#include "tessel/string/WString.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <limits>
#include <sstream>

namespace Tessel
{
namespace
{
const char* iconvName(unsigned codePage)
{
    switch (codePage)
    {
    case CP_ACP:
    case CP_GBK:
        return "GBK";
    case CP_UTF8:
        return "UTF-8";
    case 1252:
        return "CP1252";
    case 950:
        return "BIG5";
    case 54936:
        return "GB18030";
    default:
        return nullptr;
    }
}

// Converts the whole input; false on any byte that does not convert.
bool convert(const char* from, const char* to, const char* in, std::size_t inLen, std::string& out)
{
    out.clear();
    if (!from || !to)
        return false;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    out.resize(inLen * 4 + 8);
    char* src = const_cast<char*>(in);
    std::size_t srcLeft = inLen;
    char* dst = &out[0];
    std::size_t dstLeft = out.size();
    bool ok = true;
    while (srcLeft > 0)
    {
        std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r == static_cast<std::size_t>(-1))
        {
            if (errno == E2BIG)
            {
                std::size_t used = out.size() - dstLeft;
                out.resize(out.size() * 2);
                dst = &out[used];
                dstLeft = out.size() - used;
                continue;
            }
            ok = false;
            break;
        }
    }
    if (ok)
    {
        // Flush any shift state.
        if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1))
            ok = false;
    }
    iconv_close(cd);
    if (!ok)
    {
        out.clear();
        return false;
    }
    out.resize(out.size() - dstLeft);
    return true;
}

bool toUtf16(const char* src, std::size_t len, unsigned codePage, std::u16string& out)
{
    std::string bytes;
    if (!convert(iconvName(codePage), "UTF-16LE", src, len, bytes))
        return false;
    out.assign(bytes.size() / 2, u'\0');
    std::memcpy(&out[0], bytes.data(), out.size() * 2);
    return true;
}

bool fromUtf16(const char16_t* src, std::size_t len, unsigned codePage, std::string& out)
{
    return convert("UTF-16LE", iconvName(codePage), reinterpret_cast<const char*>(src), len * 2, out);
}

template <class T>
bool parseWhole(const char* text, T* out, T (*conv)(const char*, char**), bool saturate = false)
{
    if (!text)
        return false;
    const char* p = text;
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    errno = 0;
    char* end = nullptr;
    T v = conv(p, &end);
    if (errno == ERANGE && !saturate)
        return false;
    for (const char* q = end; *q; ++q)
        if (!std::isspace(static_cast<unsigned char>(*q)))
            return false;
    *out = v;
    return true;
}

long long toLL(const char* p, char** end)
{
    return std::strtoll(p, end, 0);
}
double toD(const char* p, char** end)
{
    return std::strtod(p, end);
}

template <class S> std::string streamFloat(double x, bool asFloat, int precision, int width, int fill, int flags)
{
    std::ostringstream os;
    os.precision(precision);
    os.width(width);
    os.fill(static_cast<char>(fill));
    if (flags != 0)
        os.setf(static_cast<std::ios_base::fmtflags>(flags & 0xFFFF));
    if (asFloat)
        os << static_cast<float>(x);
    else
        os << x;
    return os.str();
}
} // namespace

namespace StringUtil
{
int compareNoCase(const char* a, const char* b)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b ? b : "");
    // Double-byte characters compare as whole units; only ASCII letters fold.
    while (*p && *q)
    {
        if (TextOps::isLeadByte(*p) && p[1] && TextOps::isLeadByte(*q) && q[1])
        {
            int d = (p[0] << 8 | p[1]) - (q[0] << 8 | q[1]);
            if (d != 0)
                return d;
            p += 2;
            q += 2;
            continue;
        }
        int d = static_cast<unsigned char>(TextOps::lower(static_cast<char>(*p))) -
                static_cast<unsigned char>(TextOps::lower(static_cast<char>(*q)));
        if (d != 0)
            return d;
        ++p;
        ++q;
    }
    return static_cast<int>(*p) - static_cast<int>(*q);
}

int compareNoCase(const String& a, const String& b)
{
    return compareNoCase(a.c_str(), b.c_str());
}

int compareNoCase(const WString& a, const WString& b)
{
    const char16_t* p = a.c_str();
    const char16_t* q = b.c_str();
    while (*p && *q)
    {
        int d = static_cast<int>(TextOps::lower(*p)) - static_cast<int>(TextOps::lower(*q));
        if (d != 0)
            return d;
        ++p;
        ++q;
    }
    return static_cast<int>(TextOps::lower(*p)) - static_cast<int>(TextOps::lower(*q));
}

int toInt(const String& s)
{
    return std::atoi(s.c_str());
}
int toInt(const WString& s)
{
    return std::atoi(TextOps::asciiOf(s.str()).c_str());
}
float toFloat(const String& s)
{
    return static_cast<float>(std::atof(s.c_str()));
}
float toFloat(const WString& s)
{
    return static_cast<float>(std::atof(TextOps::asciiOf(s.str()).c_str()));
}

void floatToString(std::string& out, double x, int precision, int width, int fill, int flags)
{
    out = streamFloat<std::string>(x, false, precision, width, fill, flags);
}
void floatToString(std::string& out, float x, int precision, int width, int fill, int flags)
{
    out = streamFloat<std::string>(x, true, precision, width, fill, flags);
}
void floatToString(std::u16string& out, double x, int precision, int width, int fill, int flags)
{
    out = TextOps::widenAscii(streamFloat<std::string>(x, false, precision, width, fill, flags));
}
void floatToString(std::u16string& out, float x, int precision, int width, int fill, int flags)
{
    out = TextOps::widenAscii(streamFloat<std::string>(x, true, precision, width, fill, flags));
}

char16_t* multiByteToWide(const char* src, std::size_t srcLength, char16_t** out, unsigned codePage)
{
    if (!src || !out)
        return nullptr;
    std::u16string w;
    if (!toUtf16(src, std::strlen(src) < srcLength ? std::strlen(src) : srcLength, codePage, w))
        return nullptr;
    char16_t* arr = new char16_t[w.size() + 1];
    std::memcpy(arr, w.data(), w.size() * sizeof(char16_t));
    arr[w.size()] = u'\0';
    *out = arr;
    return arr;
}

char* wideToNarrow(const char16_t* src, std::size_t srcLength, char** out, unsigned codePage)
{
    if (!src || !out)
        return nullptr;
    std::size_t len = std::char_traits<char16_t>::length(src);
    std::string n;
    if (!fromUtf16(src, len < srcLength ? len : srcLength, codePage, n))
        return nullptr;
    char* arr = new char[n.size() + 1];
    std::memcpy(arr, n.data(), n.size());
    arr[n.size()] = '\0';
    *out = arr;
    return arr;
}

bool parseInt64(const char* text, std::int64_t* out)
{
    long long v = 0;
    if (!parseWhole<long long>(text, &v, toLL))
        return false;
    *out = static_cast<std::int64_t>(v);
    return true;
}

bool parseLong(const char* text, std::int32_t* out)
{
    // A 32-bit strtol: out of range (0xFFFFFFFF included) clamps to the nearest limit.
    long long v = 0;
    if (!parseWhole<long long>(text, &v, toLL, true))
        return false;
    const long long lo = std::numeric_limits<std::int32_t>::min();
    const long long hi = std::numeric_limits<std::int32_t>::max();
    *out = static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
    return true;
}

bool parseFloat(const char* text, float* out)
{
    double v = 0;
    if (!parseWhole<double>(text, &v, toD))
        return false;
    *out = static_cast<float>(v);
    return true;
}

bool parseBool(const char* text, bool* out)
{
    if (!text)
        return false;
    if (compareNoCase(text, "false") == 0)
    {
        *out = false;
        return true;
    }
    if (compareNoCase(text, "true") == 0)
    {
        *out = true;
        return true;
    }
    std::int64_t v = 0;
    if (!parseInt64(text, &v))
        return false;
    *out = v != 0;
    return true;
}

bool parseInt64(const char16_t* text, std::int64_t* out)
{
    return text && parseInt64(TextOps::asciiOf(text).c_str(), out);
}
bool parseLong(const char16_t* text, std::int32_t* out)
{
    return text && parseLong(TextOps::asciiOf(text).c_str(), out);
}
bool parseFloat(const char16_t* text, float* out)
{
    return text && parseFloat(TextOps::asciiOf(text).c_str(), out);
}
bool parseBool(const char16_t* text, bool* out)
{
    return text && parseBool(TextOps::asciiOf(text).c_str(), out);
}

std::u16string gbkToUtf16(const std::string& gbk, bool* ok)
{
    std::u16string out;
    bool r = toUtf16(gbk.data(), gbk.size(), CP_GBK, out);
    if (ok)
        *ok = r;
    return out;
}

std::string utf16ToGbk(const std::u16string& utf16, bool* ok)
{
    std::string out;
    bool r = fromUtf16(utf16.data(), utf16.size(), CP_GBK, out);
    if (ok)
        *ok = r;
    return out;
}

std::string gbkToUtf8(const std::string& gbk, bool* ok)
{
    std::string out;
    bool r = convert("GBK", "UTF-8", gbk.data(), gbk.size(), out);
    if (ok)
        *ok = r;
    return out;
}

std::string utf8ToGbk(const std::string& utf8, bool* ok)
{
    std::string out;
    bool r = convert("UTF-8", "GBK", utf8.data(), utf8.size(), out);
    if (ok)
        *ok = r;
    return out;
}
} // namespace StringUtil

std::size_t wideToMultiByte(char* dst, const char16_t* src, std::size_t dstSize, unsigned codePage)
{
    if (!dst || dstSize == 0)
        return 0;
    std::string n;
    if (!src || !fromUtf16(src, std::char_traits<char16_t>::length(src), codePage, n) || n.size() + 1 > dstSize)
    {
        dst[0] = '\0';
        return 0;
    }
    std::memcpy(dst, n.data(), n.size());
    dst[n.size()] = '\0';
    return n.size() + 1;
}

void safeMemcpy(void* dst, std::size_t dstSize, const void* src, std::size_t srcSize)
{
    if (dst && src && dstSize >= srcSize)
        std::memcpy(dst, src, srcSize);
}

void safeStrcpy(char* dst, std::size_t dstSize, const char* src)
{
    if (!dst || !src)
        return;
    std::size_t n = std::strlen(src) + 1;
    if (n <= dstSize)
        std::memcpy(dst, src, n);
}

std::string cutGbkName(const std::string& gbk, std::size_t maxBytes)
{
    // A lead byte 0x81-0xFE starts a two-byte character; it goes whole or not at all.
    std::size_t end = 0;
    while (end < gbk.size())
    {
        const std::size_t width = static_cast<unsigned char>(gbk[end]) >= 0x81 ? 2 : 1;
        if (end + width > maxBytes || end + width > gbk.size())
            break;
        end += width;
    }
    return gbk.substr(0, end);
}
} // namespace Tessel
