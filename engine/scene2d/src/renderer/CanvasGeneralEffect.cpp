#include "engine/scene2d/renderer/CanvasGeneralEffect.h"
#include "engine/render/material/MaterialManagerSettings.h"

#include "ShadowRenderQueueListener.h"
#include "SolidRenderQueueListener.h"
#include "engine/canvas/renderer/IColourIDHitTestState.h"
#include "engine/core/log/EngineLog.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/navigator/IScene2DNavigator.h"
#include "engine/scene2d/renderer/Scene2DCanvasRenderer.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreMaterial.h>
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreNode.h>
#include <OgrePass.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>

#include <atomic>

namespace Ogre
{
const char* const CanvasGeneralEffect::SHADOW_MATERIAL = "PlaneShadow";
const char* const CanvasGeneralEffect::BACKGROUND_MATERIAL = "ViewportBackground";
const char* const CanvasGeneralEffect::SHADOW_SCHEME = "shadow_shader";

namespace
{
std::atomic<std::uint32_t> backgroundCounter{0};

RenderSystem* activeRenderSystem()
{
    return Root::getSingletonPtr() ? Root::getSingleton().getRenderSystem() : nullptr;
}

MaterialPtr loadMaterial(const char* name)
{
    MaterialManager* materials = MaterialManager::getSingletonPtr();
    MaterialPtr material = materials ? materials->getByName(name) : MaterialPtr();
    if (!material)
    {
        engineLog(ENGINE_LOG_CRITICAL, std::string("[2D] material \"") + name + "\" not found");
        return material;
    }
    material->load();
    return material;
}

std::int32_t depthKey(const Coordinate2D* coordinate, const MovableObject& object)
{
    if (!coordinate || !object.getParentNode())
        return 0;
    const Vector3& position = object.getParentNode()->_getDerivedPosition();
    return static_cast<std::int32_t>(coordinate->worldToPixel(Vector2(position.x, position.z)).y);
}

// Every object's renderables through the listener, the queue's own listener put back after.
template <typename Accept>
void queueObjects(SceneManager& manager, const SpriteRenderQueue::ObjectList& objects, SolidRenderQueueListener& listener,
                  const Coordinate2D* coordinate, Accept accept)
{
    RenderQueue* queue = manager.getRenderQueue();
    RenderQueue::RenderableListener* previous = queue->getRenderableListener();
    queue->setRenderableListener(&listener);
    for (MovableObject* object : objects)
    {
        if (!object->isVisible() || !accept(*object))
            continue;
        listener.setKey(depthKey(coordinate, *object));
        object->_updateRenderQueue(queue);
    }
    queue->setRenderableListener(previous);
}
} // namespace

CanvasGeneralEffect::CanvasGeneralEffect(Scene2DCanvasRenderer& renderer) : mRenderer(renderer)
{
    mShadowMaterial = loadMaterial(SHADOW_MATERIAL);
}

CanvasGeneralEffect::~CanvasGeneralEffect()
{
    // The shadow material stays loaded: the renderers of other scenes share it.
    destroyBackgrounds();
}

void CanvasGeneralEffect::setSceneManager(SceneManager* manager)
{
    if (manager == mSceneManager)
        return;
    destroyBackgrounds();
    mSceneManager = manager;
}

void CanvasGeneralEffect::destroyBackgrounds()
{
    for (BackGroundTextureInfo& background : mBackgrounds)
    {
        if (mSceneManager && background.object)
            mSceneManager->destroyManualObject(background.object);
        if (background.material && MaterialManager::getSingletonPtr())
            MaterialManager::getSingleton().remove(background.material);
    }
    mBackgrounds.clear();
}

void CanvasGeneralEffect::addBackground(const TOgreName& texture, const Vector2& size)
{
    if (!mSceneManager)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] background \"" + texture.toString() + "\" without a scene manager: not added");
        return;
    }
    MaterialPtr base = MaterialManager::getSingleton().getByName(BACKGROUND_MATERIAL);
    if (!base)
    {
        engineLog(ENGINE_LOG_ERROR, std::string("[2D] material \"") + BACKGROUND_MATERIAL + "\" not found: background \"" +
                                        texture.toString() + "\" not added");
        return;
    }
    const std::uint32_t number = backgroundCounter++;
    const std::string objectName = "BackGroundObject" + std::to_string(number);
    MaterialPtr material = base->clone("BackGroundObject_Material" + std::to_string(number));
    Pass* pass = material->getTechnique(0)->getPass(0);
    if (pass->getNumTextureUnitStates() == 0)
        Ext::MaterialManagerSettings::createTextureUnit(*pass);
    pass->getTextureUnitState(0)->setTextureName(texture.toString(), TEX_TYPE_2D);
    material->load();

    ManualObject* object = mSceneManager->createManualObject(objectName);
    object->setDynamic(true);
    object->begin(material->getName(), RenderOperation::OT_TRIANGLE_LIST, material->getGroup());
    const float corners[4][4] = {{-1, 1, 0, 0}, {1, 1, 1, 0}, {-1, -1, 0, 1}, {1, -1, 1, 1}};
    for (const auto& corner : corners)
    {
        object->position(corner[0], corner[1], 0);
        object->textureCoord(corner[2], corner[3]);
    }
    object->triangle(0, 2, 1);
    object->triangle(2, 3, 1);
    object->end();

    BackGroundTextureInfo info;
    info.textureName = texture;
    info.material = material;
    info.object = object;
    info.size = size;
    mBackgrounds.push_back(info);
}

