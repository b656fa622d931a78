#pragma once
// An entity that can draw a batching result in place of its own sub-entities.
#include "engine/render/batch/BatchOptimiseResult.h"

#include <OgreEntity.h>

#include <memory>
#include <vector>

namespace Ogre
{
namespace Ext
{
// OGRE's entity keeps its members to itself: the batched entity derives from it (made
// on OGRE's "Entity" factory, so its type flags stay the entity mask) and, while it
// holds a result, queues one renderable per geometry result instead of its sub-entities.
// Skinned results are blended in software over the entity's bone matrices.
class BatchEntity : public Ogre::Entity
{
public:
    // Main thread: builds the sub-entities and the skeleton instance of the mesh.
    BatchEntity(const String& name, const MeshPtr& mesh);
    ~BatchEntity() override;

    // Uploads the result when not yet done, hides the sub-entities and draws the result.
    void setBatchOptimiseResult(const BatchOptimiseResultPtr& result);
    // Back to the sub-entities (visibility as before the result came); releases the result.
    void clearBatchOptimiseResult();
    const BatchOptimiseResultPtr& getBatchOptimiseResult() const { return mResult; }
    std::size_t getNumBatchRenderables() const { return mRenderables.size(); }
    Renderable* getBatchRenderable(std::size_t index) const;

    void _updateRenderQueue(RenderQueue* queue) override;
    void visitRenderables(Renderable::Visitor* visitor, bool debugRenderables = false) override;

    // Engine code sees a batched entity through this test rather than a cast.
    static BatchEntity* of(MovableObject* object);

private:
    class BatchRenderable;
    friend class BatchRenderable;

    std::vector<std::unique_ptr<BatchRenderable>> mRenderables;
    std::vector<bool> mSubEntityVisibility;
    BatchOptimiseResultPtr mResult;
};
} // namespace Ext
} // namespace Ogre
