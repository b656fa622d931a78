#include "engine/scene2d/navigator/Scene2DNavigator.h"

#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/root/Root.h"
#include "engine/scene2d/camera/ICameraAreaManager.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreTimer.h>
#include <OgreViewport.h>

#include <cmath>
#include <numeric>

namespace Ogre
{
const char* const Scene2DNavigator::FRAME_LISTENER_NAME = "Scene2dNavigator";

Scene2DNavigator::~Scene2DNavigator()
{
    if (mListening)
        stop();
}

void Scene2DNavigator::setFlag(std::uint32_t bits, bool on)
{
    if (on)
        mFlags |= bits;
    else
        mFlags &= ~bits;
}

void Scene2DNavigator::setLoadSize(const Vector2& size, bool update)
{
    mLoadSize = size;
    if (update)
        this->update(nullptr);
}

Vector2 Scene2DNavigator::clampTarget(const Vector2& world, const Vector2& viewSize) const
{
    Coordinate2D* coordinate = mScene ? mScene->getCoordinate() : nullptr;
    ICameraAreaManager* areas = mScene ? mScene->getCameraAreaManager() : nullptr;
    if (!coordinate || !areas)
        return world;
    Vector2 clamped;
    areas->clampToAreas(coordinate->worldToPixel(world), viewSize, clamped);
    return coordinate->pixelToWorld(clamped);
}

void Scene2DNavigator::setViewSize(const Vector2& size, bool update)
{
    mViewSize = size;
    mLoadSize = size;
    if (hasFlag(NF_ASYNCHRONOUS))
    {
        Coordinate2D* coordinate = mScene ? mScene->getCoordinate() : nullptr;
        if (coordinate)
            mLoadSize = size + coordinate->getTileSize() * 2.0f;
    }
    if (!hasFlag(NF_NO_SMOOTHING) && hasFlag(NF_CLAMP_TO_AREAS))
    {
        const Vector2 t = clampTarget(mTarget, size);
        mTarget = mPosition = mLastTarget = t;
        mVelocity = Vector2::ZERO;
    }
    if (update)
        this->update(nullptr);
}

void Scene2DNavigator::setTarget(const Vector2& position, IScene2DProgress* progress)
{
    if (position.squaredDistance(mLastTarget) < 1e-12f)
        return;
    if (hasFlag(NF_NO_SMOOTHING))
    {
        mTarget = mPosition = position;
        mVelocity = Vector2::ZERO;
        update(progress);
    }
    else
    {
        mTarget = hasFlag(NF_CLAMP_TO_AREAS) ? clampTarget(position, mViewSize) : position;
        if (hasFlag(NF_JUMP_AFTER_CLAMP))
        {
            mPosition = mTarget;
            mVelocity = Vector2::ZERO;
            update(progress);
        }
    }
    mLastTarget = position;
}

void Scene2DNavigator::setPosition(const Vector2& position, IScene2DProgress* progress)
{
    mPosition = position;
    update(progress);
}

void Scene2DNavigator::start()
{
    Ext::Root* root = Ext::Root::getEngineSingletonPtr();
    if (!root)
    {
        engineLog(ENGINE_LOG_CRITICAL, "[2D] no engine root: the navigator does not run per frame");
        return;
    }
    if (mListening)
        return;
    // The name belongs to one navigator; the navigator of a second scene still runs.
    if (!root->addFrameListener(this, FRAME_LISTENER_NAME))
    {
        engineLog(ENGINE_LOG_NORMAL, std::string("[2D] the frame listener name \"") + FRAME_LISTENER_NAME +
                                         "\" is taken: this navigator runs unnamed");
        root->addFrameListener(this);
    }
    mListening = true;
}

void Scene2DNavigator::stop()
{
    if (Ext::Root* root = Ext::Root::getEngineSingletonPtr())
        root->removeFrameListener(this);
    mListening = false;
}

void Scene2DNavigator::setupCamera(Camera* camera, const Vector2& pixel)
{
    Coordinate2D* coordinate = mScene ? mScene->getCoordinate() : nullptr;
    if (coordinate && camera)
        coordinate->setupCamera(camera, pixel, mViewSize);
}

void Scene2DNavigator::update(IScene2DProgress* progress)
{
    Coordinate2D* coordinate = mScene ? mScene->getCoordinate() : nullptr;
    if (!coordinate)
        return;
    const Vector2 pixel = coordinate->worldToPixel(mPosition + mOffset);
    ILayerManager* layers = mScene->getLayerManager();
    if (layers)
        layers->updateLayerViews(pixel, mViewSize, mScene);
    if (ICanvasRenderer* renderer = mScene->getCanvasRenderer())
    {
        for (Camera* camera : renderer->getCameras())
            setupCamera(camera, pixel);
        for (Viewport* viewport : renderer->getViewports())
            if (viewport)
                setupCamera(viewport->getCamera(), pixel);
    }
    if (layers && hasFlag(NF_LOAD_LAYERS))
        layers->loadLayers(pixel, mViewSize, mLoadSize, hasFlag(NF_ASYNCHRONOUS), progress);
}

bool Scene2DNavigator::frameStarted(const FrameEvent&)
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    step(root ? static_cast<std::uint32_t>(root->getTimer()->getMilliseconds()) : 0u);
    return true;
}

void Scene2DNavigator::step(std::uint32_t now)
{
    if (hasFlag(NF_NO_SMOOTHING | NF_JUMP_AFTER_CLAMP))
        return;

    mFrameTimes.push_back(now);
    Real interval = 0;
    if (mFrameTimes.size() > 1)
    {
        const std::uint32_t window = static_cast<std::uint32_t>(mTimeWindow * 1000.0f);
        // Unsigned differences: the timer may wrap.
        while (mFrameTimes.size() > 2 && std::uint32_t(now - mFrameTimes.front()) > window)
            mFrameTimes.pop_front();
        interval = Real(std::uint32_t(mFrameTimes.back() - mFrameTimes.front())) /
                   (Real(mFrameTimes.size() - 1) * 1000.0f);
    }
    mLastInterval = interval;

    Real smoothed = 0;
    if (mIntervals.size() > 10)
        smoothed = std::accumulate(mIntervals.begin(), mIntervals.end(), Real(0)) / Real(mIntervals.size());
    mIntervals.push_back(interval);
    if (mIntervals.size() > 100)
        mIntervals.pop_front();

    static const Real K = std::sqrt(Real(1.2));
    const Vector2 acceleration = ((mTarget - mPosition) * 12.0f - mVelocity * K) * 10.0f;
    mVelocity += acceleration * smoothed;
    if ((mVelocity * smoothed).length() > smoothed * mSpeed * 2.0f)
    {
        const Real length = mVelocity.length();
        if (length > 1e-8f)
            mVelocity = mVelocity / length * (2.0f * mSpeed);
    }
    const Vector2 old = mPosition;
    mPosition += mVelocity * smoothed;
    if ((mTarget - old).squaredLength() < (mPosition - old).squaredLength())
    {
        mPosition = mTarget;
        mVelocity = Vector2::ZERO;
    }
    update(nullptr);
}
} // namespace Ogre
