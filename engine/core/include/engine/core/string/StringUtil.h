#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

namespace Ogre
{
namespace Ext
{
// The engine's additions to OGRE's Ogre::StringUtil (which keeps case, trim, split,
// match and the file-name operations): paths for opening files, the system code page
// (GBK) against UTF-16, UTF-8 coding and printf-style formatting.
class StringUtil
{
public:
    // An absolute path with '/' separators and its "." and ".." pieces resolved; the
    // extended-length "\\?\" form of the Windows engine has no counterpart here. A path
    // that climbs above the root is logged and returned unchanged.
    static std::string toLongPath(const std::string& path);
    // The path relative to the current folder with '/' separators, without a leading
    // "./"; the path itself (with '/') when no relative path exists.
    static std::string makeRelativeToCurrentDirectory(const std::string& path, bool isFolder);
    // Drops "." pieces and resolves ".." against the pieces before; false when a ".."
    // has nothing left to remove.
    static bool resolveDotSegments(const std::vector<std::string>& in, std::vector<std::string>& out);

    // Code page text (up to its first zero) to UTF-16; empty when it does not convert.
    static std::u16string toWide(const char* text, std::size_t length);
    static std::u16string toWide(const std::string& text);
    static std::string toNarrow(const char16_t* units, std::size_t length);
    static std::string toNarrow(const std::u16string& units);
    static std::string fromWideCStr(const char16_t* units);
    // One double-byte character to one unit (0 when nothing converts), and back.
    static char16_t ansiCharToWide(const char bytes[2]);
    static bool wideCharToAnsi(char16_t unit, char out[2]);

    // UTF-8 bytes of one UTF-16 unit taken alone: 1, 2 or 3.
    static std::size_t utf8CharLength(char16_t unit);
    // UTF-8 bytes of UTF-16 text (count 0: zero-terminated) as utf8Encode writes it: a
    // surrogate pair gives the 4 bytes of its code point.
    static std::size_t utf8Length(const char16_t* units, std::size_t count);
    static std::size_t utf8Length(const char16_t* units);
    // Decodes the first character of the text (count 0: zero-terminated) into a whole
    // code point. 1 when a character was decoded; 0 for an empty text, a broken or
    // truncated sequence or one that would read past the text.
    static int utf8Decode(std::size_t count, const char* text, char32_t* out);
    // Encodes UTF-16 units (count 0: zero-terminated) into the buffer, a surrogate pair
    // as one 4-byte sequence and a lone surrogate as U+FFFD; stops before a character
    // that does not fit. Returns the bytes written; writes no terminator.
    static std::size_t utf8Encode(char* buffer, const char16_t* units, std::size_t bufferSize,
                                  std::size_t count);

    static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string formatV(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
};
} // namespace Ext
} // namespace Ogre
