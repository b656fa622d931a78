#include "engine/core/string/StringUtil.h"

#include "engine/core/log/EngineLog.h"
#include "tessel/string/StringUtil.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Ogre
{
namespace Ext
{
namespace
{
std::string currentFolder()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof(buffer)) ? std::string(buffer) : std::string();
}

std::string withForwardSlashes(std::string path)
{
    for (char& c : path)
    {
        if (c == '\\')
            c = '/';
    }
    return path;
}

std::vector<std::string> splitPieces(const std::string& path)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= path.size())
    {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            pieces.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::size_t measure(const char16_t* units)
{
    std::size_t count = 0;
    while (units[count])
        ++count;
    return count;
}

// The code point at units[i] and how many units it takes (a lone surrogate is U+FFFD).
char32_t codePointAt(const char16_t* units, std::size_t count, std::size_t i, std::size_t& taken)
{
    const char16_t unit = units[i];
    taken = 1;
    if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1]))
    {
        taken = 2;
        return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00);
    }
    if (isHighSurrogate(unit) || isLowSurrogate(unit))
        return 0xFFFD;
    return unit;
}

std::size_t encodedLength(char32_t codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}
} // namespace

std::string StringUtil::toLongPath(const std::string& path)
{
    if (path.empty())
        return path;
    const std::string slashed = withForwardSlashes(path);
    // Rooted paths are absolute already; a drive prefix means nothing here.
    if (slashed[0] == '/' || (slashed.size() > 1 && slashed[1] == ':'))
        return slashed;

    std::vector<std::string> resolved;
    if (!resolveDotSegments(splitPieces(currentFolder() + "/" + slashed), resolved))
    {
        engineLog(ENGINE_LOG_CRITICAL, "The path '" + path + "' contains too many \"..\"!");
        return path;
    }
    std::string result;
    for (const std::string& piece : resolved)
        result += "/" + piece;
    return result.empty() ? "/" : result;
}

bool StringUtil::resolveDotSegments(const std::vector<std::string>& in, std::vector<std::string>& out)
{
    out.clear();
    for (const std::string& piece : in)
    {
        if (piece == ".")
            continue;
        if (piece == "..")
        {
            if (out.empty())
                return false;
            out.pop_back();
            continue;
        }
        out.push_back(piece);
    }
    return true;
}

std::string StringUtil::makeRelativeToCurrentDirectory(const std::string& path, bool isFolder)
{
    // Files and folders are related the same way here; the flag mattered to the shell.
    (void)isFolder;
    const std::string slashed = withForwardSlashes(path);
    const std::string folder = currentFolder();
    if (slashed.empty() || slashed[0] != '/' || folder.empty())
        return slashed;
    std::string relative = std::filesystem::path(slashed).lexically_relative(folder).generic_string();
    if (relative.empty())
        return slashed;
    if (relative.compare(0, 2, "./") == 0)
        relative.erase(0, 2);
    return relative;
}

std::u16string StringUtil::toWide(const char* text, std::size_t length)
{
    if (!text)
        return std::u16string();
    bool ok = false;
    std::u16string wide = Tessel::StringUtil::gbkToUtf16(std::string(text, strnlen(text, length)), &ok);
    return ok ? wide : std::u16string();
}

std::u16string StringUtil::toWide(const std::string& text)
{
    return toWide(text.data(), text.size());
}

std::string StringUtil::toNarrow(const char16_t* units, std::size_t length)
{
    if (!units)
        return std::string();
    std::size_t count = 0;
    while (count < length && units[count])
        ++count;
    bool ok = false;
    std::string narrow = Tessel::StringUtil::utf16ToGbk(std::u16string(units, count), &ok);
    return ok ? narrow : std::string();
}

std::string StringUtil::toNarrow(const std::u16string& units)
{
    return toNarrow(units.data(), units.size());
}

