#pragma once
#include "engine/core/object/ObjectFactory.h"

#include <string>

namespace Ogre
{
class MovableObject;

namespace Ext
{
// The object-model face of one of OGRE's movable-object factories, found by OGRE's type
// name in the root's table (OGRE registers its own; the engine never adds them twice).
// OGRE's objects are reflected through adapter objects: the reflection layer sets the
// adapter maker; until then creating by class name gives null with a log line.
class MovableObjectFactory : public ObjectFactory
{
public:
    // Makes the reflected object of a new OGRE object of this factory's type; null when
    // the name or the type cannot be made.
    using AdapterMaker = OgreObject* (*)(const std::string& ogreType, const TOgreName& name);

    // streamable false: creating from an object-graph stream raises OGRE's
    // not-implemented exception "<factoryName>没有实现StreamFactory".
    MovableObjectFactory(const std::string& ogreType, const std::string& factoryName, bool streamable);
    ~MovableObjectFactory() override;

    static void setAdapterMaker(AdapterMaker maker);

    const std::string& getOgreType() const { return mOgreType; }
    const std::string& getFactoryName() const { return mFactoryName; }

    OgreObject* createInstance(const TOgreName& name) override;
    OgreObject* createAndLoad(Stream& stream) override;

private:
    std::string mOgreType;
    std::string mFactoryName;
    bool mStreamable;
};
} // namespace Ext
} // namespace Ogre
