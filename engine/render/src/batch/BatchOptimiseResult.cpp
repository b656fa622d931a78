#include "engine/render/batch/BatchOptimiseResult.h"

#include "engine/render/batch/MergedAtlas.h"
#include "engine/render/mesh/VertexBoneAssignments.h"

#include <OgreMaterialManager.h>
#include <OgreTextureManager.h>
#include <OgreVertexIndexData.h>

namespace Ogre
{
void BatchOptimiseResult::GeometryResult::release()
{
    if (ownsIndexData)
    {
        delete indexData;
        indexData = nullptr;
        ownsIndexData = false;
    }
    if (ownsVertexData)
    {
        delete vertexData;
        vertexData = nullptr;
        ownsVertexData = false;
    }
    if (ownsMaterial)
    {
        if (material)
            MaterialManager::getSingleton().remove(material->getHandle());
        material.reset();
        ownsMaterial = false;
    }
    if (ownsBoneAssignments)
    {
        delete boneAssignments;
        boneAssignments = nullptr;
        ownsBoneAssignments = false;
    }
    if (mergedTexture)
    {
        if (const TexturePtr& texture = mergedTexture->getTexture())
            TextureManager::getSingleton().remove(texture->getHandle());
        mergedTexture.reset();
    }
}

BatchOptimiseResult::~BatchOptimiseResult()
{
    releaseAll();
}

void BatchOptimiseResult::releaseAll()
{
    for (GeometryResult& g : geometries)
        g.release();
    geometries.clear();
}
} // namespace Ogre
