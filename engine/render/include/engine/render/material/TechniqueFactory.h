#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
namespace Ext
{
// Techniques by class name: staged until a material adopts them.
class TechniqueFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
    // A staged technique goes with its staging material; an adopted one is removed
    // from its material, the adapters of its passes and units with it.
    void destroyInstance(OgreObject* object) override;
};
} // namespace Ext
} // namespace Ogre
