#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
namespace Ext
{
// Passes by class name: staged until a technique adopts them.
class PassFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
    // A staged pass goes with its staging material; an adopted one is removed from its
    // technique, the adapters of its units with it.
    void destroyInstance(OgreObject* object) override;
};
} // namespace Ext
} // namespace Ogre
