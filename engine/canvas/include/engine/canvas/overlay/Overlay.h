#pragma once
#include "engine/canvas/overlay/OverlayElement.h"

namespace Ogre
{
class Canvas;
class OverlayCanvasRenderer;
class Viewport;

// The root element of one tree: owns the canvas (showing the unit square over the
// whole viewport) and its renderer, and ties the tree to a viewport.
class Overlay : public OverlayElement
{
    OGRE_DECLARE_CLASS(Overlay)

public:
    explicit Overlay(const TOgreName& name);
    ~Overlay() override;

    void buildSprites() override { mSpritesBuilt = true; }
    void destroySprites() override { mSpritesBuilt = false; }
    void updateGeometry() override {}
    void _update() override;
    void show() override;
    void hide() override;

    // Attaches the renderer to the viewport's target while the overlay is visible; the
    // previous viewport's target is left.
    void setViewport(Viewport* viewport);
    Viewport* getViewport() const { return mViewport; }
    std::int32_t getViewportWidth() const;
    std::int32_t getViewportHeight() const;
    bool isViewportChanged() const { return mViewportChanged; }
    Canvas* getCanvas() const { return mCanvas; }
    OverlayCanvasRenderer* getRenderer() const { return mRenderer; }

private:
    Viewport* mViewport = nullptr;
    bool mViewportChanged = true;
    std::int32_t mViewportWidth = 0;
    std::int32_t mViewportHeight = 0;
    Canvas* mCanvas;
    OverlayCanvasRenderer* mRenderer;
};
} // namespace Ogre
