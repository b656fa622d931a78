#include "engine/render/mesh/EntitySkinningNotice.h"

#include "engine/core/log/EngineLog.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <algorithm>

namespace Ogre
{
namespace Ext
{
std::size_t EntitySkinningNotice::maxBlendBones(const Mesh& mesh)
{
    std::size_t most = 0;
    for (unsigned short i = 0; i < mesh.getNumSubMeshes(); ++i)
    {
        const SubMesh* sub = mesh.getSubMesh(i);
        most = std::max(most, sub->useSharedVertices ? mesh.sharedBlendIndexToBoneIndexMap.size()
                                                     : sub->blendIndexToBoneIndexMap.size());
    }
    return most;
}

bool EntitySkinningNotice::check(Entity& entity)
{
    if (!entity.hasSkeleton() || entity.isHardwareAnimationEnabled())
        return false;
    const MeshPtr& mesh = entity.getMesh();
    engineLog(ENGINE_LOG_CRITICAL, "Entity[" + entity.getName() + "]Mesh[" + mesh->getName() +
                                       "]没有启用硬件骨骼，最多用到[" + std::to_string(maxBlendBones(*mesh)) +
                                       "]个蒙皮骨头");
    return true;
}
} // namespace Ext
} // namespace Ogre
