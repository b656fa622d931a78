#include "engine/display/smallmap/SmallMap.h"

#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/renderer/EngineSceneManager.h"
#include "engine/render/ddsgl/GLTextureUpload.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/navigator/IScene2DNavigator.h"
#include "engine/scene2d/resource/TransformInfo.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/system/Scene2DSystem.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

namespace Ogre
{
const char* const SmallMap::TEXTURE_NAME = "SmallMap_RTT";
const char* const SmallMap::CAMERA_NAME = "SmallMap_camera";

namespace
{
Vector2 apply(const Matrix3& m, const Vector2& p)
{
    const Vector3 r = m * Vector3(p.x, p.y, 1);
    return Vector2(r.x, r.y);
}

void logError(const std::string& text)
{
    engineLog(ENGINE_LOG_ERROR, "[SmallMap] " + text);
}
} // namespace

SmallMap::~SmallMap()
{
    if (mCreated || mSceneManager || mViewport)
        destroy();
    mTexture.reset();
}

std::string SmallMap::transformFileName(const std::string& sceneName)
{
    const std::string::size_type dot = sceneName.rfind('.');
    return (dot == std::string::npos ? sceneName : sceneName.substr(0, dot)) + ".xml";
}

void SmallMap::computeMapTransform(const Matrix3& fileMatrix, Real pixelHeight)
{
    const Matrix3 flip(1, 0, 0, 0, -1, pixelHeight, 0, 0, 1);
    mMapTransform = flip * fileMatrix;
    if (!mMapTransform.Inverse(mInverseMapTransform, 1e-6f))
    {
        logError("the map transform cannot be inverted; picture positions convert to no world point");
        mInverseMapTransform = Matrix3::ZERO;
    }
}

bool SmallMap::create(const TOgreName& sceneName, const Vector2& centre, const Vector2& size)
{
    if (mCreated || mSceneManager)
    {
        // A second map would take the first one's names and lose its parts.
        logError("create \"" + sceneName.toString() + "\": a map is already made; destroy it first");
        return false;
    }
    Root* root = Root::getSingletonPtr();
    Scene2DSystem* scenes = Scene2DSystem::getSingletonPtr();
    if (!root || !root->getRenderSystem() || !scenes)
    {
        logError("create \"" + sceneName.toString() + "\": no rendering core or 2D scene system");
        return false;
    }
    mSize = size;
    try
    {
        mSceneManager =
            createEngineSceneManager(*root, "SmallMapScene" + StringConverter::toString(std::size_t(this)));
        createRenderTarget();
        mScene = scenes->loadScene(sceneName, sceneName);
        // The scene renderer draws every layer; the plain canvas renderer would draw only the
        // first layer that is not the object layer, leaving out the ground.
        mScene->postInitialise(nullptr, mSceneManager, Scene2D::RENDERER_SCENE);
        if (ICanvasRenderer* renderer = mScene->getCanvasRenderer())
            renderer->addCamera(mCamera);
        IScene2DNavigator* navigator = mScene->getNavigator();
        navigator->setFlag(0x01, true);
        navigator->setFlag(0x04, false);
        navigator->setFlag(0x10, true);
        navigator->setFlag(0x08, true);
        setViewSize(size);
        computeMapTransform(readTransform(TOgreName(transformFileName(sceneName.toString()))),
                            mScene->getPixelSize().y);
        navigator->setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, false);
        setCenter(centre);
        navigator->setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, true);
    }
    catch (const Exception& error)
    {
        logError("create \"" + sceneName.toString() + "\" failed: " + error.getDescription());
        destroy();
        return false;
    }
    mCreated = true;
    return true;
}

void SmallMap::createRenderTarget()
{
    if (mViewport)
        return;
    std::uint32_t width = mSize.x >= 1 ? std::uint32_t(mSize.x) : 1;
    std::uint32_t height = mSize.y >= 1 ? std::uint32_t(mSize.y) : 1;
    const std::uint32_t largest = Ext::GLTextureUpload::maxTextureSize();
    if (largest && (width > largest || height > largest))
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS,
                    "a " + std::to_string(width) + " x " + std::to_string(height) +
                        " picture is larger than the render system's largest texture " +
                        std::to_string(largest),
                    "SmallMap::createRenderTarget");
    mTexture = TextureManager::getSingleton().createManual(TEXTURE_NAME, RGN_DEFAULT, TEX_TYPE_2D, width,
                                                           height, 0, PF_A8R8G8B8, TU_RENDERTARGET);
    mRenderTarget = mTexture->getBuffer(0, 0)->getRenderTarget();
    mRenderTarget->setActive(false);
    mRenderTarget->addListener(this);
    Root::getSingleton().getRenderSystem()->addListener(this);
    mCamera = mSceneManager->createCamera(CAMERA_NAME);
    // The navigator places the camera through its node.
    mSceneManager->getRootSceneNode()->createChildSceneNode()->attachObject(mCamera);
    mViewport = mRenderTarget->addViewport(mCamera, 0, 0, 0, 1, 1);
    mViewport->setOverlaysEnabled(false);
    mViewport->setBackgroundColour(ColourValue(0, 0, 0, 0));
}

