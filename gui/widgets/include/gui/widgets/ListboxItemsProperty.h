#pragma once
// "Items" of a list box: inert through the GUI (reads empty, never written to XML); the
// engine sees the items as a list of texts through the functions below.
#include <CEGUI/Property.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Ogre {
class Property;
}

namespace CEGUI {
class Listbox;

class ListboxItemsProperty : public Property
{
public:
    static const String Name;
    static ListboxItemsProperty& instance();

    ListboxItemsProperty();
    String get(const PropertyReceiver*) const override { return String(); }
    void set(PropertyReceiver*, const String&) override {}
    Property* clone() const override { return new ListboxItemsProperty(*this); }

    // The item texts in list order joined by ","; empty for an empty list.
    static std::string getText(const Listbox& listbox);
    // Resets the list, then one text item for each part split at ","; empty text leaves
    // the list empty.
    static void setText(Listbox& listbox, const std::string& text);
    // A text item with an empty text, item id 0, deleted by the list box.
    static void appendItem(Listbox& listbox, const std::string& text = std::string());
    static std::vector<std::string> getTexts(const Listbox& listbox);
    // The engine mirror of "Items"; null for any other property.
    static Ogre::Property* createMirror(const Property& property);
};
}  // namespace CEGUI
