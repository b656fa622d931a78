#include "engine/core/proptype/PropertyText.h"

#include <OgreString.h>

#include <cctype>
#include <locale>
#include <sstream>

namespace Ogre
{
namespace PropertyText
{
namespace
{
std::istringstream reader(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return stream;
}
} // namespace

bool isNumber(const std::string& text)
{
    std::istringstream stream = reader(text);
    float value = 0;
    stream >> value;
    return !stream.fail() && stream.eof();
}

std::int64_t parseInteger(const std::string& text)
{
    std::istringstream stream = reader(text);
    long long value = 0;
    stream >> value;
    return stream.fail() ? 0 : static_cast<std::int64_t>(value);
}

float parseReal(const std::string& text)
{
    std::istringstream stream = reader(text);
    float value = 0;
    stream >> value;
    return stream.fail() ? 0.0f : value;
}

bool parseBool(const std::string& text)
{
    auto startsWith = [&text](const char* prefix) {
        std::size_t i = 0;
        for (; prefix[i]; ++i)
        {
            if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
                return false;
        }
        return true;
    };
    return startsWith("true") || startsWith("yes") || startsWith("1");
}

std::string formatReal(float value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    // A negative zero (an angle of an identity rotation) prints as 0.
    stream << (value == 0.0f ? 0.0f : value);
    return stream.str();
}

bool parseReals(const std::string& text, float* out, std::size_t count)
{
    std::vector<std::string> pieces = split(text, " \t\r\n");
    if (pieces.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        out[i] = isNumber(pieces[i]) ? parseReal(pieces[i]) : 0.0f;
    return true;
}

std::string formatReals(const float* values, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (i)
            text += ' ';
        text += formatReal(values[i]);
    }
    return text;
}

std::vector<std::string> split(const std::string& text, const char* separators, unsigned maxSplits)
{
    return StringUtil::split(text, separators, maxSplits);
}
} // namespace PropertyText
} // namespace Ogre
