#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
namespace Ext
{
// Makes texture units by class name: a new unit in the default state, staged until a
// pass adopts it.
class TextureUnitStateFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
    // A staged unit goes with its staging material; an adopted one is removed from its
    // pass.
    void destroyInstance(OgreObject* object) override;
};
} // namespace Ext
} // namespace Ogre
