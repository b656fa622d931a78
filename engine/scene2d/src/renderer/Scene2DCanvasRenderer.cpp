#include "engine/scene2d/renderer/Scene2DCanvasRenderer.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/renderer/IColourIDHitTestState.h"
#include "engine/canvas/sprite/ISprite.h"
#include "engine/canvas/sprite/Sprite.h"
#include "engine/core/log/EngineLog.h"
#include "engine/environment/IPostEffectSystem.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/renderer/CanvasGeneralEffect.h"
#include "engine/scene2d/renderer/PostEffectMarkRttEffect.h"

#include <OgreCamera.h>
#include <OgreRenderSystem.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

namespace Ogre
{
Scene2DCanvasRenderer::Scene2DCanvasRenderer(ILayerManager* layers)
    : DefaultCanvasRenderer(nullptr, std::uint16_t(-1), 0xFFFF), mQueue(new SpriteRenderQueue()), mLayers(layers),
      mShadowEffect(new CanvasGeneralEffect(*this)), mSilhouetteEffect(new PostEffectMarkRttEffect(*this))
{
}

Scene2DCanvasRenderer::~Scene2DCanvasRenderer()
{
    mSilhouetteEffect.reset();
    mShadowEffect.reset();
    mQueue.reset();
}

void Scene2DCanvasRenderer::setSceneManager(SceneManager* manager)
{
    mSceneManager = manager;
    mQueue->setSceneManager(manager);
    mShadowEffect->setSceneManager(manager);
    mSilhouetteEffect->setSceneManager(manager);
}

void Scene2DCanvasRenderer::setCoordinate(Coordinate2D* coordinate)
{
    mShadowEffect->setCoordinate(coordinate);
    mSilhouetteEffect->setCoordinate(coordinate);
}

void Scene2DCanvasRenderer::setEffectFlag(bool on, std::uint32_t flag)
{
    if (((mEffectFlags & flag) != 0) == on)
        return;
    if (on)
        mEffectFlags |= flag;
    else
        mEffectFlags &= ~flag;
    mShadowEffect->setShadowsOn((mEffectFlags & EFFECT_SHADOWS) != 0);
    mShadowEffect->setSeeThroughOn((mEffectFlags & EFFECT_SEE_THROUGH) != 0);
    mSilhouetteEffect->setShadowsOn(false);
    mSilhouetteEffect->setSeeThroughOn((mEffectFlags & EFFECT_SEE_THROUGH) != 0);
}

void Scene2DCanvasRenderer::setAllObjectsHitTestable(bool on)
{
    mShadowEffect->setAllObjectsHitTestable(on);
}

bool Scene2DCanvasRenderer::isAllObjectsHitTestable() const
{
    return mShadowEffect->getAllObjectsHitTestable();
}

void Scene2DCanvasRenderer::renderIfAttached(Viewport* viewport)
{
    renderLayers(viewport);
}

void Scene2DCanvasRenderer::renderLayers(Viewport* viewport)
{
    mShadowEffect->setViewport(viewport);
    mShadowEffect->drawBackgrounds();
    const bool colourID = IColourIDHitTestState::isModeActive();
    if (mLayers)
    {
        ILayer* objectLayer = mLayers->getObjectLayer();
        for (ILayer* layer : mLayers->getLayers())
        {
            mPassKind = PASS_LAYER;
            if (!layer->isVisible() || !layer->getCanvas())
                continue;
            if (mLayers->isLayerMerged(layer) && !colourID)
                continue;
            setCurrentCanvas(layer->getCanvas());
            if (layer == objectLayer)
                mPassKind = PASS_OBJECT_LAYER;
            mShadowEffect->clipToMask(*layer);
            renderCanvas(viewport);
            mShadowEffect->removeClip(*layer);
        }
    }
    mPassKind = PASS_CLOSING;
    renderCanvas(viewport);
    if (RenderSystem* system = renderSystem())
        system->setStencilCheckEnabled(false);
}

void Scene2DCanvasRenderer::renderSilhouettePass(Viewport*)
{
    // The silhouette is drawn into the post-effect system's tag target: none, nothing.
    if (!IPostEffectSystem::getSingletonPtr())
        return;
    engineLog(ENGINE_LOG_CRITICAL, "[2D] the post-effect silhouette pass of the scene is not drawn");
}

bool Scene2DCanvasRenderer::isOwnViewport(Viewport* viewport) const
{
    if (getViewports().count(viewport))
        return true;
    Camera* camera = viewport->getCamera();
    SceneManager* manager = camera ? camera->getSceneManager() : nullptr;
    return manager && manager->getFindVisibleObjects() && getCameras().count(camera);
}

void Scene2DCanvasRenderer::renderCanvas(Viewport* viewport)
{
    if (!viewport)
        return;
    if (isOwnViewport(viewport))
    {
        if (mQueue->getSceneManager())
            drawMerged(viewport);
        else
            DefaultCanvasRenderer::renderCanvas(viewport);
        return;
    }
    Camera* camera = viewport->getCamera();
    const bool sameManager = camera && mQueue->getSceneManager() &&
                             camera->getSceneManager() == static_cast<SceneManager*>(mQueue->getSceneManager());
    if (sameManager && (mPassKind == PASS_OBJECT_LAYER || mPassKind == PASS_CLOSING))
    {
        mMergeOff = true;
        drawMerged(viewport);
        mMergeOff = false;
    }
}

void Scene2DCanvasRenderer::addSprites(ICanvas* canvas, Viewport* viewport, SpriteRenderQueue::DrawList& list)
{
    if (!canvas)
        return;
    ICanvas::SpriteList sprites;
    canvas->findVisibleSprites(sprites, viewport ? viewport->getVisibilityMask() : 0xFFFFFFFF);
    for (ISprite* sprite : sprites)
    {
        SpriteRender entry;
        entry.sprite = sprite;
        entry.key = sprite->getZOrder();
        list.push_back(entry);
    }
}

void Scene2DCanvasRenderer::fillDrawList(Viewport* viewport)
{
    SpriteRenderQueue::DrawList& list = mQueue->getDrawList();
    list.clear();
    const bool colourID = IColourIDHitTestState::isModeActive();
    switch (mPassKind)
    {
    case PASS_OBJECT_LAYER:
        mShadowEffect->addObjects(mQueue->getObjects(), false, list);
        // The object layer's own sprites stand among the characters as well.
        if (!mMergeOff && (mSpritesHitTestable || !colourID))
            addSprites(getCanvas(), viewport, list);
        if (!colourID && !mMergeOff && mLayers)
        {
            for (ILayer* layer : mLayers->getLayers())
                if (mLayers->isLayerMerged(layer) && layer->isVisible() && layer != mLayers->getObjectLayer())
                    addSprites(layer->getCanvas(), viewport, list);
        }
        break;
    case PASS_CLOSING:
        mShadowEffect->addObjects(mQueue->getLateObjects(), true, list);
        break;
    case PASS_LAYER:
        if (mSpritesHitTestable || !colourID)
            addSprites(getCanvas(), viewport, list);
        break;
    }
    Camera* camera = nullptr;
    if (mSceneManager && mSceneManager->getCurrentViewport())
        camera = mSceneManager->getCurrentViewport()->getCamera();
    SpriteRenderQueue::sort(list, camera);
}

void Scene2DCanvasRenderer::setup3D(Viewport* viewport)
{
    if (viewport && viewport->getCamera())
        restoreCamera(viewport->getCamera());
}

void Scene2DCanvasRenderer::drawMerged(Viewport* viewport)
{
    fillDrawList(viewport);
    enum Run
    {
        RUN_NONE,
        RUN_3D,
        RUN_SPRITES
    } run = RUN_NONE;
    for (const SpriteRender& entry : mQueue->getDrawList())
    {
        if (!entry.is3D())
        {
            if (run == RUN_3D)
                mShadowEffect->endRun();
            if (run != RUN_SPRITES)
                prepareRenderState(true);
            prepareRenderState(false);
            if (Sprite* sprite = Sprite::castFrom(entry.sprite))
                sprite->render();
            run = RUN_SPRITES;
            continue;
        }
        if (run == RUN_SPRITES)
            flush();
        if (run != RUN_3D)
        {
            setup3D(viewport);
            mShadowEffect->beginRun();
        }
        mShadowEffect->drawEntry(entry);
        run = RUN_3D;
    }
    if (run == RUN_3D)
        mShadowEffect->endRun();
    else if (run == RUN_SPRITES)
    {
        flush();
        setup3D(viewport);
    }
}

void Scene2DCanvasRenderer::flush()
{
    if (!hasBatches())
        return;
    if (mInSilhouettePass)
        mSilhouetteEffect->flushBatches();
    else
        mShadowEffect->flushBatches();
    clearBatches();
}
} // namespace Ogre
