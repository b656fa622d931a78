#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
namespace Ext
{
// Parameter sets by class name: a set of no program, which its reflected object keeps
// alive until it is destroyed through this factory or the root stops.
class GpuProgramParametersFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
    void destroyInstance(OgreObject* object) override;
};
} // namespace Ext
} // namespace Ogre
