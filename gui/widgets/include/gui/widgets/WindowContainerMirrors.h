#pragma once
// The engine side of "Children" and "Events", which the GUI side leaves empty: a window's
// child windows (name and proxy, in child order) and its script subscriptions. The object
// is the window's proxy.
#include "engine/core/property/Property.h"

namespace CEGUI {

// Base of the two views: neither holds a value of its own.
class WindowViewMirror : public Ogre::Property
{
public:
    WindowViewMirror(const Ogre::TOgreName& name, const std::string& description, std::uint32_t flags);
    // Text to the engine: no engine container lies behind the view.
    std::int32_t getType() const override { return 8; }
    std::size_t getSize() const override { return 0; }
    void* createValue() const override { return nullptr; }
    void destroyValue(void*) const override {}
    void setValue(void*, const void*) const override {}
    void getValue(const void*, void*) const override {}
    void copyValue(const void*, void*) const override {}
    // The text form, as text; loading reads it and changes nothing.
    void save(const void* field, Ogre::Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ogre::Ext::StreamSerialiser& serialiser) const override;
};

// "name,object" a child, joined by ";"; the children change through the windows only.
class WindowChildrenMirror : public WindowViewMirror
{
public:
    WindowChildrenMirror(const Ogre::TOgreName& name, const std::string& description);
    void fromString(const std::string&, void*) override {}
    std::string toString(const void* field) const override;
};

// "event,function" a subscription. CEGUI's script modules keep no record to list, so the
// text reads empty; writing subscribes each pair through the window's scripted events.
// Function names must be dotted identifiers: the text never reaches the script module as code.
class WindowEventsMirror : public WindowViewMirror
{
public:
    WindowEventsMirror(const Ogre::TOgreName& name, const std::string& description);
    void fromString(const std::string& text, void* field) override;
    std::string toString(const void*) const override { return std::string(); }

    static bool isFunctionName(const std::string& name);
};
}  // namespace CEGUI
