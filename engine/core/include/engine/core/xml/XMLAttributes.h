#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace Ogre
{
// The attributes of one start tag, ordered by name (not by document order).
class XMLAttributes
{
public:
    virtual ~XMLAttributes() = default;

    // Sets the value of a name, replacing an earlier one.
    void add(const std::u16string& name, const std::u16string& value);
    void remove(const std::u16string& name);
    bool exists(const std::u16string& name) const;
    std::size_t getCount() const { return mAttributes.size(); }

    // By position in name order; InvalidParametersException past the end.
    const std::u16string& getName(std::size_t index) const;
    const std::u16string& getValue(std::size_t index) const;
    // InvalidParametersException when the attribute is absent.
    const std::u16string& getValue(const std::u16string& name) const;

    // The default when the attribute is absent, else the converted value.
    std::u16string getValueAsString(const std::u16string& name, const std::u16string& defaultValue = u"") const;
    // "true" and "1" give true, "false" and "0" false (exact); any other text raises
    // InvalidParametersException.
    bool getValueAsBool(const std::u16string& name, bool defaultValue = false) const;
    // Leading white space is skipped and the longest number at the start is taken; a
    // text that starts with no number gives the default.
    int getValueAsInteger(const std::u16string& name, int defaultValue = 0) const;
    float getValueAsFloat(const std::u16string& name, float defaultValue = 0.0f) const;

private:
    // The number text at the start of the attribute's value; false when it is absent.
    bool numberText(const std::u16string& name, std::string& text) const;

    std::map<std::u16string, std::u16string> mAttributes;
};
} // namespace Ogre
