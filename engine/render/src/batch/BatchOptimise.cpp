#include "engine/render/batch/BatchOptimise.h"

#include "engine/render/batch/OptimiseMaterialBucket.h"

namespace Ogre
{
BatchOptimise::~BatchOptimise() = default;

BatchOptimiseResultPtr BatchOptimise::optimise(HardwareBufferManagerBase& buffers) const
{
    auto result = std::make_shared<BatchOptimiseResult>();
    OptimiseMaterialBucket run(&buffers);
    for (const Geometry& geometry : geometries)
        run.addGeometry(geometry);
    if (!run.build(*result))
        result->releaseAll();
    return result;
}
} // namespace Ogre
