#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/scene2d/renderer/SpriteRenderQueue.h"

#include <OgreCommon.h>
#include <OgrePrerequisites.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class Coordinate2D;
class ILayer;
class Scene2DCanvasRenderer;

// A viewport background: a texture drawn one texel a pixel, centred on the camera.
struct BackGroundTextureInfo
{
    TOgreName textureName;
    MaterialPtr material;
    ManualObject* object = nullptr;
    // Pixels; (0, 0) covers the whole view.
    Vector2 size = Vector2::ZERO;
};

// Where a background lands: the quad as fractions of the view (-0.5 to 0.5 around the
// centre) and its texture coordinates.
struct BackgroundPlacement
{
    Vector2 quadMin;
    Vector2 quadMax;
    Vector2 uvMin;
    Vector2 uvMax;
};

// The effects the scene canvas renderer draws with: ground shadows of the 3D objects, the
// see-through of characters behind sprites (stencil), the clipping of layers by their
// masks and the viewport backgrounds.
class CanvasGeneralEffect
{
public:
    // The stencil setting in the order (comparison, reference, mask, fail, depth fail,
    // pass, two-sided, write mask).
    struct Stencil
    {
        CompareFunction comparison;
        std::uint32_t reference;
        std::uint32_t mask;
        StencilOperation fail;
        StencilOperation depthFail;
        StencilOperation pass;
        bool twoSided;
        std::uint32_t writeMask;
    };

    static const char* const SHADOW_MATERIAL;     // "PlaneShadow"
    static const char* const BACKGROUND_MATERIAL; // "ViewportBackground"
    static const char* const SHADOW_SCHEME;       // "shadow_shader"
    // Only entities of these type flags cast ground shadows.
    static const std::uint32_t SHADOW_TYPE_FLAGS = 0x800014;
    // In the colour-ID pass these objects need all objects hit-testable.
    static const std::uint32_t UNPICKED_TYPE_FLAGS = 0x1C00;

    explicit CanvasGeneralEffect(Scene2DCanvasRenderer& renderer);
    virtual ~CanvasGeneralEffect();
    CanvasGeneralEffect(const CanvasGeneralEffect&) = delete;
    CanvasGeneralEffect& operator=(const CanvasGeneralEffect&) = delete;

    void setCoordinate(Coordinate2D* coordinate) { mCoordinate = coordinate; }
    Coordinate2D* getCoordinate() const { return mCoordinate; }
    // Backgrounds belong to the manager that made them: a new manager drops them.
    void setSceneManager(SceneManager* manager);
    SceneManager* getSceneManager() const { return mSceneManager; }
    void setViewport(Viewport* viewport) { mViewport = viewport; }
    void setShadowsOn(bool on) { mShadowsOn = on; }
    bool getShadowsOn() const { return mShadowsOn; }
    void setSeeThroughOn(bool on) { mSeeThroughOn = on; }
    bool getSeeThroughOn() const { return mSeeThroughOn; }
    void setAllObjectsHitTestable(bool on) { mAllObjectsHitTestable = on; }
    bool getAllObjectsHitTestable() const { return mAllObjectsHitTestable; }

    // Without a scene manager nothing is added, with a log line.
    void addBackground(const TOgreName& texture, const Vector2& size);
    void removeBackground(const TOgreName& texture);
    const std::vector<BackGroundTextureInfo>& getBackgrounds() const { return mBackgrounds; }
    // Clears the stencil and draws the backgrounds, the first added last (on top).
    void drawBackgrounds();
    // A background of the size in a viewport of that many pixels.
    static BackgroundPlacement placeBackground(const Vector2& viewportPixels, const Vector2& size);

    // The objects' renderables into the list: ground shadows first (not when closing),
    // then one entry per pass of each renderable's technique.
    virtual void addObjects(const SpriteRenderQueue::ObjectList& objects, bool closing,
                            SpriteRenderQueue::DrawList& list);
    void beginRun();
    virtual void drawEntry(const SpriteRender& entry);
    void endRun();
    bool isInRun() const { return mInRun; }
    // Draws the canvas batches (twice with see-through) and leaves them to be cleared.
    virtual void flushBatches();

    void clipToMask(ILayer& layer);
    void removeClip(ILayer& layer);

    void setStencil(bool enabled, const Stencil& stencil);

protected:
    Scene2DCanvasRenderer& mRenderer;
    SceneManager* mSceneManager = nullptr;
    Viewport* mViewport = nullptr;
    bool mShadowsOn = false;
    bool mSeeThroughOn = false;

private:
    void destroyBackgrounds();
    // The layer's mask into the stencil, then the stencil setting for what follows.
    void drawMask(ILayer& layer, const Stencil& writing, bool checkAfter, const Stencil& after);
    void renderWithPass(Pass* pass, Renderable* renderable);
    void setTagging(bool on);

    bool mTagging = false;
    Coordinate2D* mCoordinate = nullptr;
    MaterialPtr mShadowMaterial;
    bool mInRun = false;
    bool mShadowRun = false;
    bool mAllObjectsHitTestable = true;
    std::vector<BackGroundTextureInfo> mBackgrounds;
};
} // namespace Ogre
