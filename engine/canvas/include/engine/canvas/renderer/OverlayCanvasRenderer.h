#pragma once
#include "engine/canvas/renderer/DefaultCanvasRenderer.h"

namespace Ogre
{
class Overlay;

// The renderer of an overlay's canvas: brings the overlay up to date before it draws,
// and places vertices by the transform's scale and translation only, plus the render
// system's texel offsets over the overlay's viewport.
class OverlayCanvasRenderer : public DefaultCanvasRenderer
{
public:
    OverlayCanvasRenderer(ICanvas* canvas, Overlay* overlay);

    Overlay* getOverlay() const { return mOverlay; }
    void setOverlay(Overlay* overlay) { mOverlay = overlay; }
    void renderCanvas(Viewport* viewport) override;

protected:
    void transformVertices(const Matrix4& transform, const SpriteVertexGroup& group,
                           SpriteVertex* destination) override;

private:
    Overlay* mOverlay;
};
} // namespace Ogre
