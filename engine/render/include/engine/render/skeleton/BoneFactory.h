#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
namespace Ext
{
// The class name "Bone" is known to the object model, but OGRE makes bones only inside
// a skeleton (which owns and numbers them): bones come with their skeleton's resource,
// and this factory refuses every bone with a log line.
class BoneFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
};
} // namespace Ext
} // namespace Ogre
