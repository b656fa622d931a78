#include "engine/canvas/html/TagInput.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/xml/XMLAttributes.h"

namespace Ogre
{
void TagInput::readAttributes(const XMLAttributes& attributes, HtmlBuildContext&)
{
    name = attributes.getValueAsString(u"name", name);
    type = attributes.getValueAsString(u"type", type);
    value = attributes.getValueAsString(u"value", value);
    onclick = attributes.getValueAsString(u"onclick", onclick);
    text = attributes.getValueAsString(u"text", text);
    color = attributes.getValueAsString(u"color", color);
    txtcolor = attributes.getValueAsString(u"txtcolor", txtcolor);
    enter = attributes.getValueAsString(u"enter", enter);
    leave = attributes.getValueAsString(u"leave", leave);
    gray = attributes.getValueAsBool(u"gray", gray);
    red = attributes.getValueAsBool(u"red", red);
    mask = attributes.getValueAsBool(u"mask", mask);
    clipText = attributes.getValueAsBool(u"clipText", clipText);
    visible = attributes.getValueAsBool(u"visible", visible);
    enabled = attributes.getValueAsBool(u"enabled", enabled);
    cnt = attributes.getValueAsString(u"cnt", cnt);
    size = attributes.getValueAsInteger(u"size", size);
    width = attributes.getValueAsFloat(u"width", width);
    height = attributes.getValueAsFloat(u"height", height);
    window = attributes.getValueAsInteger(u"window", window);
    formName = attributes.getValueAsString(u"formName", formName);
    checked = attributes.getValueAsBool(u"checked", checked);
    id = attributes.getValueAsInteger(u"id", id);
    tooltipText = attributes.getValueAsString(u"tooltipText", tooltipText);
    icon = attributes.getValueAsString(u"icon", icon);
    allowsel = attributes.getValueAsBool(u"allowsel", allowsel);
    vali = attributes.getValueAsString(u"vali", vali);
}
} // namespace Ogre
