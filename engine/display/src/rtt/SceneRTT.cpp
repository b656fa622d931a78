#include "engine/display/rtt/SceneRTT.h"

#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/operator/Scene2DOperator.h"
#include "engine/display/renderer/EngineSceneManager.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/rtt/SceneRTTListener.h"
#include "engine/scene2d/navigator/IScene2DNavigator.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/system/Scene2DSystem.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreRenderTarget.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <atomic>

namespace Ogre
{
namespace
{
std::atomic<int> liveSceneRTTs{0};

Scene2DOperator* mainMapOperator()
{
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    return layer ? dynamic_cast<Scene2DOperator*>(layer->getOperator(0)) : nullptr;
}

Camera* mainCamera()
{
    Renderer* renderer = Renderer::getSingletonPtr();
    return renderer ? renderer->getCamera() : nullptr;
}

Vector2 windowSize()
{
    Renderer* renderer = Renderer::getSingletonPtr();
    RenderWindow* window = renderer ? renderer->getRenderWindow() : nullptr;
    return window ? Vector2(Real(window->getWidth()), Real(window->getHeight())) : Vector2(1, 1);
}

// The camera's own node carries the placement.
void place(Camera& camera, const Vector3& position, const Quaternion& orientation)
{
    if (SceneNode* node = camera.getParentSceneNode())
    {
        node->setPosition(position);
        node->setOrientation(orientation);
    }
}
} // namespace

int SceneRTT::getLiveCount()
{
    return liveSceneRTTs;
}

SceneRTT::SceneRTT(const TOgreName& name) : RTT(name)
{
    ++liveSceneRTTs;
    setListener(new SceneRTTListener(this));
    if (Root* root = Root::getSingletonPtr())
        if (RenderSystem* system = root->getRenderSystem())
            system->addListener(this);
}

SceneRTT::~SceneRTT()
{
    if (Root* root = Root::getSingletonPtr())
        if (RenderSystem* system = root->getRenderSystem())
            system->removeListener(this);
    RTT::destroy();
    destroyOwnScene();
    --liveSceneRTTs;
}

void SceneRTT::destroyOwnScene()
{
    if (mScene2D)
    {
        if (Scene2DSystem* scenes = Scene2DSystem::getSingletonPtr())
            scenes->destroyScene(mScene2D);
        mScene2D = nullptr;
    }
    if (mOwnSceneManager)
    {
        // The camera lives in the own scene manager: it goes first.
        releaseRenderTarget();
        if (Root* root = Root::getSingletonPtr())
            root->destroySceneManager(mSceneManager);
        mSceneManager = mSavedSceneManager;
        mSavedSceneManager = nullptr;
        mOwnSceneManager = false;
    }
    mMapShown = false;
}

void SceneRTT::update()
{
    if (mAutoUpdate)
    {
        RTT::update();
        return;
    }
    setAutoUpdate(true);
    mOneShotPending = true;
}

void SceneRTT::eventOccurred(const String& eventName, const NameValuePairList*)
{
    if (eventName == "DeviceRestored")
        update();
}

void SceneRTT::followMainMap()
{
    Scene2DOperator* main = mainMapOperator();
    if (!mScene2D || !main || !main->getScene())
        return;
    IScene2DNavigator& navigator = *mScene2D->getNavigator();
    const Vector2 position = main->getScene()->getNavigator()->getCurrentPosition();
    navigator.setTarget(position, nullptr);
    navigator.setPosition(position, nullptr);
    navigator.setViewSize(windowSize(), true);
}

void SceneRTT::followMainView()
{
    Camera* main = mainCamera();
    if (main && mCamera)
        place(*mCamera, main->getDerivedPosition(), main->getDerivedOrientation());
}

void SceneRTT::setScene(const TOgreName& sceneName)
{
    Scene2DOperator* main = mainMapOperator();
    Scene2D* mainScene = main ? main->getScene() : nullptr;
    if (mainScene && sceneName == main->getSceneName())
    {
        if (sceneName != mLastSceneName)
        {
            Scene2DSystem* scenes = Scene2DSystem::getSingletonPtr();
            Root* root = Root::getSingletonPtr();
            if (!scenes || !root)
            {
                engineLog(ENGINE_LOG_ERROR, "[RTT] " + mName.toString() + ": no 2D scene system to show " +
                                                sceneName.toString());
                return;
            }
            if (mScene2D)
            {
                scenes->destroyScene(mScene2D);
                mScene2D = nullptr;
            }
            if (!mOwnSceneManager)
            {
                releaseRenderTarget();
                mSavedSceneManager = mSceneManager;
                mSceneManager = createEngineSceneManager(*root, mName.toString() + "_sceneMgr");
                mOwnSceneManager = true;
            }
            if (!createRenderTarget())
                return;
            mCreated = true;
            mViewport->setVisibilityMask(mViewport->getVisibilityMask() & ~0x200u);
            const TOgreName resource(mainScene->getResource() ? mainScene->getResource()->getName()
                                                              : sceneName.toString());
            try
            {
                mScene2D = scenes->loadScene(resource,
                                             TOgreName("RTTScene2D_" + std::to_string(std::uintptr_t(this))));
                mScene2D->postInitialise(nullptr, mSceneManager, Scene2D::RENDERER_SCENE);
                if (ICanvasRenderer* renderer = mScene2D->getCanvasRenderer())
                    renderer->addCamera(mCamera);
            }
            catch (const Exception& error)
            {
                engineLog(ENGINE_LOG_ERROR, "[RTT] " + mName.toString() + ": cannot show " +
                                                sceneName.toString() + ": " + error.getDescription());
                mScene2D = nullptr;
                return;
            }
        }
        IScene2DNavigator& navigator = *mScene2D->getNavigator();
        navigator.setFlag(IScene2DNavigator::NF_LOAD_LAYERS, true);
        navigator.setFlag(IScene2DNavigator::NF_NO_SMOOTHING, false);
        navigator.setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, false);
        followMainMap();
        mMapShown = true;
    }
    else
    {
        if (mOwnSceneManager)
            destroyOwnScene();
        if (!createRenderTarget())
            return;
        mCreated = true;
        mViewport->setVisibilityMask(mViewport->getVisibilityMask() & ~0x200u);
        mMapShown = false;
    }
    if (Camera* camera = mainCamera())
    {
        switch (camera->getProjectionType())
        {
        case PT_ORTHOGRAPHIC:
            mCamera->setProjectionType(PT_ORTHOGRAPHIC);
            mCamera->setNearClipDistance(camera->getNearClipDistance());
            mCamera->setFarClipDistance(camera->getFarClipDistance());
            mCamera->setAspectRatio(camera->getAspectRatio());
            mCamera->setOrthoWindow(camera->getOrthoWindowWidth(), camera->getOrthoWindowHeight());
            followMainView();
            break;
        case PT_PERSPECTIVE:
            mCamera->setProjectionType(PT_PERSPECTIVE);
            mCamera->setNearClipDistance(camera->getNearClipDistance());
            mCamera->setFarClipDistance(camera->getFarClipDistance());
            mCamera->setFOVy(camera->getFOVy());
            mCamera->setAspectRatio(camera->getAspectRatio());
            followMainView();
            break;
        }
    }
    mLastSceneName = sceneName;
}
} // namespace Ogre
