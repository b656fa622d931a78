#include "engine/sceneobjects/RuntimeMesh.h"

#include <OgreEntity.h>
#include <OgreMaterial.h>
#include <OgreMesh.h>
#include <OgreSubEntity.h>

namespace Ogre
{
RuntimeMesh::RuntimeMesh(Entity* entity)
{
    if (!entity)
        return;
    mName = entity->getName();
    mMesh = entity->getMesh();
    // Sub-entities carry no names of their own: the mesh's sub-mesh name table gives them.
    std::vector<std::string> names(entity->getNumSubEntities());
    if (mMesh)
        for (const auto& entry : mMesh->getSubMeshNameMap())
            if (entry.second < names.size())
                names[entry.second] = entry.first;
    for (std::size_t i = 0; i < entity->getNumSubEntities(); ++i)
        mSubEntities.push_back({names[i], entity->getSubEntity(i)->getMaterial()});
}
} // namespace Ogre
