#pragma once
// The HTML settings a GUI scheme gives: which widget an input type becomes and
// whether links are underlined.
#include <CEGUI/Singleton.h>
#include <CEGUI/String.h>

#include <map>
#include <utility>

namespace CEGUI {

class HtmlManager : public Singleton<HtmlManager>
{
public:
    using Mapping = std::pair<String, String>;  // target type, window type

    HtmlManager();
    ~HtmlManager();

    // A later mapping under the same key replaces the earlier one.
    void setInputMapping(const String& key, const String& targetType, const String& windowType);
    // Lookups are exact; an unmapped type throws GenericException.
    Mapping getInputMapping(const String& type) const;
    void setDrawHyperlinkUnderline(bool draw) { d_drawHyperlinkUnderline = draw; }
    bool getDrawHyperlinkUnderline() const { return d_drawHyperlinkUnderline; }

private:
    std::map<String, Mapping> d_inputMappings;
    bool d_drawHyperlinkUnderline = true;
};
}  // namespace CEGUI
