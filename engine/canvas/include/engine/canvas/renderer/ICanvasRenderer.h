#pragma once
#include "engine/core/memory/AllocatedObject.h"

#include <OgrePrerequisites.h>

#include <cstdint>
#include <set>

namespace Ogre
{
class ICanvas;
struct SpriteVertexGroup;

// Draws one canvas: from the render queue of the scene managers of its cameras and
// viewports, and after its render targets update.
class ICanvasRenderer : public Ext::GeneralAllocatedObject
{
public:
    using CameraSet = std::set<Camera*>;
    using ViewportSet = std::set<Viewport*>;
    using RenderTargetSet = std::set<RenderTarget*>;

    virtual ~ICanvasRenderer() = default;

    virtual ICanvas* getCanvas() const = 0;
    virtual void addCamera(Camera* camera) = 0;
    virtual void removeCamera(Camera* camera) = 0;
    virtual void removeAllCameras() = 0;
    virtual const CameraSet& getCameras() const = 0;
    virtual void addViewport(Viewport* viewport) = 0;
    virtual void removeViewport(Viewport* viewport) = 0;
    virtual void removeAllViewports() = 0;
    virtual const ViewportSet& getViewports() const = 0;
    virtual void addRenderTarget(RenderTarget* target) = 0;
    virtual void removeRenderTarget(RenderTarget* target) = 0;
    virtual void removeAllRenderTargets() = 0;
    virtual const RenderTargetSet& getRenderTargets() const = 0;
    // The queue group before whose objects the canvas draws; hook-off stops drawing from
    // the render queue (render targets still draw).
    virtual void setRenderQueueGroup(std::uint8_t group, bool hookOff) = 0;
    virtual void prepareRenderState(bool force) = 0;
    virtual void invalidateRenderState() = 0;
    // Batches one group, its vertices transformed by the matrix.
    virtual void addVertexGroup(const Matrix4& transform, const SpriteVertexGroup& group) = 0;
    // Draws and clears every batch.
    virtual void flush() = 0;
    virtual void renderIfAttached(Viewport* viewport) = 0;
    virtual void renderCanvas(Viewport* viewport) = 0;
    // Sets the group's texture, polygon mode, blending and depth check; draws nothing.
    virtual void applyGroupState(const SpriteVertexGroup& group, bool enabled) = 0;
    // Draws one group on its own with a material pass made current, the transform as
    // world matrix and the canvas's camera.
    virtual void renderGroupWithPass(const Matrix4& transform, const SpriteVertexGroup& group, Pass* pass) = 0;
    virtual void setLinearFiltering(bool linear) = 0;
    virtual bool getLinearFiltering() const = 0;
};
} // namespace Ogre
