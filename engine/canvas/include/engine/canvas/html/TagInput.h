#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// An input widget; the host's render interface makes its cell.
class TagInput : public TagBase
{
    OGRE_DECLARE_CLASS(TagInput)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;

    // Data for the host's widget cell; nothing here runs onclick, enter, leave or vali.
    std::u16string name;
    std::u16string type;
    std::u16string value;
    std::u16string onclick;
    std::u16string text;
    std::u16string color = u"FFFFFF";
    std::u16string txtcolor = u"FFFFFF";
    std::u16string enter;
    std::u16string leave;
    bool gray = false;
    bool red = false;
    bool mask = false;
    bool clipText = true;
    bool visible = true;
    bool enabled = true;
    std::u16string cnt;
    int size = 20;
    float width = 0.0f;
    float height = 0.0f;
    int window = 0;
    std::u16string formName;
    bool checked = false;
    int id = 0;
    std::u16string tooltipText;
    std::u16string icon;
    bool allowsel = true;
    std::u16string vali = u".*";
};
} // namespace Ogre
