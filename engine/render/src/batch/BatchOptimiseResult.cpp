#include "engine/render/batch/BatchOptimiseResult.h"

#include "engine/render/batch/MergedAtlas.h"
#include "engine/render/mesh/MeshLoading.h"
#include "engine/render/mesh/VertexBoneAssignments.h"

#include "engine/core/log/EngineLog.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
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

namespace
{
HardwareVertexBufferSharedPtr copyToRenderSystem(const HardwareVertexBufferSharedPtr& from)
{
    HardwareVertexBufferSharedPtr to = HardwareBufferManager::getSingleton().createVertexBuffer(
        from->getVertexSize(), from->getNumVertices(), HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    // Through a lock: a render system's buffer copy may assume its own kind of source.
    to->writeData(0, from->getSizeInBytes(), from->lock(HardwareBuffer::HBL_READ_ONLY), true);
    from->unlock();
    return to;
}

HardwareIndexBufferSharedPtr copyToRenderSystem(const HardwareIndexBufferSharedPtr& from)
{
    HardwareIndexBufferSharedPtr to = HardwareBufferManager::getSingleton().createIndexBuffer(
        from->getType(), from->getNumIndexes(), HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    to->writeData(0, from->getSizeInBytes(), from->lock(HardwareBuffer::HBL_READ_ONLY), true);
    from->unlock();
    return to;
}

void pointAtAtlas(Material& material, const String& atlas)
{
    const unsigned short distortion = MaterialManager::getSingleton()._getSchemeIndex("DistortionAndGlow");
    for (Technique* technique : material.getTechniques())
    {
        if (technique->_getSchemeIndex() == distortion)
            continue;
        for (Pass* pass : technique->getPasses())
            if (pass->getNumTextureUnitStates() > 0 && pass->getTextureUnitState(0)->getTextureCoordSet() == 0)
                pass->getTextureUnitState(0)->setTextureName(atlas, TEX_TYPE_2D);
    }
}
} // namespace

bool BatchOptimiseResult::upload()
{
    if (mUploaded)
        return false;
    mUploaded = true;
    for (GeometryResult& g : geometries)
    {
        if (g.ownsVertexData)
            for (const auto& binding : g.vertexData->vertexBufferBinding->getBindings())
                g.vertexData->vertexBufferBinding->setBinding(binding.first, copyToRenderSystem(binding.second));
        if (g.ownsIndexData && g.indexData->indexBuffer)
            g.indexData->indexBuffer = copyToRenderSystem(g.indexData->indexBuffer);
        if (g.mergedTexture && !g.mergedTexture->getTexture())
            g.mergedTexture->setTexture(TextureManager::getSingleton().loadImage(
                g.mergedTexture->getName(), ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                g.mergedTexture->getImage(), TEX_TYPE_2D, 0));
        if (g.material && !g.cloneName.empty())
        {
            g.material = g.material->clone(g.cloneName);
            g.ownsMaterial = true;
            if (g.mergedTexture)
                pointAtAtlas(*g.material, g.mergedTexture->getName());
        }
        if (g.material)
            g.material->load();
        // Only the batch's own copy: a shared material is converted with its meshes.
        if (g.material && g.ownsMaterial && g.vertexData)
            Ext::MeshLoading::convertForShaders(g.material, *g.vertexData);
    }
    return true;
}

void BatchOptimiseResult::releaseAll()
{
    for (GeometryResult& g : geometries)
        g.release();
    geometries.clear();
}
} // namespace Ogre
