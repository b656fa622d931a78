#include "engine/core/xml/XMLAttributes.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/string/StringUtil.h"

#include <climits>
#include <cstdlib>
#include <iterator>

namespace Ogre
{
namespace
{
// The number at the start of a text, as a wide string stream would read it: leading
// white space skipped, the longest valid prefix taken. Number texts are ASCII.
std::string numberPrefix(const std::u16string& text)
{
    std::string narrow;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    for (; i < text.size() && text[i] < 0x80; ++i)
        narrow += static_cast<char>(text[i]);
    return narrow;
}

[[noreturn]] void indexOutOfRange(const char* operation)
{
    const std::string name = std::string("XMLAttributes::") + operation;
    ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                  name + " - The specified index is out of range for this XMLAttributes block.", name);
}
} // namespace

void XMLAttributes::add(const std::u16string& name, const std::u16string& value)
{
    mAttributes[name] = value;
}

void XMLAttributes::remove(const std::u16string& name)
{
    mAttributes.erase(name);
}

bool XMLAttributes::exists(const std::u16string& name) const
{
    return mAttributes.count(name) != 0;
}

const std::u16string& XMLAttributes::getName(std::size_t index) const
{
    if (index >= mAttributes.size())
        indexOutOfRange("getName");
    return std::next(mAttributes.begin(), static_cast<std::ptrdiff_t>(index))->first;
}

const std::u16string& XMLAttributes::getValue(std::size_t index) const
{
    if (index >= mAttributes.size())
        indexOutOfRange("getValue");
    return std::next(mAttributes.begin(), static_cast<std::ptrdiff_t>(index))->second;
}

const std::u16string& XMLAttributes::getValue(const std::u16string& name) const
{
    const auto found = mAttributes.find(name);
    if (found == mAttributes.end())
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "XMLAttributes::getValue - no value exists for an attribute named '",
                      "XMLAttributes::getValue");
    return found->second;
}

std::u16string XMLAttributes::getValueAsString(const std::u16string& name, const std::u16string& defaultValue) const
{
    const auto found = mAttributes.find(name);
    return found == mAttributes.end() ? defaultValue : found->second;
}

bool XMLAttributes::getValueAsBool(const std::u16string& name, bool defaultValue) const
{
    const auto found = mAttributes.find(name);
    if (found == mAttributes.end())
        return defaultValue;
    const std::u16string& value = found->second;
    if (value == u"true" || value == u"1")
        return true;
    if (value == u"false" || value == u"0")
        return false;
    ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                  "XMLAttributes::getValueAsInteger - failed to convert attribute '" + Ext::StringUtil::toNarrow(name) +
                      "' with value '" + Ext::StringUtil::toNarrow(value) + "' to bool.",
                  "XMLAttributes::getValue");
}

bool XMLAttributes::numberText(const std::u16string& name, std::string& text) const
{
    const auto found = mAttributes.find(name);
    if (found == mAttributes.end())
        return false;
    text = numberPrefix(found->second);
    return true;
}

int XMLAttributes::getValueAsInteger(const std::u16string& name, int defaultValue) const
{
    std::string text;
    if (!numberText(name, text))
        return defaultValue;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str())
        return defaultValue;
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

float XMLAttributes::getValueAsFloat(const std::u16string& name, float defaultValue) const
{
    std::string text;
    if (!numberText(name, text))
        return defaultValue;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    return end == text.c_str() ? defaultValue : value;
}
} // namespace Ogre
