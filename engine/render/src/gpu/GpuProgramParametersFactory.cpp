#include "engine/render/gpu/GpuProgramParametersFactory.h"

#include "engine/render/gpu/GpuProgramParametersAdapter.h"
#include "engine/render/reflect/AdapterTable.h"

#include <OgreGpuProgramParams.h>

namespace Ogre
{
namespace Ext
{
namespace
{
// A set that nothing but its reflected object holds.
class OwnedParametersAdapter : public GpuProgramParametersAdapter
{
public:
    explicit OwnedParametersAdapter(const GpuProgramParametersSharedPtr& parameters)
        : GpuProgramParametersAdapter(parameters), mParameters(parameters)
    {
    }

private:
    GpuProgramParametersSharedPtr mParameters;
};
} // namespace

OgreObject* GpuProgramParametersFactory::createInstance(const TOgreName&)
{
    // What OGRE's program manager makes too; it needs no render system.
    GpuProgramParametersSharedPtr parameters(new GpuProgramParameters);
    return AdapterTable::obtain(parameters.get(), nullptr,
                                [&parameters] { return new OwnedParametersAdapter(parameters); });
}

void GpuProgramParametersFactory::destroyInstance(OgreObject* object)
{
    auto* adapter = GpuProgramParametersAdapter::castFrom(object);
    if (!adapter)
    {
        ObjectFactory::destroyInstance(object);
        return;
    }
    // Sets of programs stay with them; only the adapter goes.
    AdapterTable::drop(adapter->getTargetAddress());
}
} // namespace Ext
} // namespace Ogre
