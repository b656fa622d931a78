#include "engine/animation/mask/BoneWeightMethod.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/core/stream/Stream.h"

namespace Ogre
{
bool BoneWeightMethod::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    saveProperties(stream.getSerialiser());
    return true;
}

bool BoneWeightMethod::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    loadProperties(stream.getSerialiser());
    return true;
}

Skeleton* BoneWeightMethod::skeletonOf(AnimEntity* owner)
{
    Ext::SkeletonInstance* instance = owner ? owner->getSkeletonInstance() : nullptr;
    return instance ? instance->getSkeleton() : nullptr;
}
} // namespace Ogre
