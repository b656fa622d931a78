#pragma once
#include "engine/canvas/renderer/CanvasPrimitive.h"
#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/canvas/sprite/SpriteVertex.h"
#include "engine/render/target/RenderTargetListener.h"

#include <OgreBlendMode.h>
#include <OgreCommon.h>
#include <OgreHardwareIndexBuffer.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreRenderOperation.h>
#include <OgreRenderQueueListener.h>

#include <memory>
#include <vector>

namespace Ogre
{
class Sampler;

// The canvas renderer: collects the canvas's visible sprites, orders them by z order
// (highest first), merges consecutive groups of one render state into batches and
// draws each batch from one dynamic vertex buffer refilled per draw. State goes to
// OGRE's fixed-function path of the active render system.
class DefaultCanvasRenderer : public ICanvasRenderer, public RenderQueueListener,
                              public Ext::RenderTargetListener
{
public:
    // Capacities in vertices and indices; the buffers grow for a group larger than them.
    DefaultCanvasRenderer(ICanvas* canvas, std::uint16_t vertexCapacity, std::uint32_t indexCapacity);
    // Detaches from every scene manager and render target first.
    ~DefaultCanvasRenderer() override;

    ICanvas* getCanvas() const override { return mCanvas; }
    void addCamera(Camera* camera) override;
    void removeCamera(Camera* camera) override;
    void removeAllCameras() override;
    const CameraSet& getCameras() const override { return mCameras; }
    void addViewport(Viewport* viewport) override;
    void removeViewport(Viewport* viewport) override;
    void removeAllViewports() override;
    const ViewportSet& getViewports() const override { return mViewports; }
    void addRenderTarget(RenderTarget* target) override;
    void removeRenderTarget(RenderTarget* target) override;
    void removeAllRenderTargets() override;
    const RenderTargetSet& getRenderTargets() const override { return mRenderTargets; }
    void setRenderQueueGroup(std::uint8_t group, bool hookOff) override;
    std::uint8_t getRenderQueueGroup() const { return mQueueGroup; }
    bool isHookOff() const { return mHookOff; }
    void prepareRenderState(bool force) override;
    void invalidateRenderState() override { mStateDirty = true; }
    void addVertexGroup(const Matrix4& transform, const SpriteVertexGroup& group) override;
    void flush() override;
    void renderIfAttached(Viewport* viewport) override;
    void renderCanvas(Viewport* viewport) override;
    void applyGroupState(const SpriteVertexGroup& group, bool enabled) override;
    void renderGroupWithPass(const Matrix4& transform, const SpriteVertexGroup& group, Pass* pass) override;
    void setLinearFiltering(bool linear) override { mLinearFiltering = linear; }
    bool getLinearFiltering() const override { return mLinearFiltering; }

    // The scene managers on which the renderer listens to the render queue.
    const std::set<SceneManager*>& getSceneManagers() const { return mSceneManagers; }
    std::uint32_t getVertexCapacity() const { return mVertexCapacity; }
    std::uint32_t getIndexCapacity() const { return mIndexCapacity; }
    bool isVertexBufferLocked() const { return mVertexWrite != nullptr; }
    bool isIndexBufferLocked() const { return mIndexWrite != nullptr; }
    const HardwareVertexBufferSharedPtr& getVertexBuffer() const { return mVertexBuffer; }

    // Render-queue hook: an empty invocation of the renderer's group draws.
    void renderQueueStarted(uint8 queueGroupId, const String& invocation, bool& skipThisInvocation) override;
    // After a listened target updates: its first viewport.
    void postRenderTargetUpdate(const RenderTargetEvent& evt) override;
    // The target goes away: forgotten without touching its listeners.
    void renderTargetDestroyed(const RenderTargetEvent& evt) override;

protected:
    // Subclasses draw from a layer pass of the scene manager; nothing here.
    virtual void renderLayerPass(Viewport* viewport);
    virtual void createBuffers();
    virtual void destroyBuffers();
    virtual void clearBatches();
    virtual void applyTextureUnitState();
    virtual void restoreCamera(Camera* camera);
    virtual CanvasPrimitive& findBatch(const SpriteVertexGroup& group);
    // Writes the group's vertices, transformed, at the destination.
    virtual void transformVertices(const Matrix4& transform, const SpriteVertexGroup& group, SpriteVertex* destination);

    RenderSystem* renderSystem() const { return mRenderSystem; }
    // A renderer drawing several canvases (the layers of a scene) switches between them.
    void setCurrentCanvas(ICanvas* canvas)
    {
        mCanvas = canvas;
        mStateDirty = true;
    }
    // Draws every collected batch, keeping them; alpha scaled by the factor (1: as is).
    void drawBatches(float alphaFactor = 1.0f);
    bool hasBatches() const { return !mPlainBatches.empty() || !mTexturedBatches.empty(); }
    // Sprites keep ARGB; the buffer holds OGRE's byte-ordered colour (R, G, B, A in
    // memory), which every render system reads.
    static std::uint32_t toBufferColour(std::uint32_t argb)
    {
        return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
    }

private:
    void attachSceneManager(SceneManager* manager);
    // Unregisters from the manager unless an attached camera or viewport still needs it.
    void releaseSceneManager(SceneManager* manager);
    bool isSceneManagerNeeded(SceneManager* manager) const;
    // Replaces the buffers by ones of at least the given capacities.
    void growBuffers(std::uint32_t vertices, std::uint32_t indices);
    void lockVertices();
    void lockIndices();
    void unlockBuffers();
    void drawBatch(const CanvasPrimitive& batch);
    // World, view and projection through the fixed-function parameters.
    void setMatrices(const Matrix4& world, TrackVertexColourType tracking = TVC_NONE);
    void setSurfaceColour(const ColourValue& emissive);
    void setBlending(int source, int dest);
    void applySampler(const TexturePtr& texture);
    ColourValue pickColour(const ISprite* owner) const;

    CameraSet mCameras;
    ViewportSet mViewports;
    RenderTargetSet mRenderTargets;
    std::set<SceneManager*> mSceneManagers;
    std::vector<CanvasPrimitive> mPlainBatches;
    std::vector<CanvasPrimitive> mTexturedBatches;
    RenderOperation mRenderOp;
    HardwareVertexBufferSharedPtr mVertexBuffer;
    HardwareIndexBufferSharedPtr mIndexBuffer;
    SpriteVertex* mVertexWrite = nullptr;
    std::uint32_t mVerticesUsed = 0;
    std::uint32_t mVertexCapacity;
    std::uint16_t* mIndexWrite = nullptr;
    std::uint32_t mIndicesUsed = 0;
    std::uint32_t mIndexCapacity;
    std::uint8_t mQueueGroup = 100;
    bool mHookOff = false;
    ICanvas* mCanvas;
    LayerBlendModeEx mColourBlend;
    LayerBlendModeEx mAlphaBlend;
    bool mStateDirty = true;
    bool mLinearFiltering = false;
    RenderSystem* mRenderSystem = nullptr;
    std::shared_ptr<Sampler> mSampler;
};
} // namespace Ogre
