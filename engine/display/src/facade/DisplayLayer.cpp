#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/mainrole/MainRoleWrapper.h"

#include "engine/animation/uianim/UIAnimationArchive.h"
#include "engine/animation/uianim/XMLAnimationSerializer.h"
#include "engine/collision/ICollisionSystem.h"
#include "engine/combined/ICombineEffectSystem.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/baseroot/BaseRoot.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/camera/CameraController2D.h"
#include "engine/display/camera/CameraWrapper.h"
#include "engine/display/camera/ModelViewMainCameraController.h"
#include "engine/display/facade/DeviceCapabilityReport.h"
#include "engine/display/operator/Scene2DOperator.h"
#include "engine/display/operator/Scene3DOperator.h"
#include "engine/display/facade/ProcessMonitor.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/wrapper/AutomationManagerWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupResourceManagerWrapper.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/settings/IDisplaySetting.h"
#include "engine/display/rtt/RTTWrapper.h"
#include "engine/render/root/Root.h"
#include "tessel/string/StringUtil.h"

#include <OgreCamera.h>
#include <OgreManualObject.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreVector.h>
#include <OgreViewport.h>

namespace Ogre
{
namespace
{
DisplayLayer* s_displayLayer = nullptr;

IDecalSystem* decalSystem()
{
    ICollisionSystem* collision = ICollisionSystem::getSingletonPtr();
    return collision ? collision->getDecalSystem() : nullptr;
}
} // namespace

ICollisionWorld* mainCollisionWorld()
{
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    return layer ? layer->getCollisionWorld() : nullptr;
}

DisplayLayer::DisplayLayer()
    : mModelViewManagerWrapper(new ModelViewManagerWrapper), mAutomationManagerWrapper(new AutomationManagerWrapper()),
      mRTTWrapper(new RTTWrapper), mMainRoleWrapper(new MainRoleWrapper)
{
    s_displayLayer = this;
    // The display selection of this manager follows the main camera.
    mModelViewManagerWrapper->getModelViewManager()->setMainManager(true);
}

DisplayLayer::~DisplayLayer()
{
    // The camera leaves its view before the characters go; characters stop their skill
    // groups as they go. Transports give their characters back first.
    mAutomationManagerWrapper.reset();
    mRTTWrapper->destroyAll();
    mCameraWrapper.reset();
    mMainRoleWrapper.reset();
    mModelViewManagerWrapper.reset();
    mGroupStates.reset();
    if (s_displayLayer == this)
        s_displayLayer = nullptr;
}

IRTTWrapper* DisplayLayer::getRTTWrapper() { return mRTTWrapper.get(); }

DisplayLayer* DisplayLayer::getSingletonPtr()
{
    return s_displayLayer;
}

void DisplayLayer::setProcessMonitor(ProcessMonitor* monitor)
{
    mProcessMonitor.reset(monitor);
}

void DisplayLayer::setDisplaySetting(IDisplaySetting* settings)
{
    mDisplaySetting.reset(settings);
}

void DisplayLayer::setCombineEffectGroupResourceManagerWrapper(ICombineEffectGroupResourceManagerWrapper* groups)
{
    mGroupStates.reset(groups);
}

void DisplayLayer::setCameraWrapper(CameraWrapper* camera)
{
    mCameraWrapper.reset(camera);
}

IAutomationManagerWrapper* DisplayLayer::getAutomationManagerWrapper()
{
    return mAutomationManagerWrapper.get();
}

ICameraWrapper* DisplayLayer::getCameraWrapper()
{
    return mCameraWrapper.get();
}

ICombineEffectGroupResourceManagerWrapper* DisplayLayer::getCombineEffectGroupResourceManagerWrapper()
{
    return mGroupStates.get();
}

bool DisplayLayer::postInitialise(int flags)
{
    mFlags = flags;
    Renderer* renderer = Renderer::getSingletonPtr();
    if (renderer)
        renderer->postInitialise(flags);
    if (ICombineEffectSystem* combined = ICombineEffectSystem::getSingletonPtr())
        combined->setDisplayLayer(this);
    if (ICollisionSystem* collision = ICollisionSystem::getSingletonPtr())
    {
        mCollisionWorld = collision->createWorld("MainWorld");
        if (IDecalSystem* decals = collision->getDecalSystem())
            decals->setCollisionWorld(mCollisionWorld);
    }
    else
    {
        engineLog(ENGINE_LOG_NORMAL, "[3D] no collision system: picks miss until it is in");
    }
    if ((flags & 0x200) && renderer)
        renderer->loadPostLoadResources();
    if (renderer && !mScene2DOperator)
    {
        RenderWindow* window = renderer->getRenderWindow();
        const Vector2 size = window ? Vector2(Real(window->getWidth()), Real(window->getHeight())) : Vector2::ZERO;
        mScene2DOperator.reset(
            new Scene2DOperator(renderer->getCamera(), renderer->getSceneManager(), mCollisionWorld, size));
        mScene3DOperator.reset(new Scene3DOperator(renderer->getCamera(), mDisplaySetting.get()));
    }
    return true;
}

void DisplayLayer::shutdown()
{
    Renderer* renderer = Renderer::getSingletonPtr();
    if (renderer)
        renderer->setNoSelfInitialise(true);
    if (BaseRoot* base = BaseRoot::getSingletonPtr())
        base->waitForResourceParse();
    if (mRayQuery && renderer && renderer->getSceneManager())
        renderer->getSceneManager()->destroyQuery(mRayQuery);
    mRayQuery = nullptr;
    IDecalSystem* decals = decalSystem();
    if (mCursorDecal && decals)
        decals->destroyDecal(mCursorDecal);
    mCursorDecal = nullptr;
    // The targets' characters, 2D scenes and scene managers go before what they use.
    mRTTWrapper->destroyAll();
    mScene2DOperator.reset();
    mScene3DOperator.reset();
    // Characters go while their scene manager and their skill groups are still there; the
    // camera leaves its view first, after the transports gave their characters back.
    mAutomationManagerWrapper.reset();
    mCameraWrapper.reset();
    mMainRoleWrapper.reset();
    mModelViewManagerWrapper.reset();
    mGroupStates.reset();
    mDisplaySetting.reset();
    mProcessMonitor.reset();
    if (ICollisionSystem* collision = ICollisionSystem::getSingletonPtr())
    {
        if (mCollisionWorld)
            collision->destroyWorld(mCollisionWorld);
        if (decals)
        {
            decals->setSceneManager(nullptr);
            decals->setCollisionWorld(nullptr);
        }
    }
    mCollisionWorld = nullptr;
}

void DisplayLayer::setSceneManager(SceneManager* sceneManager)
{
    Renderer* renderer = Renderer::getSingletonPtr();
    if (mRayQuery && renderer && renderer->getSceneManager())
        renderer->getSceneManager()->destroyQuery(mRayQuery);
    mRayQuery = nullptr;
    if (mModelViewManagerWrapper)
    {
        ModelViewManager* views = mModelViewManagerWrapper->getModelViewManager();
        views->setSceneManager(sceneManager);
        views->setSelectionCamera(renderer ? renderer->getCamera() : nullptr);
    }
    mRTTWrapper->setSceneManager(sceneManager);
    if (!sceneManager)
        return;
    mRayQuery = sceneManager->createRayQuery(Ray(Vector3::ZERO, Vector3::UNIT_Z), 0);
    if (ICollisionSystem* collision = ICollisionSystem::getSingletonPtr())
        collision->setSceneManager(sceneManager);
    loadUIAnimations(sceneManager);
    if (IDecalSystem* decals = decalSystem())
        decals->setSceneManager(sceneManager);
    if (renderer)
        renderer->setSceneManager(sceneManager);
    if (mScene2DOperator)
        mScene2DOperator->setSceneManager(sceneManager);
}

void DisplayLayer::loadUIAnimations(SceneManager* sceneManager)
{
    // The packed archive when there is one, else every XML file.
    BaseResourceGroupManager* groups = BaseResourceGroupManager::getSingletonPtr();
    if (!groups || !sceneManager)
        return;
    if (groups->resourceExists(UIAnimationArchive::FILE_NAME))
    {
        const std::size_t count =
            UIAnimationArchive::load(groups->openResource(UIAnimationArchive::FILE_NAME), sceneManager);
        engineLog(ENGINE_LOG_NORMAL, "[3D] " + std::to_string(count) + " UI animations from " +
                                         UIAnimationArchive::FILE_NAME);
        return;
    }
    XMLAnimationSerializer serializer;
    StringVectorPtr files = groups->findResourceNames("*.uiAnimXml");
    for (const std::string& file : files ? *files : StringVector())
    {
        const std::size_t count = serializer.importAnimations(file, sceneManager);
        engineLog(ENGINE_LOG_NORMAL, "[3D] " + std::to_string(count) + " UI animations from " + file);
    }
}

void DisplayLayer::setCamera(Camera* camera)
{
    if (Renderer* renderer = Renderer::getSingletonPtr())
        renderer->setCamera(camera);
    // The orbit starts once it also has a target.
    if (mCameraWrapper)
        mCameraWrapper->getMainCameraController()->getOrbit()->setCamera(camera);
    if (mModelViewManagerWrapper)
        mModelViewManagerWrapper->getModelViewManager()->setSelectionCamera(camera);
    if (mScene2DOperator)
        mScene2DOperator->setCamera(camera);
    if (mScene3DOperator)
        mScene3DOperator->setCamera(camera);
}

IModelViewManagerWrapper* DisplayLayer::getModelViewManagerWrapper()
{
    return mModelViewManagerWrapper.get();
}

IMainRoleWrapper* DisplayLayer::getMainRoleWrapper()
{
    return mMainRoleWrapper.get();
}

void DisplayLayer::updateModelViews(float seconds)
{
    if (mModelViewManagerWrapper)
        mModelViewManagerWrapper->update(seconds);
}

void DisplayLayer::setRenderWindow(RenderWindow* window)
{
    if (Renderer* renderer = Renderer::getSingletonPtr())
        renderer->setRenderWindow(window);
}

void DisplayLayer::notifyWindowResized(bool resize)
{
    Renderer* renderer = Renderer::getSingletonPtr();
    if (!renderer || !renderer->getRenderWindow())
        return;
    RenderWindow* window = renderer->getRenderWindow();
    if (resize)
        window->windowMovedOrResized();
    // The 2D view loads and places by the window's size: both operators learn the new one.
    if (mScene2DOperator)
        mScene2DOperator->notifyViewportResized(window);
    if (mScene3DOperator)
        mScene3DOperator->notifyViewportResized(window);
}

IRenderer* DisplayLayer::getRenderer()
{
    return Renderer::getSingletonPtr();
}

IDisplaySetting* DisplayLayer::getDisplaySetting()
{
    return mDisplaySetting.get();
}

ISceneOperator* DisplayLayer::getOperator(unsigned index)
{
    if (index == 0)
        return mScene2DOperator.get();
    return index == 1 ? mScene3DOperator.get() : nullptr;
}

bool pickWorldPoint(int screenX, int screenY, Vector4& out, float maxDistance, bool& onWater)
{
    onWater = false;
    out = Vector4(0, 0, 0, -1);
    Renderer* renderer = Renderer::getSingletonPtr();
    Camera* camera = renderer ? renderer->getCamera() : nullptr;
    RenderWindow* window = renderer ? renderer->getRenderWindow() : nullptr;
    if (!camera || !camera->getViewport() || !window || !window->getWidth() || !window->getHeight())
        return false;
    ICollisionWorld* world = mainCollisionWorld();
    if (!world)
        return false;
    const Ray ray = camera->getCameraToViewportRay(static_cast<Real>(screenX) / window->getWidth(),
                                                   static_cast<Real>(screenY) / window->getHeight());
    float distance = 0.0f;
    if (!world->rayQuery(ray, maxDistance, distance, 0xFFFFFFFFu))
        return false;
    const Vector3 hit = ray.getPoint(distance);
    out = Vector4(hit.x, hit.y, hit.z, distance);
    return true;
}

bool DisplayLayer::showDecal(int type, float size, int screenX, int screenY)
{
    static const char* const materials[] = {"Decal1", "Decal2", "Decal3"};
    if (type < 0 || type > 2)
        return false;
    IDecalSystem* decals = decalSystem();
    if (!decals || !decals->getSceneManager())
        return false; // no collision system: no decal
    SceneManager* scene = decals->getSceneManager();
    if (!mCursorDecal)
    {
        mDecalNode = scene->getRootSceneNode()->createChildSceneNode(Vector3::ZERO, Quaternion::IDENTITY);
        mCursorDecal = decals->createDecal(1, "DecalCursor");
        if (!mCursorDecal)
            return false;
        if (MovableObject* movable = mCursorDecal->getMovableObject())
            mDecalNode->attachObject(movable);
        mCursorDecal->setVisible(false);
        mCursorDecal->setProjectionHeight(2.0f);
        mWaterPlane = scene->createManualObject("DecalWaterPlane");
        mWaterPlane->begin("BaseWhiteNoLighting", RenderOperation::OT_TRIANGLE_LIST);
        mWaterPlane->position(-0.5f, 0, 0.5f);
        mWaterPlane->textureCoord(0, 0);
        mWaterPlane->position(0.5f, 0, 0.5f);
        mWaterPlane->textureCoord(1, 0);
        mWaterPlane->position(-0.5f, 0, -0.5f);
        mWaterPlane->textureCoord(0, 1);
        mWaterPlane->position(0.5f, 0, -0.5f);
        mWaterPlane->textureCoord(1, 1);
        mWaterPlane->quad(0, 1, 3, 2);
        mWaterPlane->end();
        mWaterPlane->setRenderQueueGroup(56);
        mDecalNode->createChildSceneNode(Vector3(0, 0.1f, 0))->attachObject(mWaterPlane);
    }
    Vector4 point;
    bool onWater = false;
    if (!pickWorldPoint(screenX, screenY, point, 300.0f, onWater))
        return false;
    mDecalNode->setPosition(point.x, point.y, point.z);
    mCursorDecal->setSize(2 * size, 2 * size);
    mCursorDecal->setMaterialName(materials[type]);
    mCursorDecal->setVisible(true);
    mWaterPlane->setVisible(false);
    return true;
}

void DisplayLayer::hideDecal()
{
    if (mCursorDecal)
        mCursorDecal->setVisible(false);
    if (mWaterPlane)
        mWaterPlane->setVisible(false);
}

RayHit DisplayLayer::castRay(const Ray& ray, float maxDistance)
{
    RayHit result;
    float distance = 0.0f;
    if (mCollisionWorld && mCollisionWorld->rayQuery(ray, maxDistance, distance, 0xFFFFFFBFu))
    {
        result.hit = true;
        result.distance = distance;
    }
    return result;
}

Viewport* DisplayLayer::getViewport()
{
    Renderer* renderer = Renderer::getSingletonPtr();
    return renderer ? renderer->getViewport() : nullptr;
}

Camera* DisplayLayer::getCamera()
{
    Renderer* renderer = Renderer::getSingletonPtr();
    return renderer ? renderer->getCamera() : nullptr;
}

int DisplayLayer::getDeviceCapabilityReport(std::string& text)
{
    return Ogre::getDeviceCapabilityReport(currentDeviceCapabilities(), text);
}

Overlay* DisplayLayer::getMainOverlay()
{
    Renderer* renderer = Renderer::getSingletonPtr();
    return renderer ? renderer->getMainOverlay() : nullptr;
}

bool DisplayLayer::executeCommand(const Tessel::WString& command, Tessel::WString* result)
{
    const std::string text = Tessel::StringUtil::utf16ToGbk(command.str());
    const std::size_t blank = text.find(' ');
    const std::string name = text.substr(0, blank);
    const std::string value = blank == std::string::npos ? std::string() : text.substr(blank + 1);
    Ext::Root* root = Ext::Root::getEngineSingletonPtr();
    std::string reply;
    bool accepted = false;
    if (root)
        accepted = root->sendPluginMessage(name, value, result ? &reply : nullptr);
    else if (result)
        reply = "没有任何插件接受消息：" + name + value;
    if (result)
        *result = Tessel::WString(Tessel::StringUtil::gbkToUtf16(reply));
    return accepted;
}
} // namespace Ogre
