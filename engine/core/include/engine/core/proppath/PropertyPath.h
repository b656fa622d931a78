#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/proppath/PropertyIndex.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class OgreObject;
class Property;

// A dotted path to one value inside a reflected object: a property, a member of a struct
// property, a property of a referenced object, or an element of a container, to any
// depth ("pos.list[3].map[k]"). Parsing never makes a number index: "items[3]" names the
// key "3", which a vector reads as a position and a struct as a member's position.
class PropertyPath : public Ext::GeneralAllocatedObject
{
public:
    PropertyPath() = default;
    explicit PropertyPath(const std::string& text);
    virtual ~PropertyPath() = default;

    // Replaces the elements by the parse of the text. An empty piece (the empty text, or
    // pieces between dots that split away) is logged "路径不能为空" and leaves the path
    // empty; runs of dots and dots at either end are skipped.
    void setPath(const std::string& text);

    void addElement(const std::string& name);
    void addElement(const std::string& name, std::int32_t number);
    void addElement(const std::string& name, const std::string& key);
    void removeElement(std::size_t position);
    void clear();
    // Overwrites the index of an existing element; nothing for a position past the end.
    void setIndex(std::size_t position, const PropertyIndex& index);

    std::size_t getElementCount() const { return mNames.size(); }
    const std::string& getName(std::size_t position) const { return mNames[position]; }
    const PropertyIndex& getIndex(std::size_t position) const { return mIndices[position]; }
    // "name", "name[number]" or "name[key]"; empty past the end.
    std::string getElementString(std::size_t position) const;
    // The element texts joined by ".".
    std::string toString() const;

    // Walks the path over a live object: the owner (the last object a name was looked up
    // in), the value's address and its property. Failures are logged; nothing is thrown.
    static bool parsePath(OgreObject* root, const PropertyPath& path, OgreObject*& owner, void*& address,
                          Property*& property);
    // The final property, or null.
    static Property* findPropertyByPath(const PropertyPath& path, OgreObject* object);
    // The value's text form; out is untouched on failure.
    static bool getValueByPath(OgreObject* object, const std::string& path, std::string& out);
    // Parses the text into the value, then tells the property's notifier, or the owner's
    // onPropertyChanged.
    static bool setValueByPath(OgreObject* object, const std::string& path, const std::string& value);
    // The dotted name of a property and the struct properties that enclose it.
    static std::string fullName(const Property* property);

private:
    std::vector<std::string> mNames;
    std::vector<PropertyIndex> mIndices;
};
} // namespace Ogre
