#include "gui/widgets/ListboxItemsMirror.h"

#include "engine/core/stream/StreamSerialiser.h"
#include "gui/widgets/ListboxItemsProperty.h"
#include "gui/widgets/property/WindowProxy.h"

#include <CEGUI/CEGUI.h>

#include <cstdint>

namespace CEGUI {
namespace {
Listbox* listboxAt(const void* field) { return dynamic_cast<Listbox*>(WindowProxy::windowAt(const_cast<void*>(field))); }
}  // namespace

ListboxItemsMirror::ListboxItemsMirror(const Ogre::TOgreName& name, const std::string& description)
    : WindowViewMirror(name, description, 0)
{
}

void ListboxItemsMirror::fromString(const std::string& text, void* field)
{
    if (Listbox* listbox = listboxAt(field))
        ListboxItemsProperty::setText(*listbox, text);
}

std::string ListboxItemsMirror::toString(const void* field) const
{
    const Listbox* listbox = listboxAt(field);
    return listbox ? ListboxItemsProperty::getText(*listbox) : std::string();
}

void ListboxItemsMirror::copyValue(const void* source, void* target) const
{
    const Listbox* from = listboxAt(source);
    Listbox* to = listboxAt(target);
    if (!from || !to || from == to)
        return;
    to->resetList();
    for (const std::string& text : ListboxItemsProperty::getTexts(*from))
        ListboxItemsProperty::appendItem(*to, text);
}

void ListboxItemsMirror::save(const void* field, Ogre::Ext::StreamSerialiser& serialiser) const
{
    const Listbox* listbox = listboxAt(field);
    const std::vector<std::string> texts = listbox ? ListboxItemsProperty::getTexts(*listbox) : std::vector<std::string>();
    const std::uint32_t count = static_cast<std::uint32_t>(texts.size());
    serialiser.write(&count);
    for (const std::string& text : texts)
        serialiser.write(&text);
}

void ListboxItemsMirror::load(void* field, Ogre::Ext::StreamSerialiser& serialiser) const
{
    std::uint32_t count = 0;
    serialiser.read(&count);
    Listbox* listbox = listboxAt(field);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string text;
        serialiser.read(&text);  // the serialiser refuses lengths past the data
        if (listbox)
            ListboxItemsProperty::appendItem(*listbox, text);
    }
}
}  // namespace CEGUI
