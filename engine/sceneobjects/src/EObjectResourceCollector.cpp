#include "engine/sceneobjects/EObjectResourceCollector.h"

#include "engine/sceneobjects/EEntityObject.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSkeleton.h>
#include <OgreSubEntity.h>

namespace Ogre
{
bool EObjectResourceCollector::visit(EObject* object, int)
{
    EEntityObject* entityObject = EEntityObject::castFrom(object);
    Entity* entity = entityObject ? entityObject->getEntity() : nullptr;
    if (!entity)
        return true;
    mResult.meshes.push_back(std::make_shared<RuntimeMesh>(entity));
    for (std::size_t i = 0; i < entity->getNumSubEntities(); ++i)
        if (const MaterialPtr& material = entity->getSubEntity(i)->getMaterial())
            mResult.materials.emplace(material.get(), material);
    const MeshPtr& mesh = entity->getMesh();
    if (mesh && mesh->hasSkeleton() && mesh->getSkeleton())
        mResult.skeletons.emplace(TOgreName(mesh->getSkeletonName()), mesh->getSkeleton());
    return true;
}

void EObjectResourceCollector::collect(const std::string& owner, EObject* root,
                                       ObjectResourceCollection& result)
{
    if (!root)
        return;
    result.trees.emplace_back(owner, root);
    EObjectResourceCollector collector(result);
    root->accept(&collector);
}
} // namespace Ogre