void CanvasGeneralEffect::removeBackground(const TOgreName& texture)
{
    for (auto it = mBackgrounds.begin(); it != mBackgrounds.end(); ++it)
    {
        if (it->textureName != texture)
            continue;
        if (mSceneManager && it->object)
            mSceneManager->destroyManualObject(it->object);
        if (it->material)
            MaterialManager::getSingleton().remove(it->material);
        mBackgrounds.erase(it);
        return;
    }
}

BackgroundPlacement CanvasGeneralEffect::placeBackground(const Vector2& viewportPixels, const Vector2& size)
{
    BackgroundPlacement placement{Vector2(-0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(1, 1)};
    if (size == Vector2::ZERO)
        return placement;
    for (int axis = 0; axis < 2; ++axis)
    {
        const Real view = viewportPixels[axis];
        const Real extent = size[axis];
        if (extent <= 0)
            continue;
        if (view <= extent)
        {
            const Real crop = (1 - view / extent) / 2;
            placement.uvMin[axis] = crop;
            placement.uvMax[axis] = 1 - crop;
        }
        else
        {
            placement.quadMin[axis] = -extent / view / 2;
            placement.quadMax[axis] = extent / view / 2;
        }
    }
    return placement;
}

void CanvasGeneralEffect::drawBackgrounds()
{
    RenderSystem* system = activeRenderSystem();
    if (!system)
        return;
    system->clearFrameBuffer(FBT_STENCIL, ColourValue::Black, 1.0f, 0);
    if (mBackgrounds.empty() || IColourIDHitTestState::isModeActive())
        return;
    ILayerManager* layers = mRenderer.getLayerManager();
    IScene2D* scene = layers ? layers->getScene() : nullptr;
    IScene2DNavigator* navigator = scene ? scene->getNavigator() : nullptr;
    if (!navigator || !mCoordinate || !mSceneManager || !mViewport)
        return;
    const Vector2 centre = mCoordinate->worldToPixel(navigator->getPosition() + navigator->getOffset());
    const Vector2 view = navigator->getViewSize();
    const Vector2 viewport(Real(mViewport->getActualWidth()), Real(mViewport->getActualHeight()));
    for (auto it = mBackgrounds.rbegin(); it != mBackgrounds.rend(); ++it)
    {
        const BackgroundPlacement place = placeBackground(viewport, it->size);
        // Pixels grow upwards: the top edge takes the smaller v.
        const Vector2 pixels[4] = {
            Vector2(centre.x + place.quadMin.x * view.x, centre.y + place.quadMax.y * view.y),
            Vector2(centre.x + place.quadMax.x * view.x, centre.y + place.quadMax.y * view.y),
            Vector2(centre.x + place.quadMin.x * view.x, centre.y + place.quadMin.y * view.y),
            Vector2(centre.x + place.quadMax.x * view.x, centre.y + place.quadMin.y * view.y)};
        const Vector2 uvs[4] = {Vector2(place.uvMin.x, place.uvMin.y), Vector2(place.uvMax.x, place.uvMin.y),
                                Vector2(place.uvMin.x, place.uvMax.y), Vector2(place.uvMax.x, place.uvMax.y)};
        it->object->beginUpdate(0);
        for (int i = 0; i < 4; ++i)
        {
            const Vector2 world = mCoordinate->pixelToWorld(pixels[i]);
            it->object->position(world.x, 0, world.y);
            it->object->textureCoord(uvs[i]);
        }
        it->object->triangle(0, 2, 1);
        it->object->triangle(2, 3, 1);
        it->object->end();
        Pass* pass = it->material->getTechnique(0)->getPass(0);
        mSceneManager->_injectRenderWithPass(pass, it->object->getSection(0), false);
    }
}

void CanvasGeneralEffect::addObjects(const SpriteRenderQueue::ObjectList& objects, bool closing,
                                     SpriteRenderQueue::DrawList& list)
{
    if (!mSceneManager || objects.empty())
        return;
    const bool colourID = IColourIDHitTestState::isModeActive();
    if (!closing && mShadowsOn && !colourID && mShadowMaterial)
    {
        MaterialManager& materials = MaterialManager::getSingleton();
        const String scheme = materials.getActiveScheme();
        materials.setActiveScheme(SHADOW_SCHEME);
        ShadowRenderQueueListener shadows(list, mShadowMaterial);
        queueObjects(*mSceneManager, objects, shadows, mCoordinate, [](const MovableObject& object) {
            return dynamic_cast<const Entity*>(&object) && (object.getTypeFlags() & SHADOW_TYPE_FLAGS);
        });
        materials.setActiveScheme(scheme);
    }
    SolidRenderQueueListener solid(list);
    const bool allPicked = mAllObjectsHitTestable;
    queueObjects(*mSceneManager, objects, solid, mCoordinate, [colourID, allPicked](const MovableObject& object) {
        return !colourID || allPicked || !(object.getTypeFlags() & UNPICKED_TYPE_FLAGS);
    });
}

void CanvasGeneralEffect::setStencil(bool enabled, const Stencil& stencil)
{
    RenderSystem* system = activeRenderSystem();
    if (!system)
        return;
    system->setStencilCheckEnabled(enabled);
    // OGRE takes the write mask as the fourth argument.
    system->setStencilBufferParams(stencil.comparison, stencil.reference, stencil.mask, stencil.writeMask, stencil.fail,
                                   stencil.depthFail, stencil.pass, stencil.twoSided);
}

void CanvasGeneralEffect::setTagging(bool on)
{
    if (on == mTagging)
        return;
    mTagging = on;
    if (on)
        setStencil(true, {CMPF_ALWAYS_PASS, 1, 1, SOP_KEEP, SOP_KEEP, SOP_REPLACE, false, 1});
    else
        setStencil(false, {CMPF_ALWAYS_PASS, 1, 1, SOP_KEEP, SOP_KEEP, SOP_KEEP, false, 1});
}

void CanvasGeneralEffect::beginRun()
{
    mInRun = true;
    mShadowRun = false;
}

void CanvasGeneralEffect::renderWithPass(Pass* pass, Renderable* renderable)
{
    if (!mSceneManager || !pass || !renderable)
        return;
    mSceneManager->_injectRenderWithPass(pass, renderable, false);
}

void CanvasGeneralEffect::drawEntry(const SpriteRender& entry)
{
    if (entry.shadow)
    {
        // Overlapping shadows darken each pixel once.
        if (!mShadowRun && mShadowsOn)
            setStencil(true, {CMPF_NOT_EQUAL, 8, 8, SOP_KEEP, SOP_KEEP, SOP_REPLACE, false, 8});
        mShadowRun = true;
    }
    else if (mShadowRun)
    {
        mShadowRun = false;
        if (!mSeeThroughOn)
            setStencil(false, {CMPF_ALWAYS_PASS, 0, 0, SOP_KEEP, SOP_KEEP, SOP_KEEP, false, 0xFFFFFFFF});
    }
    if (!IColourIDHitTestState::isModeActive() && mSeeThroughOn && mInRun && !entry.shadow)
        setTagging(!entry.transparent);
    renderWithPass(entry.pass, entry.renderable);
}

void CanvasGeneralEffect::endRun()
{
    if (mSeeThroughOn && mTagging)
        setTagging(false);
    if (mShadowRun)
    {
        mShadowRun = false;
        setStencil(false, {CMPF_ALWAYS_PASS, 0, 0, SOP_KEEP, SOP_KEEP, SOP_KEEP, false, 0xFFFFFFFF});
    }
    mInRun = false;
}

void CanvasGeneralEffect::flushBatches()
{
    if (mSeeThroughOn)
        setStencil(true, {CMPF_NOT_EQUAL, 1, 1, SOP_KEEP, SOP_KEEP, SOP_KEEP, false, 0});
    mRenderer.drawBatches();
    if (mSeeThroughOn)
    {
        // Where a character was tagged the sprite is drawn faint over it.
        setStencil(true, {CMPF_EQUAL, 1, 1, SOP_KEEP, SOP_KEEP, SOP_KEEP, false, 0});
        mRenderer.drawBatches(0.6f);
        setStencil(false, {CMPF_ALWAYS_PASS, 0, 0, SOP_KEEP, SOP_KEEP, SOP_KEEP, false, 0});
    }
}

void CanvasGeneralEffect::drawMask(ILayer& layer, const Stencil& writing, bool checkAfter, const Stencil& after)
{
    Renderable* renderable = nullptr;
    Pass* pass = nullptr;
    if (!layer.hasMask() || !layer.getMaskGeometry(renderable, pass) || !mSceneManager)
        return;
    setStencil(true, writing);
    mSceneManager->_injectRenderWithPass(pass, renderable, false);
    setStencil(checkAfter, after);
}

void CanvasGeneralEffect::clipToMask(ILayer& layer)
{
    drawMask(layer, {CMPF_ALWAYS_PASS, 4, 4, SOP_KEEP, SOP_KEEP, SOP_REPLACE, false, 4}, true,
             {CMPF_EQUAL, 4, 4, SOP_KEEP, SOP_KEEP, SOP_KEEP, false, 4});
}

void CanvasGeneralEffect::removeClip(ILayer& layer)
{
    const Stencil clearing{CMPF_ALWAYS_PASS, 0, 4, SOP_KEEP, SOP_KEEP, SOP_REPLACE, false, 4};
    drawMask(layer, clearing, false, clearing);
}
} // namespace Ogre
