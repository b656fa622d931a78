#pragma once
#include "engine/canvas/renderer/ICanvasRenderer.h"

namespace Ogre
{
// The renderer of a scene that must not draw at all: every operation does nothing.
class NullCanvasRenderer : public ICanvasRenderer
{
public:
    ICanvas* getCanvas() const override { return nullptr; }
    void addCamera(Camera*) override {}
    void removeCamera(Camera*) override {}
    void removeAllCameras() override {}
    const CameraSet& getCameras() const override { return mCameras; }
    void addViewport(Viewport*) override {}
    void removeViewport(Viewport*) override {}
    void removeAllViewports() override {}
    const ViewportSet& getViewports() const override { return mViewports; }
    void addRenderTarget(RenderTarget*) override {}
    void removeRenderTarget(RenderTarget*) override {}
    void removeAllRenderTargets() override {}
    const RenderTargetSet& getRenderTargets() const override { return mRenderTargets; }
    void setRenderQueueGroup(std::uint8_t, bool) override {}
    void prepareRenderState(bool) override {}
    void invalidateRenderState() override {}
    void addVertexGroup(const Matrix4&, const SpriteVertexGroup&) override {}
    void flush() override {}
    void renderIfAttached(Viewport*) override {}
    void renderCanvas(Viewport*) override {}
    void applyGroupState(const SpriteVertexGroup&, bool) override {}
    void renderGroupWithPass(const Matrix4&, const SpriteVertexGroup&, Pass*) override {}
    void setLinearFiltering(bool) override {}
    bool getLinearFiltering() const override { return false; }

private:
    CameraSet mCameras;
    ViewportSet mViewports;
    RenderTargetSet mRenderTargets;
};
} // namespace Ogre
