#include "engine/render/batch/BatchEntity.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/mesh/VertexBoneAssignments.h"
#include "engine/render/pick/SelectorBinding.h"

#include <OgreCamera.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreNode.h>
#include <OgreRenderQueue.h>
#include <OgreRoot.h>
#include <OgreSubEntity.h>
#include <OgreVertexIndexData.h>

namespace Ogre
{
namespace Ext
{
// One geometry result drawn for the entity.
class BatchEntity::BatchRenderable : public Renderable
{
public:
    BatchRenderable(BatchEntity& entity, BatchOptimiseResult::GeometryResult& geometry)
        : mEntity(entity), mGeometry(geometry), mSelector(geometry.owner)
    {
        // Picking reads the part's selector where it reads a sub-entity's.
        Ext::setSelector(getUserObjectBindings(), geometry.owner);
        const VertexBoneAssignments* bones = geometry.boneAssignments;
        if (bones && !bones->mBlendIndexToBoneIndexMap.empty() && geometry.vertexData &&
            geometry.vertexData->vertexDeclaration->findElementBySemantic(VES_BLEND_INDICES))
        {
            // Positions (and normals) are written every frame into a copy of the buffers,
            // made by the render system (the result may have been built in system memory).
            mBlended.reset(geometry.vertexData->clone(true, HardwareBufferManager::getSingletonPtr()));
        }
    }

    const MaterialPtr& getMaterial() const override { return mGeometry.material; }

    void getRenderOperation(RenderOperation& op) override
    {
        op.operationType = static_cast<RenderOperation::OperationType>(mGeometry.operationType);
        op.useIndexes = mGeometry.indexData != nullptr;
        op.indexData = mGeometry.indexData;
        op.vertexData = mBlended ? mBlended.get() : mGeometry.vertexData;
        op.srcRenderable = this;
    }

    void getWorldTransforms(Matrix4* xform) const override { *xform = mEntity._getParentNodeFullTransform(); }

    Real getSquaredViewDepth(const Camera* camera) const override
    {
        const Node* node = mEntity.getParentNode();
        return node ? node->getSquaredViewDepth(camera) : 0;
    }

    const LightList& getLights() const override { return mEntity.queryLights(); }

    bool getCastsShadows() const override { return mEntity.getCastShadows(); }

    // Blends the copy over the entity's current bone matrices (software skinning).
    void blend()
    {
        if (!mBlended || !mEntity.mBoneMatrices || mEntity.mNumBoneMatrices == 0)
            return;
        const std::vector<unsigned short>& map = mGeometry.boneAssignments->mBlendIndexToBoneIndexMap;
        mMatrices.resize(map.size());
        for (std::size_t i = 0; i < map.size(); ++i)
            mMatrices[i] = map[i] < mEntity.mNumBoneMatrices ? &mEntity.mBoneMatrices[map[i]] : &Affine3::IDENTITY;
        const bool normals = mGeometry.vertexData->vertexDeclaration->findElementBySemantic(VES_NORMAL) != nullptr;
        Mesh::softwareVertexBlend(mGeometry.vertexData, mBlended.get(), mMatrices.data(), mMatrices.size(), normals);
    }

    void setSelector(const void* selector)
    {
        mSelector = selector;
        Ext::setSelector(getUserObjectBindings(), selector);
    }
    const void* getSelector() const { return mSelector; }

private:
    BatchEntity& mEntity;
    BatchOptimiseResult::GeometryResult& mGeometry;
    const void* mSelector;
    std::unique_ptr<VertexData> mBlended;
    std::vector<const Affine3*> mMatrices;
};

BatchEntity::BatchEntity(const String& name, const MeshPtr& mesh) : Entity(name, mesh)
{
    _notifyCreator(Root::getSingleton().getMovableObjectFactory("Entity"));
}

BatchEntity::~BatchEntity()
{
    mRenderables.clear();
    mResult.reset();
}

BatchEntity* BatchEntity::of(MovableObject* object)
{
    return dynamic_cast<BatchEntity*>(object);
}

Renderable* BatchEntity::getBatchRenderable(std::size_t index) const
{
    return index < mRenderables.size() ? mRenderables[index].get() : nullptr;
}

void BatchEntity::setBatchOptimiseResult(const BatchOptimiseResultPtr& result)
{
    clearBatchOptimiseResult();
    if (!result)
        return;
    engineLog(1, "Entity[" + getName() + "]Mesh[" + (mMesh ? mMesh->getName() : String()) +
                                      "]setBatchOptimiseResult");
    if (!result->isUploaded())
        result->upload();
    mResult = result;
    mSubEntityVisibility.clear();
    for (SubEntity* sub : mSubEntityList)
    {
        mSubEntityVisibility.push_back(sub->isVisible());
        sub->setVisible(false);
    }
    for (BatchOptimiseResult::GeometryResult& geometry : mResult->geometries)
        mRenderables.emplace_back(new BatchRenderable(*this, geometry));
}

void BatchEntity::clearBatchOptimiseResult()
{
    if (!mResult)
        return;
    mRenderables.clear();
    for (std::size_t i = 0; i < mSubEntityList.size() && i < mSubEntityVisibility.size(); ++i)
        mSubEntityList[i]->setVisible(mSubEntityVisibility[i]);
    mSubEntityVisibility.clear();
    mResult.reset();
}

void BatchEntity::_updateRenderQueue(RenderQueue* queue)
{
    // OGRE's step animates the skeleton and queues what hangs on the bones; the hidden
    // sub-entities queue nothing.
    Entity::_updateRenderQueue(queue);
    if (mRenderables.empty() || !isVisible())
        return;
    for (const auto& renderable : mRenderables)
    {
        renderable->blend();
        if (mRenderQueuePrioritySet)
            queue->addRenderable(renderable.get(), mRenderQueueID, mRenderQueuePriority);
        else if (mRenderQueueIDSet)
            queue->addRenderable(renderable.get(), mRenderQueueID);
        else
            queue->addRenderable(renderable.get());
    }
}

void BatchEntity::visitRenderables(Renderable::Visitor* visitor, bool debugRenderables)
{
    if (mRenderables.empty())
    {
        Entity::visitRenderables(visitor, debugRenderables);
        return;
    }
    for (const auto& renderable : mRenderables)
        visitor->visit(renderable.get(), 0, false);
}
} // namespace Ext
} // namespace Ogre
