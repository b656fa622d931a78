#include "engine/display/uianimation/ModelViewUIAnimationController.h"

#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/animation/uianim/UIAnimation.h"
#include "engine/animation/uianim/UIAnimationRegistry.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/modelview/IModelViewManager.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/uianimation/UIAnimationCallback.h"
#include "engine/render/target/RenderTargetListenerMultiplexer.h"

#include <OgreCamera.h>
#include <OgreRenderTarget.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Ogre
{
std::uint32_t ModelViewUIAnimationController::msNextUIAnimationId = 0;

namespace
{
const char* const kModelViewTag = "ModelViewUIAnimationController::_setModelView";
const char* const kInstanceTag = "ModelViewUIAnimationController::_setInstanceController";
const float kOffScreen = UIAnimationState::UNRESOLVED;
// Where an anchor stands when the view lacks the attach point: about a head's height.
const float kDefaultAnchorHeight = 1.8f;

void log3D(const std::string& text)
{
    engineLog(ENGINE_LOG_ERROR, "[3D] " + text);
}

Viewport* mainViewport()
{
    Renderer* renderer = Renderer::getSingletonPtr();
    return renderer ? renderer->getViewport() : nullptr;
}

Camera* mainCamera()
{
    Renderer* renderer = Renderer::getSingletonPtr();
    return renderer ? renderer->getCamera() : nullptr;
}

// Relative screen coordinates of a world point; depth and perspective scale are only
// written for a point in front of the camera.
Vector2 project(const Vector3& point, const Camera& camera, float& depth, float& perspectiveScale)
{
    const Vector3 cameraZ = camera.getDerivedOrientation().zAxis();
    if ((point - camera.getDerivedPosition()).dotProduct(cameraZ) >= 0.0f)
        return Vector2(kOffScreen, kOffScreen);
    const Vector3 view = camera.getViewMatrix() * point;
    const Vector3 device = camera.getProjectionMatrix() * view;
    depth = -view.z;
    perspectiveScale = camera.getNearClipDistance() / depth;
    return Vector2(device.x * 0.5f + 0.5f, 1.0f - (device.y * 0.5f + 0.5f));
}

// The screen direction of a world vector at a world point, unit length unless tiny.
Vector2 screenDirection(const Vector3& at, const Vector3& direction, const Camera& camera)
{
    const Matrix4 viewProjection = camera.getProjectionMatrix() * Matrix4(camera.getViewMatrix());
    const Vector4 first = viewProjection * Vector4(at.x, at.y, at.z, 1.0f);
    const Vector3 end = at + direction;
    const Vector4 second = viewProjection * Vector4(end.x, end.y, end.z, 1.0f);
    Vector2 result(second.x - first.x, -(second.y - first.y));
    if (result.length() > 1e-8f)
        result.normalise();
    return result;
}
} // namespace

ModelViewUIAnimationController::ModelViewUIAnimationController(IModelView* modelView)
    : mModelView(modelView), mSampleNode(new SceneNode(nullptr))
{
}

ModelViewUIAnimationController::~ModelViewUIAnimationController()
{
    // No callback is told; only the links to others go.
    stopListeningToTarget();
    dropListenerLinks();
}

TOgreName ModelViewUIAnimationController::getTypeName() const
{
    static const TOgreName name("ModelViewUIAnimationController");
    return name;
}

bool ModelViewUIAnimationController::activate()
{
    if (mActive)
        return true;
    mActive = true;
    _setModelView(mModelView);
    if (Viewport* viewport = mainViewport())
    {
        mListenedTarget = viewport->getTarget();
        Ext::RenderTargetListenerMultiplexer::addListener(mListenedTarget, this);
    }
    return true;
}

bool ModelViewUIAnimationController::deactivate()
{
    if (!mActive)
        return true;
    stopListeningToTarget();
    stopAllUIAnimations();
    mActive = false;
    dropListenerLinks();
    return true;
}

void ModelViewUIAnimationController::stopListeningToTarget()
{
    // The target it was added to, even when the main viewport changed since.
    if (mListenedTarget)
        Ext::RenderTargetListenerMultiplexer::removeListener(mListenedTarget, this);
    mListenedTarget = nullptr;
}

void ModelViewUIAnimationController::dropListenerLinks()
{
    // A view destroyed without notice has already forgotten this listener.
    if (mAttachedModelView && getRegisteredViews().count(mAttachedModelView))
        mAttachedModelView->removeListener(this);
    if (mInstanceController)
        mInstanceController->removeListener(this);
    mInstanceController = nullptr;
    mAttachedModelView = nullptr;
}

void ModelViewUIAnimationController::_setModelView(IModelView* view)
{
    if (view == mAttachedModelView)
        return;
    IModelView* old = mAttachedModelView;
    if (view)
    {
        view->addListener(this, kModelViewTag);
        _setInstanceController(dynamic_cast<IModelViewInstanceController*>(view->getController(MVC_INSTANCE)));
    }
    if (old)
    {
        old->removeListener(this);
        // Without a new view the old view's instance controller goes too.
        if (!view && mInstanceController)
        {
            mInstanceController->removeListener(this);
            mInstanceController = nullptr;
        }
    }
    mAttachedModelView = view;
}

void ModelViewUIAnimationController::_setInstanceController(IModelViewInstanceController* controller)
{
    if (controller == mInstanceController)
        return;
    if (controller)
        controller->addListener(this, kInstanceTag);
    if (mInstanceController)
        mInstanceController->removeListener(this);
    mInstanceController = controller;
}

void ModelViewUIAnimationController::onModelViewDestroy(IModelView* view)
{
    if (view != mAttachedModelView)
        return;
    if (mInstanceController)
        mInstanceController->removeListener(this);
    mInstanceController = nullptr;
    view->removeListener(this);
    mAttachedModelView = nullptr;
}

bool ModelViewUIAnimationController::onRegisterController(IModelViewController* controller)
{
    if (controller && controller->getType() == MVC_INSTANCE)
        _setInstanceController(dynamic_cast<IModelViewInstanceController*>(controller));
    return true;
}

void ModelViewUIAnimationController::onUnregisterController(IModelViewController* controller)
{
    if (!controller || controller != static_cast<IModelViewController*>(mInstanceController))
        return;
    mInstanceController->removeListener(this);
    mInstanceController = nullptr;
}

std::uint32_t ModelViewUIAnimationController::playUIAnimation(const TOgreName& animationName,
                                                               UIAnimationCallback* callback,
                                                               const TOgreName& attachPoint, bool followAttachPoint,
                                                               const Vector3& direction)
{
    IModelViewManager* manager = mModelView ? mModelView->getManager() : nullptr;
    SceneManager* sceneManager = manager ? manager->getSceneManager() : nullptr;
    if (!callback || !sceneManager)
        return 0;
    const std::string name = animationName.toString();
    Ext::Animation* found = UIAnimationRegistry::getSingleton().getAnimation(sceneManager, name);
    if (!found)
        return 0;
    UIAnimation* animation = dynamic_cast<UIAnimation*>(found);
    Ext::NodeAnimationTrack* track = animation ? dynamic_cast<Ext::NodeAnimationTrack*>(animation->getTrack(0)) : nullptr;
    if (!track)
    {
        // The screen pass reads the node track 0 of a UI animation and nothing else.
        log3D("ModelViewUIAnimationController::playUIAnimation: [" + name +
              "] is no UI animation with a node track 0");
        return 0;
    }
    UIAnimationState state;
    state.animation = animation;
    state.track = track;
    state.callback = callback;
    state.attachPoint = attachPoint;
    state.delay = animation->getDelay();
    state.direction = direction;
    state.followAttachPoint = followAttachPoint;
    const std::uint32_t id = ++msNextUIAnimationId;
    mStates[id] = state;
    mQueues[animation].push_back(id);
    return id;
}

void ModelViewUIAnimationController::update(float seconds)
{
    // Each queue starts its members one after another, each after its own delay.
    for (auto& entry : mQueues)
    {
        std::list<std::uint32_t>& queue = entry.second;
        if (queue.empty())
            continue;
        mStates[queue.front()].delay -= seconds;
        while (!queue.empty() && mStates[queue.front()].delay <= 0.0f)
        {
            mPlaying.push_back(queue.front());
            queue.pop_front();
        }
    }
    std::vector<std::uint32_t> ended;
    for (std::uint32_t id : mPlaying)
    {
        UIAnimationState& state = mStates[id];
        const float length = state.animation->getLength();
        if (state.timePosition == length)
            continue;
        state.timePosition += seconds;
        if (state.timePosition >= length)
        {
            state.timePosition = length;
            ended.push_back(id);
        }
    }
    // An ended animation is dropped before its callback hears of it, so the callback is
    // told once and may stop others or go away itself.
    for (std::uint32_t id : ended)
    {
        auto found = mStates.find(id);
        if (found == mStates.end())
            continue;
        UIAnimationCallback* callback = found->second.callback;
        mPlaying.remove(id);
        mStates.erase(found);
        callback->onAnimationEnd();
    }
}

void ModelViewUIAnimationController::stopUIAnimation(std::uint32_t id)
{
    auto found = mStates.find(id);
    if (found == mStates.end())
        return;
    mPlaying.remove(id);
    auto queue = mQueues.find(found->second.animation);
    if (queue != mQueues.end())
        queue->second.remove(id);
    mStates.erase(found);
}

void ModelViewUIAnimationController::stopAllUIAnimations()
{
    if (mStates.empty())
        return;
    // Forgotten first: what a callback plays meanwhile stays.
    StateMap stopped;
    stopped.swap(mStates);
    mPlaying.clear();
    mQueues.clear();
    for (auto& entry : stopped)
        entry.second.callback->onAnimationEnd();
}

void ModelViewUIAnimationController::setTimePosition(std::uint32_t id, float seconds)
{
    auto found = mStates.find(id);
    if (found != mStates.end())
        found->second.timePosition = seconds;
}

float ModelViewUIAnimationController::getTimePosition(std::uint32_t id) const
{
    auto found = mStates.find(id);
    return found == mStates.end() ? 0.0f : found->second.timePosition;
}

float ModelViewUIAnimationController::getLength(std::uint32_t id) const
{
    auto found = mStates.find(id);
    return found == mStates.end() ? 0.0f : found->second.animation->getLength();
}

bool ModelViewUIAnimationController::hasEnded(std::uint32_t id) const
{
    auto found = mStates.find(id);
    return found == mStates.end() || found->second.animation->getLength() <= found->second.timePosition;
}

void ModelViewUIAnimationController::rewind(std::uint32_t id)
{
    setTimePosition(id, 0.0f);
}

Vector3 ModelViewUIAnimationController::resolveAnchor(const TOgreName& attachPoint) const
{
    Vector3 position;
    Real scale = 1.0f;
    if (mModelView->getBoneWorldPosition(attachPoint.toString(), position, scale, true))
        return position;
    return mModelView->_getDerivedPosition() + Vector3(0.0f, kDefaultAnchorHeight, 0.0f);
}

Vector2 ModelViewUIAnimationController::getAnchorScreenPosition(const TOgreName& attachPoint,
                                                                const Camera* camera) const
{
    if (!camera || !mModelView)
        return Vector2(kOffScreen, kOffScreen);
    float depth = 0.0f;
    float perspectiveScale = 1.0f;
    return project(resolveAnchor(attachPoint), *camera, depth, perspectiveScale);
}

void ModelViewUIAnimationController::postViewportUpdate(const RenderTargetViewportEvent& evt)
{
    Viewport* viewport = mainViewport();
    // Once a frame: after the main viewport, not after others on the same target.
    if (!mActive || !viewport || evt.source != viewport)
        return;
    _renderScreenPass(mainCamera(), static_cast<float>(viewport->getActualWidth()),
                      static_cast<float>(viewport->getActualHeight()));
}

void ModelViewUIAnimationController::renderTargetDestroyed(const RenderTargetEvent& evt)
{
    if (evt.source == mListenedTarget)
        mListenedTarget = nullptr;
}

void ModelViewUIAnimationController::_renderScreenPass(const Camera* camera, float viewportWidth,
                                                       float viewportHeight)
{
    if (mPlaying.empty() || !camera || !mModelView || viewportWidth <= 0.0f || viewportHeight <= 0.0f)
        return;
    float depth = 0.0f;
    float perspectiveScale = 1.0f;
    // A callback may stop animations: walk a copy and skip those gone.
    const std::vector<std::uint32_t> playing(mPlaying.begin(), mPlaying.end());
    for (std::uint32_t id : playing)
    {
        auto found = mStates.find(id);
        if (found == mStates.end())
            continue;
        UIAnimationState& state = found->second;
        if (state.timePosition == state.animation->getLength())
            continue;
        Vector3 anchor;
        if (state.followAttachPoint)
            anchor = resolveAnchor(state.attachPoint);
        else
        {
            if (!state.isAnchorResolved())
                state.anchor = resolveAnchor(state.attachPoint);
            anchor = state.anchor;
        }
        const Vector2 onScreen = project(anchor, *camera, depth, perspectiveScale);

        mSampleNode->resetToInitialState();
        state.track->applyToNode(mSampleNode.get(), Ext::TrackTimeIndex(state.timePosition), 1.0f, 1.0f);
        const Vector3& position = mSampleNode->getPosition();
        const Vector3& scale = mSampleNode->getScale();
        Vector2 offset(position.x / viewportWidth, position.y / viewportHeight);
        if (state.direction != Vector3::ZERO)
        {
            const Vector2 turn = screenDirection(mModelView->_getDerivedPosition(), state.direction, *camera);
            const float angle = std::atan2(turn.y, turn.x);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            offset = Vector2(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
        }
        UIAnimationCallback* callback = state.callback;
        const float alpha = position.z;
        callback->setPosition(onScreen.x + offset.x, onScreen.y + offset.y);
        callback->setDepth(depth, perspectiveScale);
        callback->setScale(scale.x, scale.y);
        callback->setAlpha(alpha);
    }
}
} // namespace Ogre
