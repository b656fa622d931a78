#include "engine/canvas/html/HtmlAttributeReaders.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/string/StringUtil.h"
#include "engine/core/xml/XMLAttributes.h"

#include <cstdint>

namespace Ogre
{
namespace
{
bool isBlank(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// A signed decimal at the start of the text after white space, as a wide stream
// reads it; false when there is none or it leaves 32 bits.
bool leadingInteger(const std::u16string& text, int& result)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    const std::size_t digits = i;
    std::int64_t value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
    {
        value = value * 10 + (text[i] - u'0');
        if (value > 2147483648LL)
            return false;
        ++i;
    }
    if (i == digits)
        return false;
    value = negative ? -value : value;
    if (value > 2147483647LL)
        return false;
    result = static_cast<int>(value);
    return true;
}
} // namespace

int readIntAttribute(const XMLAttributes& attributes, const std::u16string& name)
{
    if (!attributes.exists(name))
        return -1;
    int value = -1;
    return leadingInteger(attributes.getValue(name), value) ? value : -1;
}

int hexDigitValue(char16_t digit)
{
    if (digit >= u'0' && digit <= u'9')
        return digit - u'0';
    if (digit >= u'a' && digit <= u'f')
        return digit - u'a' + 10;
    if (digit >= u'A' && digit <= u'F')
        return digit - u'A' + 10;
    return 0;
}

HtmlColour parseHexColour(const std::u16string& value)
{
    std::u16string digits = value;
    if (!digits.empty() && digits[0] == u'#')
        digits.erase(0, 1);
    while (digits.size() < 8)
        digits.push_back(u'f');
    float channels[4];
    for (int i = 0; i < 4; ++i)
        channels[i] = static_cast<float>(16 * hexDigitValue(digits[2 * i]) + hexDigitValue(digits[2 * i + 1])) / 255.0f;
    return {channels[0], channels[1], channels[2], channels[3]};
}

HtmlColour readColourAttribute(const XMLAttributes& attributes, const std::u16string& name,
                               const HtmlColour& defaultColour)
{
    if (!attributes.exists(name))
        return defaultColour;
    return parseHexColour(attributes.getValue(name));
}

int readVAlignAttribute(const XMLAttributes& attributes, const std::u16string& name, int defaultValue)
{
    if (!attributes.exists(name))
        return defaultValue;
    const std::u16string& value = attributes.getValue(name);
    if (value == u"top")
        return 0;
    if (value == u"bottom")
        return 1;
    if (value == u"middle")
        return 2;
    return defaultValue;
}

int readAlignAttribute(const XMLAttributes& attributes, const std::u16string& name, int defaultValue)
{
    if (!attributes.exists(name))
        return defaultValue;
    const std::u16string& value = attributes.getValue(name);
    if (value == u"left")
        return 0;
    if (value == u"right")
        return 1;
    if (value == u"center")
        return 2;
    if (value == u"justify")
        return 3;
    return defaultValue;
}

void readSizeWithPercent(const XMLAttributes& attributes, const std::u16string& name, int& width, int& percent)
{
    if (!attributes.exists(name))
        return;
    const std::u16string& value = attributes.getValue(name);
    int number = 0;
    if (!value.empty() && value.back() == u'%')
    {
        percent = 1;
        width = leadingInteger(value.substr(0, value.size() - 1), number) ? number : 0;
    }
    else
    {
        percent = 0;
        width = leadingInteger(value, number) ? number : 0;
    }
}

bool isSafeResourceName(const std::u16string& name)
{
    if (name.find(u"..") != std::u16string::npos)
        return false;
    if (!name.empty() && (name[0] == u'/' || name[0] == u'\\'))
        return false;
    if (name.size() >= 2 && name[1] == u':' &&
        ((name[0] >= u'a' && name[0] <= u'z') || (name[0] >= u'A' && name[0] <= u'Z')))
        return false;
    return true;
}

std::u16string readResourceNameAttribute(const XMLAttributes& attributes, const std::u16string& name,
                                         const std::u16string& defaultValue)
{
    if (!attributes.exists(name))
        return defaultValue;
    const std::u16string& value = attributes.getValue(name);
    if (isSafeResourceName(value))
        return value;
    engineLog(ENGINE_LOG_ERROR, "HTML: refused the resource name '" + Ext::StringUtil::toNarrow(value) +
                                    "' of the attribute '" + Ext::StringUtil::toNarrow(name) + "'");
    return defaultValue;
}
} // namespace Ogre
