#pragma once
// The engine side of a list box's "Items": the item texts as a list, read and written
// through the list box (text form joined by ",", stream a count and the texts; loading a
// stream appends). The object is the list box's proxy.
#include "gui/widgets/WindowContainerMirrors.h"

namespace CEGUI {

class ListboxItemsMirror : public WindowViewMirror
{
public:
    ListboxItemsMirror(const Ogre::TOgreName& name, const std::string& description);

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void copyValue(const void* source, void* target) const override;
    void save(const void* field, Ogre::Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ogre::Ext::StreamSerialiser& serialiser) const override;
};
}  // namespace CEGUI
