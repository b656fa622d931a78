#include "engine/render/staticgeom/StaticGeometry.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/mesh/MeshAdditions.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreSubMesh.h>

#include <algorithm>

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
        const MaterialPtr& own = queued->submesh->getMaterial();
        const bool missing = !own || !materials.resourceExists(own->getName());
        // The entity put OGRE's default in place of the material it could not find.
        if (missing && queued->materialName == defaultName)
        {
            const String wanted = own ? own->getName() : wantedMaterial(*ent->getMesh(), *queued->submesh);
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

String StaticGeometry::wantedMaterial(const Mesh& mesh, const SubMesh& subMesh)
{
    // OGRE 1.12's sub-mesh keeps no name for a material it could not find; the mesh's side
    // record keeps the name its file gave. Without one the mesh and the index stand in.
    const auto& subMeshes = mesh.getSubMeshes();
    const auto found = std::find(subMeshes.begin(), subMeshes.end(), &subMesh);
    const std::size_t index = static_cast<std::size_t>(found - subMeshes.begin());
    std::shared_ptr<MeshAdditions> side = MeshAdditions::find(mesh);
    const MeshAdditions::SubMeshAdditions* record = side ? side->findSubMesh(index) : nullptr;
    if (record && !record->mMaterialName.empty())
        return record->mMaterialName;
    return mesh.getName() + "#" + std::to_string(index);
}

void StaticGeometry::reset()
{
    Ogre::StaticGeometry::reset();
    mQueuedMeshes.clear();
    mReportedMaterials.clear();
}
} // namespace Ext
} // namespace Ogre
