#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
// Makes resource loader objects. A stream entry of a loader yields no object: the
// entry is read by a loader that is destroyed straight after (loadEntry).
class ResourceLoaderObjectFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
    // A live loader holding the entry's resource; the caller owns it.
    OgreObject* createAndLoad(Stream& stream) override;
    bool loadEntry(Stream& stream) override;
};
} // namespace Ogre
