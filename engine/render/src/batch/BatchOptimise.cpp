#include "engine/render/batch/BatchOptimise.h"

#include "engine/render/batch/OptimiseMaterialBucket.h"
#include "engine/render/mesh/MeshAdditions.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <algorithm>

namespace Ogre
{
BatchOptimise::~BatchOptimise() = default;

BatchOptimiseResult::GeometryResult BatchOptimise::Geometry::asResult() const
{
    BatchOptimiseResult::GeometryResult result;
    result.material = material;
    result.texCoordBounds = texCoordBounds;
    result.vertexData = vertexData;
    result.indexData = indexData;
    result.operationType = operationType;
    result.boneAssignments = boneAssignments;
    result.owner = owner;
    return result;
}

namespace
{
BatchOptimise::Geometry geometryOf(SubMesh& subMesh)
{
    Mesh& mesh = *subMesh.parent;
    const Mesh::SubMeshList& list = mesh.getSubMeshes();
    const std::size_t index = std::size_t(std::find(list.begin(), list.end(), &subMesh) - list.begin());
    Ext::MeshAdditions& additions = Ext::MeshAdditions::of(mesh);
    Ext::MeshAdditions::SubMeshAdditions& own = additions.subMesh(index);
    BatchOptimise::Geometry g;
    g.texCoordBounds = own.mTexCoordBounds;
    g.vertexData = subMesh.useSharedVertices ? mesh.sharedVertexData : subMesh.vertexData;
    g.boneAssignments = subMesh.useSharedVertices ? &additions.mVertexBoneAssignments : &own.mVertexBoneAssignments;
    g.indexData = subMesh.indexData;
    g.operationType = std::uint32_t(subMesh.operationType);
    return g;
}
} // namespace

void BatchOptimise::addSubMesh(SubMesh* subMesh)
{
    Geometry g = geometryOf(*subMesh);
    if (!subMesh->getMaterialName().empty())
        g.material = MaterialManager::getSingleton().getByName(subMesh->getMaterialName(), subMesh->parent->getGroup());
    geometries.push_back(g);
}

void BatchOptimise::addMesh(Mesh* mesh)
{
    for (SubMesh* subMesh : mesh->getSubMeshes())
        addSubMesh(subMesh);
}

void BatchOptimise::addSubEntity(SubEntity* subEntity)
{
    Geometry g = geometryOf(*subEntity->getSubMesh());
    g.material = subEntity->getMaterial();
    g.owner = subEntity->getParent();
    geometries.push_back(g);
}

void BatchOptimise::addEntity(Entity* entity)
{
    for (SubEntity* subEntity : entity->getSubEntities())
        if (subEntity->isVisible())
            addSubEntity(subEntity);
}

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
