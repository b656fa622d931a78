#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
class ObjectInstance;

// Makes the instances of one kind: by name from the registry, by name and resource
// name from the scene editor and the layers.
template <class T>
class ObjectInstanceFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override { return new T(name, TOgreName()); }
    T* createInstance(const TOgreName& name, const TOgreName& resourceName) { return new T(name, resourceName); }
};
} // namespace Ogre
