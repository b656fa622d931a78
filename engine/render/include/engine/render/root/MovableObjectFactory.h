#pragma once
#include "engine/render/reflect/NamedEntryFactory.h"

#include <string>

namespace Ogre
{
class MovableObject;

namespace Ext
{
// The object-model face of one of OGRE's movable-object factories, found by OGRE's type
// name in the root's table (OGRE registers its own; the engine never adds them twice).
// OGRE's objects are reflected through adapter objects made by the maker set for the
// type (the root's start sets them); a type without one gives null with a log line.
// From a stream the object is made knowing its entry's head (name, an entity's mesh).
class MovableObjectFactory : public NamedEntryFactory
{
public:
    // Makes the reflected object of a new OGRE object of this type; null, with a log
    // line, when it cannot be made. head: null when made by name, else the serialiser
    // after the name of the object's stream entry, for what the class writes next.
    using AdapterMaker = OgreObject* (*)(const TOgreName& name, StreamSerialiser* head);

    // streamable false: creating from an object-graph stream raises OGRE's
    // not-implemented exception "<factoryName>没有实现StreamFactory".
    MovableObjectFactory(const std::string& ogreType, const std::string& factoryName, bool streamable);
    ~MovableObjectFactory() override;

    // Null removes the type's maker.
    static void setAdapterMaker(const std::string& ogreType, AdapterMaker maker);

    const std::string& getOgreType() const { return mOgreType; }
    const std::string& getFactoryName() const { return mFactoryName; }

    OgreObject* createAndLoad(Stream& stream) override;
    // Destroys the OGRE object with its reflected object.
    void destroyInstance(OgreObject* object) override;

protected:
    OgreObject* createNamed(const TOgreName& name, StreamSerialiser* head) override;

private:
    std::string mOgreType;
    std::string mFactoryName;
    bool mStreamable;
};
} // namespace Ext
} // namespace Ogre
