#include "engine/canvas/renderer/OverlayCanvasRenderer.h"

#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/sprite/SpriteVertexGroup.h"

#include <OgreRenderSystem.h>

namespace Ogre
{
OverlayCanvasRenderer::OverlayCanvasRenderer(ICanvas* canvas, Overlay* overlay)
    : DefaultCanvasRenderer(canvas, 65535, 65535), mOverlay(overlay)
{
}

void OverlayCanvasRenderer::renderCanvas(Viewport* viewport)
{
    if (mOverlay)
        mOverlay->_update();
    DefaultCanvasRenderer::renderCanvas(viewport);
}

void OverlayCanvasRenderer::transformVertices(const Matrix4& m, const SpriteVertexGroup& group,
                                              SpriteVertex* destination)
{
    float h = 0, v = 0;
    const float width = mOverlay ? static_cast<float>(mOverlay->getViewportWidth()) : 0.0f;
    const float height = mOverlay ? static_cast<float>(mOverlay->getViewportHeight()) : 0.0f;
    if (RenderSystem* rs = renderSystem())
    {
        if (width > 0)
            h = rs->getHorizontalTexelOffset() / width;
        if (height > 0)
            v = rs->getVerticalTexelOffset() / height;
    }
    const float x0 = m[0][3] + h, y0 = m[1][3] - v, z0 = m[2][3];
    for (const SpriteVertex& vertex : group.vertices)
    {
        *destination = vertex;
        destination->colour = toBufferColour(vertex.colour);
        destination->x = x0 + m[0][0] * vertex.x;
        destination->y = y0 + m[1][1] * vertex.y;
        destination->z = z0 + m[2][2] * vertex.z;
        ++destination;
    }
}
} // namespace Ogre
