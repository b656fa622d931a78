#include "engine/render/staticgeom/StaticGeometry.h"

#include "engine/core/log/EngineLog.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreSubMesh.h>

namespace Ogre
{
namespace Ext
{
const char* const StaticGeometry::FALLBACK_MATERIAL = "Core/mat_not_found";

StaticGeometry::StaticGeometry(Ogre::SceneManager* owner, const String& name) : Ogre::StaticGeometry(owner, name)
{
}

StaticGeometry::~StaticGeometry() = default;

void StaticGeometry::addEntity(Entity* ent, const Vector3& position, const Quaternion& orientation,
                               const Vector3& scale)
{
    const std::size_t first = mQueuedSubMeshes.size();
    Ogre::StaticGeometry::addEntity(ent, position, orientation, scale);
    MaterialManager& materials = MaterialManager::getSingleton();
    const String& defaultName = materials.getDefaultMaterial()->getName();
    for (std::size_t i = first; i < mQueuedSubMeshes.size(); ++i)
    {
        QueuedSubMesh* queued = mQueuedSubMeshes[i];
        // OGRE 1.12's sub-mesh keeps no name for a material it could not find; the log
        // then names the mesh and the sub-mesh's index.
        const MaterialPtr& own = queued->submesh->getMaterial();
        const bool missing = !own || !materials.resourceExists(own->getName());
        // The entity put OGRE's default in place of the material it could not find.
        if (missing && queued->materialName == defaultName)
        {
            const String wanted = own ? own->getName()
                                      : ent->getMesh()->getName() + "#" + std::to_string(i - first);
            const bool fallback = materials.resourceExists(FALLBACK_MATERIAL);
            if (mReportedMaterials.insert(wanted).second)
            {
                if (fallback)
                    engineLog(ENGINE_LOG_ERROR,
                              "找不到材质:" + wanted + ",将使用默认材质.请检查resource.cfg和材质文件!");
                else
                    engineLog(ENGINE_LOG_ERROR, "找不到材质:" + wanted + ",也没有" + FALLBACK_MATERIAL + ",将使用" +
                                                    defaultName);
            }
            if (fallback)
                queued->materialName = FALLBACK_MATERIAL;
        }
        mQueuedMeshes.push_back({ent->getMesh()->getName(), queued->materialName, position});
    }
}

void StaticGeometry::reset()
{
    Ogre::StaticGeometry::reset();
    mQueuedMeshes.clear();
    mReportedMaterials.clear();
}
} // namespace Ext
} // namespace Ogre
