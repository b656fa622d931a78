#pragma once
// The attributes of every element of one name in a GUI data file (schemes, font and
// imageset definitions), read through CEGUI's XML parser.
#include <CEGUI/XMLAttributes.h>
#include <CEGUI/XMLHandler.h>

#include <vector>

namespace CEGUI {

class XmlElementCollector : public XMLHandler
{
public:
    XmlElementCollector(const String& element, const String& defaultGroup);
    const String& getDefaultResourceGroup() const override { return group_; }
    void elementStart(const String& element, const XMLAttributes& attributes) override;

    // False, with a log line naming the caller, when the file cannot be read or parsed.
    bool parse(const String& file, const String& group, const char* caller);

    std::vector<XMLAttributes> found;

private:
    String element_;
    String group_;
};

}  // namespace CEGUI
