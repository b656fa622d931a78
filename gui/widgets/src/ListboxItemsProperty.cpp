#include "gui/widgets/ListboxItemsProperty.h"

#include "gui/widgets/ListboxItemsMirror.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {
const String ListboxItemsProperty::Name("Items");

ListboxItemsProperty& ListboxItemsProperty::instance()
{
    static ListboxItemsProperty property;
    return property;
}

ListboxItemsProperty::ListboxItemsProperty()
    : Property(Name, String(reinterpret_cast<const utf8*>(u8"子对象列表")), "", false, "String", "Korvellin")
{
}

Ogre::Property* ListboxItemsProperty::createMirror(const Property& property)
{
    if (&property != &instance())
        return nullptr;
    return new ListboxItemsMirror(Ogre::TOgreName("Items"), std::string(property.getHelp().c_str()));
}

std::vector<std::string> ListboxItemsProperty::getTexts(const Listbox& listbox)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < listbox.getItemCount(); ++i)
        texts.push_back(listbox.getListboxItemFromIndex(i)->getText().c_str());
    return texts;
}

std::string ListboxItemsProperty::getText(const Listbox& listbox)
{
    std::string text;
    const std::vector<std::string> texts = getTexts(listbox);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i)
            text += ',';
        text += texts[i];
    }
    return text;
}

void ListboxItemsProperty::appendItem(Listbox& listbox, const std::string& text)
{
    listbox.addItem(new ListboxTextItem(String(reinterpret_cast<const utf8*>(text.c_str())), 0, nullptr, false, true));
}

void ListboxItemsProperty::setText(Listbox& listbox, const std::string& text)
{
    listbox.resetList();
    if (text.empty())
        return;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = text.find(',', start);
        appendItem(listbox, text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}
}  // namespace CEGUI