void SmallMap::releaseRenderTarget()
{
    if (mViewport || mRenderTarget)
    {
        if (RenderSystem* system = Root::getSingleton().getRenderSystem())
            system->removeListener(this);
        mRenderTarget->removeListener(this);
        if (mViewport)
            mRenderTarget->removeViewport(mViewport->getZOrder());
        mViewport = nullptr;
        mRenderTarget = nullptr;
    }
    if (mCamera && mSceneManager)
    {
        if (SceneNode* node = mCamera->getParentSceneNode())
        {
            node->detachObject(mCamera);
            mSceneManager->destroySceneNode(node);
        }
        mSceneManager->destroyCamera(mCamera);
    }
    mCamera = nullptr;
    if (mTexture)
    {
        mTexture->unload();
        const ResourceHandle handle = mTexture->getHandle();
        mTexture.reset();
        TextureManager::getSingleton().remove(handle);
    }
}

void SmallMap::destroy()
{
    if (mScene)
    {
        if (Scene2DSystem* scenes = Scene2DSystem::getSingletonPtr())
            scenes->destroyScene(mScene);
        mScene = nullptr;
    }
    releaseRenderTarget();
    if (mSceneManager)
    {
        if (Root* root = Root::getSingletonPtr())
            root->destroySceneManager(mSceneManager);
        mSceneManager = nullptr;
    }
    mCreated = false;
}

TOgreName SmallMap::getTextureName() const
{
    return mTexture ? TOgreName(mTexture->getName()) : TOgreName();
}

Vector2 SmallMap::worldToView(const Vector2& world) const
{
    if (!mScene)
        return Vector2::ZERO;
    const IScene2DNavigator& navigator = *mScene->getNavigator();
    const Vector2 s = apply(mMapTransform, world);
    const Vector2 c = mScene->getCoordinate()->worldToPixel(navigator.getCurrentPosition());
    const Vector2 t(s.x - c.x, -(s.y - c.y));
    const Vector2 h = navigator.getViewSize() * 0.5f;
    return Vector2((t.x + h.x) / mZoom.x, (t.y + h.y) / mZoom.y);
}

Vector2 SmallMap::viewToWorld(const Vector2& view) const
{
    if (!mScene)
        return Vector2::ZERO;
    const IScene2DNavigator& navigator = *mScene->getNavigator();
    const Vector2 c = mScene->getCoordinate()->worldToPixel(navigator.getCurrentPosition());
    const Vector2 h = navigator.getViewSize() * 0.5f;
    const Vector2 u(mZoom.x * view.x - h.x + c.x, -(mZoom.y * view.y - h.y) + c.y);
    return apply(mInverseMapTransform, u);
}

void SmallMap::setCenter(const Vector2& world)
{
    if (!mScene)
        return;
    mScene->getNavigator()->setTarget(mScene->getCoordinate()->pixelToWorld(apply(mMapTransform, world)),
                                      nullptr);
    if (mRenderTarget)
        mRenderTarget->update(true);
}

Vector2 SmallMap::getCenter() const
{
    return mScene ? mScene->getNavigator()->getLastTarget() : Vector2::ZERO;
}

void SmallMap::setZoom(const Vector2& zoom)
{
    mZoom = zoom;
    setViewSize(Vector2(mSize.x * zoom.x, mSize.y * zoom.y));
    if (mRenderTarget)
        mRenderTarget->update(true);
}

Matrix3 SmallMap::readTransform(const TOgreName& fileName) const
{
    Matrix3 matrix;
    resetTransformMatrix(matrix);
    readTransformInfo(fileName.toString(), matrix);
    return matrix;
}

void SmallMap::setViewSize(const Vector2& size)
{
    if (!mScene)
        return;
    IScene2DNavigator& navigator = *mScene->getNavigator();
    navigator.setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, false);
    navigator.setViewSize(size, true);
    navigator.setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, true);
}

Vector2 SmallMap::getVisibleExtent() const
{
    return mScene ? mScene->getNavigator()->getViewSize() : Vector2::ZERO;
}

void SmallMap::eventOccurred(const String& eventName, const NameValuePairList*)
{
    if (eventName == "DeviceRestored" && mRenderTarget)
        mRenderTarget->setActive(true);
}

void SmallMap::postRenderTargetUpdate(const RenderTargetEvent&)
{
    if (mRenderTarget)
        mRenderTarget->setActive(false);
}
} // namespace Ogre