std::string StringUtil::fromWideCStr(const char16_t* units)
{
    return units ? toNarrow(units, measure(units)) : std::string();
}

char16_t StringUtil::ansiCharToWide(const char bytes[2])
{
    bool ok = false;
    const std::u16string wide = Tessel::StringUtil::gbkToUtf16(std::string(bytes, 2), &ok);
    return ok && wide.size() == 1 ? wide[0] : char16_t(0);
}

bool StringUtil::wideCharToAnsi(char16_t unit, char out[2])
{
    bool ok = false;
    const std::string narrow = Tessel::StringUtil::utf16ToGbk(std::u16string(1, unit), &ok);
    if (!ok || narrow.empty() || narrow.size() > 2)
        return false;
    out[0] = narrow[0];
    out[1] = narrow.size() > 1 ? narrow[1] : '\0';
    return true;
}

std::size_t StringUtil::utf8CharLength(char16_t unit)
{
    return unit < 0x80 ? 1 : unit >= 0x800 ? 3 : 2;
}

std::size_t StringUtil::utf8Length(const char16_t* units, std::size_t count)
{
    if (!units)
        return 0;
    if (count == 0)
        count = measure(units);
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count;)
    {
        std::size_t taken = 1;
        bytes += encodedLength(codePointAt(units, count, i, taken));
        i += taken;
    }
    return bytes;
}

std::size_t StringUtil::utf8Length(const char16_t* units)
{
    return utf8Length(units, 0);
}

int StringUtil::utf8Decode(std::size_t count, const char* text, char32_t* out)
{
    if (!text || !out)
        return 0;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    if (count == 0)
        count = std::strlen(text);
    if (count == 0)
        return 0;
    const unsigned char lead = bytes[0];
    std::size_t length;
    char32_t value;
    if (lead < 0x80)
    {
        *out = lead;
        return 1;
    }
    if (lead >= 0xC0 && lead < 0xE0)
    {
        length = 2;
        value = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead < 0xF0)
    {
        length = 3;
        value = lead & 0x0F;
    }
    else if (lead >= 0xF0 && lead < 0xF8)
    {
        length = 4;
        value = lead & 0x07;
    }
    else
        return 0;
    // The continuation bytes must be there: a zero or the end stops the read.
    if (count < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
    {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (bytes[i] & 0x3F);
    }
    if (value > 0x10FFFF)
        return 0;
    *out = value;
    return 1;
}

std::size_t StringUtil::utf8Encode(char* buffer, const char16_t* units, std::size_t bufferSize,
                                   std::size_t count)
{
    if (!buffer || !units)
        return 0;
    if (count == 0)
        count = measure(units);
    std::size_t written = 0;
    for (std::size_t i = 0; i < count;)
    {
        std::size_t taken = 1;
        const char32_t c = codePointAt(units, count, i, taken);
        const std::size_t length = encodedLength(c);
        if (bufferSize - written < length)
            break;
        unsigned char* out = reinterpret_cast<unsigned char*>(buffer + written);
        switch (length)
        {
        case 1:
            out[0] = static_cast<unsigned char>(c);
            break;
        case 2:
            out[0] = static_cast<unsigned char>(0xC0 | (c >> 6));
            out[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            break;
        case 3:
            out[0] = static_cast<unsigned char>(0xE0 | (c >> 12));
            out[1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            out[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            break;
        default:
            out[0] = static_cast<unsigned char>(0xF0 | (c >> 18));
            out[1] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
            out[2] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            out[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            break;
        }
        written += length;
        i += taken;
    }
    return written;
}

std::string StringUtil::format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatV(format, arguments);
    va_end(arguments);
    return text;
}

std::string StringUtil::formatV(const char* format, va_list arguments)
{
    va_list measureArguments;
    va_copy(measureArguments, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measureArguments);
    va_end(measureArguments);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(&text[0], text.size() + 1, format, arguments);
    return text;
}
} // namespace Ext
} // namespace Ogre
