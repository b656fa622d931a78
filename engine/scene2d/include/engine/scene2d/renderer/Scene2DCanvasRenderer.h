#pragma once
#include "engine/canvas/renderer/DefaultCanvasRenderer.h"
#include "engine/scene2d/renderer/SpriteRenderQueue.h"

#include <cstdint>
#include <memory>

namespace Ogre
{
class CanvasGeneralEffect;
class Coordinate2D;
class ILayer;
class ILayerManager;
class PostEffectMarkRttEffect;

// Draws a scene's layers in order; on the object layer the 3D objects, taken out of the
// scene manager's queue, are merged with the sprites by screen depth, so a character
// stands in front of or behind a house depending on where it stands.
class Scene2DCanvasRenderer : public DefaultCanvasRenderer
{
public:
    enum PassKind : std::int32_t
    {
        PASS_LAYER = 0,
        PASS_OBJECT_LAYER = 1,
        PASS_CLOSING = 2,
    };
    enum EffectFlag : std::uint32_t
    {
        EFFECT_SHADOWS = 1,
        EFFECT_SEE_THROUGH = 2,
    };

    explicit Scene2DCanvasRenderer(ILayerManager* layers);
    ~Scene2DCanvasRenderer() override;

    // The sprite queue leaves the old manager for the new one; both effects get it.
    void setSceneManager(SceneManager* manager);
    SceneManager* getSceneManager() const { return mSceneManager; }
    void setCoordinate(Coordinate2D* coordinate);

    void setEffectFlag(bool on, std::uint32_t flag);
    std::uint32_t getEffectFlags() const { return mEffectFlags; }
    void setSpritesHitTestable(bool on) { mSpritesHitTestable = on; }
    bool isSpritesHitTestable() const { return mSpritesHitTestable; }
    void setAllObjectsHitTestable(bool on);
    bool isAllObjectsHitTestable() const;

    // The normal pass: backgrounds, then every visible layer, then the closing pass.
    void renderLayers(Viewport* viewport);
    // The post-effect silhouette pass; nothing while there is no post-effect system.
    void renderSilhouettePass(Viewport* viewport);
    // Draws the current canvas for the viewport by the pass kind.
    void renderCanvas(Viewport* viewport) override;
    // Called by the render queue for the canvas's group: the normal pass.
    void renderIfAttached(Viewport* viewport) override;
    // Draws the collected batches through the effect, then clears them.
    void flush() override;
    // Fills the sprite queue's draw list for the pass kind and sorts it.
    void fillDrawList(Viewport* viewport);

    SpriteRenderQueue& getSpriteQueue() { return *mQueue; }
    CanvasGeneralEffect& getShadowEffect() { return *mShadowEffect; }
    PostEffectMarkRttEffect& getSilhouetteEffect() { return *mSilhouetteEffect; }
    ILayerManager* getLayerManager() const { return mLayers; }
    PassKind getPassKind() const { return mPassKind; }
    void setPassKind(PassKind kind) { mPassKind = kind; }
    // Makes a layer's canvas the one drawn next.
    void setCurrentLayerCanvas(ICanvas* canvas) { setCurrentCanvas(canvas); }
    // Restores the viewport camera's view and projection for 3D drawing.
    void setup3D(Viewport* viewport);
    void drawBatches(float alphaFactor = 1.0f) { DefaultCanvasRenderer::drawBatches(alphaFactor); }

private:
    bool isOwnViewport(Viewport* viewport) const;
    void drawMerged(Viewport* viewport);
    void addSprites(ICanvas* canvas, Viewport* viewport, SpriteRenderQueue::DrawList& list);

    std::unique_ptr<SpriteRenderQueue> mQueue;
    ILayerManager* mLayers;
    SceneManager* mSceneManager = nullptr;
    PassKind mPassKind = PASS_LAYER;
    bool mMergeOff = false;
    std::unique_ptr<CanvasGeneralEffect> mShadowEffect;
    std::uint32_t mEffectFlags = 0;
    bool mSpritesHitTestable = true;
    std::unique_ptr<PostEffectMarkRttEffect> mSilhouetteEffect;
    bool mInSilhouettePass = false;
};
} // namespace Ogre
