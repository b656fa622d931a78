#include "engine/display/rtt/RTT.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/rtt/RTTListener.h"
#include "engine/render/ddsgl/GLTextureUpload.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <algorithm>

namespace Ogre
{
RTT::RTT(const TOgreName& name) : mName(name) {}

RTT::~RTT()
{
    releaseRenderTarget();
    mTexture.reset();
}

std::uint32_t RTT::nextPowerOfTwo(std::uint32_t value)
{
    if (value == 0)
        return 1; // a side of 0 is drawn as 1
    --value;
    value |= value >> 16;
    value |= value >> 8;
    value |= value >> 4;
    value |= value >> 2;
    value |= value >> 1;
    return value + 1;
}

PixelFormat RTT::toPixelFormat(int pixelFormat)
{
    switch (pixelFormat)
    {
    case PIXEL_FORMAT_A8R8G8B8:
        return PF_A8R8G8B8;
    case PIXEL_FORMAT_R8G8B8A8:
        return PF_R8G8B8A8;
    default:
        return PF_UNKNOWN;
    }
}

void RTT::setListener(RTTListener* listener)
{
    mListener.reset(listener);
}

void RTT::setup(SceneManager* sceneManager, std::uint32_t width, std::uint32_t height, int pixelFormat,
                const ColourValue& background, Real nearClip, Real farClip, const Radian& fovY,
                Real aspectRatio)
{
    if (mSetUp && mCreated)
        return;
    mSceneManager = sceneManager;
    mWidth = std::max<std::uint32_t>(width, 1);
    mHeight = std::max<std::uint32_t>(height, 1);
    mPixelFormat = pixelFormat;
    mBackground = background;
    mNearClip = nearClip;
    mFarClip = farClip;
    mFovY = fovY;
    mAspectRatio = aspectRatio;
    mSetUp = true;
}

void RTT::destroy()
{
    if (!mCreated)
        return;
    releaseRenderTarget();
    mListener.reset();
    mTexture.reset();
    mCreated = false;
    mSetUp = false;
}

void RTT::setAutoUpdate(bool autoUpdate)
{
    mAutoUpdate = autoUpdate;
    if (mRenderTarget)
        mRenderTarget->setActive(autoUpdate);
}

void RTT::update()
{
    if (mRenderTarget)
        mRenderTarget->update(true);
}

bool RTT::createRenderTarget()
{
    if (mViewport)
        return true;
    if (!mSceneManager)
    {
        engineLog(ENGINE_LOG_ERROR, "[RTT] " + mName.toString() + ": no scene manager to draw");
        return false;
    }
    const PixelFormat format = toPixelFormat(mPixelFormat);
    const std::uint32_t largest = Ext::GLTextureUpload::maxTextureSize();
    if (format == PF_UNKNOWN || (largest && (mWidth > largest || mHeight > largest)))
    {
        engineLog(ENGINE_LOG_ERROR, "[RTT] " + mName.toString() + ": a " + std::to_string(mWidth) + " x " +
                                        std::to_string(mHeight) + " texture of pixel format " +
                                        std::to_string(mPixelFormat) + " is refused (largest side " +
                                        std::to_string(largest) + ")");
        return false;
    }
    mTexture = TextureManager::getSingleton().createManual(
        mName.toString() + "_RTT", RGN_DEFAULT, TEX_TYPE_2D, mWidth, mHeight, 0, format, TU_RENDERTARGET);
    mRenderTarget = mTexture->getBuffer()->getRenderTarget();
    mRenderTarget->setActive(mAutoUpdate);
    if (mListener)
        mRenderTarget->addListener(mListener.get());
    mCamera = mSceneManager->createCamera(mName.toString() + "_camera");
    mSceneManager->getRootSceneNode()->createChildSceneNode()->attachObject(mCamera);
    mCamera->setFOVy(mFovY);
    mCamera->setNearClipDistance(mNearClip);
    mCamera->setFarClipDistance(mFarClip);
    mCamera->setAspectRatio(mAspectRatio);
    mViewport = mRenderTarget->addViewport(mCamera, 0, 0, 0, 1, 1);
    mViewport->setOverlaysEnabled(false);
    mViewport->setBackgroundColour(mBackground);
    if (Renderer* renderer = Renderer::getSingletonPtr())
        if (Viewport* main = renderer->getViewport())
            mViewport->setVisibilityMask(main->getVisibilityMask());
    mRenderTarget->update(true);
    return true;
}

void RTT::releaseRenderTarget()
{
    if (mViewport)
    {
        if (mListener)
            mRenderTarget->removeListener(mListener.get());
        mRenderTarget->removeViewport(mViewport->getZOrder());
        if (SceneNode* node = mCamera->getParentSceneNode())
        {
            node->detachObject(mCamera);
            mSceneManager->destroySceneNode(node);
        }
        mSceneManager->destroyCamera(mCamera);
        mViewport = nullptr;
        mCamera = nullptr;
        mRenderTarget = nullptr;
    }
    if (mTexture)
    {
        mTexture->unload();
        const ResourceHandle handle = mTexture->getHandle();
        mTexture.reset();
        TextureManager::getSingleton().remove(handle);
    }
}

void RTT::addBackground(const TOgreName& textureName)
{
    if (mListener)
        mListener->addBackground(textureName);
}

void RTT::removeBackground(const TOgreName& textureName)
{
    if (mListener)
        mListener->removeBackground(textureName);
}

void RTT::removeAllBackgrounds()
{
    if (mListener)
        mListener->removeAllBackgrounds();
}

void RTT::setAspectRatio(Real aspect)
{
    mAspectRatio = aspect;
    applyAspect();
}

void RTT::applyAspect()
{
    if (mCamera)
        mCamera->setAspectRatio(mAspectRatio);
}

void RTT::resize(std::uint32_t width, std::uint32_t height)
{
    width = std::max<std::uint32_t>(width, 1);
    height = std::max<std::uint32_t>(height, 1);
    setAspectRatio(Real(width) / Real(height));
    const std::uint32_t textureWidth = nextPowerOfTwo(width);
    const std::uint32_t textureHeight = nextPowerOfTwo(height);
    if (textureWidth == mWidth && textureHeight == mHeight)
        return;
    mWidth = textureWidth;
    mHeight = textureHeight;
    if (!mViewport)
        return;
    const bool autoUpdate = isAutoUpdate();
    releaseRenderTarget();
    createRenderTarget();
    setAutoUpdate(autoUpdate);
}
} // namespace Ogre
