#pragma once
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
class OgreObject;
class Stream;

// Creates and destroys the objects of one reflected class; registered under the class's
// name with OgreObject::registerOgreFactory. Factories are small stateless objects made
// with the global new and owned by whoever registers them.
class ObjectFactory
{
public:
    virtual ~ObjectFactory();

    // A new object of the factory's class with that name.
    virtual OgreObject* createInstance(const TOgreName& name) = 0;
    // A nameless object loaded from an object-graph stream; null (and nothing left
    // behind) when its load fails.
    virtual OgreObject* createAndLoad(Stream& stream);
    // For classes whose stream entries yield no object (resource loaders): reads one
    // entry and leaves nothing behind; true when it did. False by default, reading
    // nothing, and the stream then loads the entry through createAndLoad.
    virtual bool loadEntry(Stream& stream);
    // Deletes the object through its virtual destructor; null is ignored.
    virtual void destroyInstance(OgreObject* object);
};
} // namespace Ogre
