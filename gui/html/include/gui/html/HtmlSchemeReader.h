#pragma once
// The scheme pass for the elements CEGUI's own scheme loader skips: "HtmlMapping"
// and "HtmlGlobalStyle" go to the HtmlManager.
#include <CEGUI/XMLHandler.h>

namespace CEGUI {
class HtmlSchemeReader : public XMLHandler
{
public:
    // Reads the scheme file through the System's resource provider and XML parser;
    // false (logged) when it cannot be read or parsed.
    static bool loadScheme(const String& fileName, const String& resourceGroup = "");
    // The same for scheme text already in memory.
    static bool parseScheme(const String& text);

    const String& getDefaultResourceGroup() const override;
    void elementStart(const String& element, const XMLAttributes& attributes) override;
};
}  // namespace CEGUI
