#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
namespace Ext
{
class StreamSerialiser;

// The factory of an OGRE object that takes its name (an entity also its mesh) when it is
// made: from a stream, the object is made from its entry's head (EntryHead) and then
// loaded from the whole entry.
class NamedEntryFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) final;
    OgreObject* createAndLoad(Stream& stream) override;

protected:
    // Null, with a log line, when the object cannot be made. head: null when made by
    // name, else the serialiser after the name in the entry.
    virtual OgreObject* createNamed(const TOgreName& name, StreamSerialiser* head) = 0;

private:
    // The object made from an entry's head, handed to the entry's load.
    OgreObject* mMadeForEntry = nullptr;
};
} // namespace Ext
} // namespace Ogre
