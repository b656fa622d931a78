#include "engine/display/track/ModelViewAnimationTrackController.h"

#include "engine/collision/ICollisionSystem.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/attach/BoneAnimationTracker.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/modelview/IModelViewInstanceController.h"
#include "engine/display/motion/ModelViewMovementController.h"
#include "engine/display/track/AnimationTrackController.h"
#include "engine/display/track/ModelViewMoveCallback.h"
#include "engine/display/wrapper/ModelViewWrapper.h"

#include <OgreRay.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace Ogre
{
namespace
{
float pathLength(const IModelViewAnimationTrackController::Path& path)
{
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += path[i].distance(path[i - 1]);
    return length;
}
} // namespace

ModelViewAnimationTrackController::ModelViewAnimationTrackController(IModelView* modelView)
    : mModelView(modelView), mMovePlayer(new AnimationTrackController(modelView->getSceneManager())),
      mSecondPlayer(new AnimationTrackController(modelView->getSceneManager()))
{
}

ModelViewAnimationTrackController::~ModelViewAnimationTrackController()
{
    // The callbacks point back at this controller and its view: they are dropped untold.
    mMovePlayer->releaseMoveCallback();
    mSecondPlayer->releaseMoveCallback();
    delete mMovePlayer;
    delete mSecondPlayer;
    for (BoneAnimationTracker* tracker : mFinishedFlyEquips)
        delete tracker;
}

TOgreName ModelViewAnimationTrackController::getTypeName() const
{
    return TOgreName("ModelViewAnimationTrackController");
}

void ModelViewAnimationTrackController::setCollisionWorld(ICollisionWorld* world)
{
    mCollisionWorld = world;
    mMovePlayer->setCollisionWorld(world);
    mSecondPlayer->setCollisionWorld(world);
}

ICollisionWorld* ModelViewAnimationTrackController::getCollisionWorld() const
{
    return mCollisionWorld ? mCollisionWorld : mainCollisionWorld();
}

bool ModelViewAnimationTrackController::activate()
{
    if (!mActive)
    {
        mModelView->addListener(this, "ModelViewAnimationTrackController::activate");
        mMovePlayer->setTarget(mModelView->getSceneNode());
        mActive = 1;
    }
    return true;
}

bool ModelViewAnimationTrackController::deactivate()
{
    if (mActive)
    {
        mFlyEquips.clear();
        for (BoneAnimationTracker* tracker : mFinishedFlyEquips)
            delete tracker;
        mFinishedFlyEquips.clear();
        mModelView->removeListener(this);
        mMovePlayer->setTarget(nullptr);
        mActive = 0;
    }
    return true;
}

void ModelViewAnimationTrackController::update(float seconds)
{
    const float y0 = mModelView->_getDerivedPosition().y;
    if (mPlayerMask & 0x1u)
        mMovePlayer->update(seconds);
    mSecondPlayer->update(seconds);
    if (mTargetHeight != kNoHeight)
    {
        const float d = mTargetHeight - mModelView->_getDerivedPosition().y;
        if (d > 0.001f)
        {
            mModelView->translate(Vector3(0.0f, seconds * 0.5f, 0.0f), Node::TS_WORLD);
            const float y = mModelView->_getDerivedPosition().y;
            if (y > mTargetHeight)
                mModelView->translate(Vector3(0.0f, mTargetHeight - y, 0.0f), Node::TS_WORLD);
        }
        else if (d < -0.001f)
        {
            mModelView->translate(Vector3(0.0f, -seconds * 0.5f, 0.0f), Node::TS_WORLD);
            const float y = mModelView->_getDerivedPosition().y;
            if (y < mTargetHeight)
                mModelView->translate(Vector3(0.0f, mTargetHeight - y, 0.0f), Node::TS_WORLD);
        }
        else
            mTargetHeight = kNoHeight;
    }
    auto* movement = dynamic_cast<ModelViewMovementController*>(mModelView->getController(MVC_MOVEMENT));
    if (movement && !movement->isActive() && movement->isTurning())
    {
        auto* attachment = dynamic_cast<IModelViewBoneAttachment*>(mModelView->getController(MVC_INSTANCE));
        if (!attachment || !attachment->getAttachedView())
        {
            const Vector3 now = mModelView->getPosition();
            mModelView->setPosition(Vector3(now.x, y0, now.z));
            movement->update(seconds);
        }
    }
}

void ModelViewAnimationTrackController::onMoveStep(bool useGivenHeight, bool alignNode)
{
    if (mMoveFlags & kSnapEachStep)
        snapToGround(mModelView->_getDerivedPosition(), useGivenHeight, alignNode, false);
}

void ModelViewAnimationTrackController::snapToGround(const Vector3& position, bool useGivenHeight, bool,
                                                     bool relativeToParent)
{
    Vector3 p = position;
    IModelView* parent = mModelView->getParent();
    SceneNode* parentNode = parent ? parent->getSceneNode() : nullptr;
    if (relativeToParent && parentNode)
        p = parentNode->_getFullTransform() * p;
    float y = p.y;
    if (!useGivenHeight)
    {
        if (mGroundHeight != kNoHeight && (mGroundHeightRelative != 0) == relativeToParent)
            y = mGroundHeight;
        mGroundHeight = kNoHeight;
        mGroundHeightRelative = 0;
    }
    const IModelViewWrapper* wrapper = ModelViewWrapper::wrapperOf(mModelView);
    const int mode = wrapper ? wrapper->getMoveMode() : -1;
    const bool snapAlways = mode == 0 || mode == 3;
    auto* instance = dynamic_cast<IModelViewInstanceController*>(mModelView->getController(MVC_INSTANCE));
    ICollisionWorld* world = getCollisionWorld();
    CollisionRayHit hit;
    const Ray ray(Vector3(p.x, y + 2.0f, p.z), Vector3::NEGATIVE_UNIT_Y);
    float height = y;
    bool grounded = false;
    Vector3 normal = Vector3::UNIT_Y;
    if (world && world->rayHit(ray, 6.0f, hit, kGroundMask))
    {
        const float t = hit.distance;
        if (snapAlways || t < 2.0f)
        {
            height = y + 2.0f - t;
            mGroundHeight = height;
            mGroundHeightRelative = relativeToParent ? 1 : 0;
            grounded = true;
            normal = hit.worldNormal();
        }
        else if (t < 3.0f)
            normal = hit.worldNormal();
    }
    if (instance)
        instance->setGroundNormal(normal);
    if (grounded && relativeToParent && parentNode)
        mGroundHeight = (parentNode->_getFullTransform().inverse() * Vector3(p.x, mGroundHeight, p.z)).y;
    mModelView->translate(Vector3(p.x, height, p.z) - mModelView->_getDerivedPosition(), Node::TS_WORLD);
}

bool ModelViewAnimationTrackController::isBlockedAhead(const Vector3& forward, const Vector3& position)
{
    ICollisionWorld* world = getCollisionWorld();
    if (!world)
        return false;
    CollisionRayHit hit;
    auto blocked = [&](const Vector3& origin, const Vector3& direction, float length)
    {
        if (!(length > 0.0f))
            return false;
        return world->rayHit(Ray(origin, direction), length, hit, kGroundMask) && hit.distance < length;
    };
    // Head room.
    const Vector3 foot = position + Vector3(0.0f, 0.2f, 0.0f);
    if (blocked(foot, Vector3::UNIT_Y, 2.2f))
        return true;
    // Straight ahead at chest height.
    const Vector3 ahead(forward.x, 0.0f, forward.z);
    const float reach = ahead.length();
    const Vector3 chest = position + Vector3(0.0f, 1.8f, 0.0f);
    if (blocked(chest, reach > 1e-8f ? ahead / reach : ahead, reach))
        return true;
    // Both sides of the step ahead.
    const Quaternion quarter(Degree(90.0f), Vector3::UNIT_Y);
    for (const Vector3& side : {quarter.Inverse() * forward, quarter * forward})
    {
        const float sideLength = side.length();
        if (sideLength > 1e-8f && blocked(chest + ahead, side / sideLength, 0.4f * sideLength))
            return true;
    }
    // Ground ahead, within a step up or a drop.
    const Ray down(position + ahead + Vector3(0.0f, 1.8f, 0.0f), Vector3::NEGATIVE_UNIT_Y);
    if (!world->rayHit(down, 500.0f, hit, kGroundMask))
        return true;
    const float ground = down.getPoint(hit.distance).y;
    if (ground <= -1000.0f)
        return true;
    const float step = ground + 0.01f - position.y;
    return step > 1.8f || step < -3.6f;
}

void ModelViewAnimationTrackController::onSceneNodeChanged(SceneNode* node, bool flag)
{
    mMovePlayer->setTarget(flag ? nullptr : node);
}

float ModelViewAnimationTrackController::speedFor(float distance, float seconds)
{
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return std::numeric_limits<float>::max();
    const float speed = distance / seconds;
    return std::isfinite(speed) ? speed : std::numeric_limits<float>::max();
}

// Moves.

bool ModelViewAnimationTrackController::jumpTo(const Vector3& target, float speed, std::uint32_t flags,
                                               ClientCallback* callback)
{
    mMoveFlags = 0;
    auto move = std::make_shared<CharacterMoveCallback>(mModelView, callback, this);
    const Vector3 from = mModelView->_getDerivedPosition();
    mMovePlayer->jumpTo(target, from, std::max(target.y, from.y) + 5.0f, speed, flags, std::move(move));
    return true;
}

bool ModelViewAnimationTrackController::jumpToInTime(const Vector3& target, float seconds, std::uint32_t flags,
                                                     ClientCallback* callback)
{
    return jumpTo(target, speedFor(mModelView->_getDerivedPosition().distance(target), seconds), flags, callback);
}

bool ModelViewAnimationTrackController::moveAlongPath(ClientCallback* callback, const Path& path, float speed,
                                                      std::uint32_t flags)
{
    if (path.empty() || !mMovePlayer->getTarget())
        return false;
    mMoveFlags = flags;
    AnimationTrackController::MoveCallbackPtr move;
    if (flags & kEffectPointCallback)
        move = std::make_shared<EffectPointCharacterMoveCallback>(callback, this, mModelView);
    else
        move = std::make_shared<CharacterMoveCallback>(mModelView, callback, this);
    mMovePlayer->moveAlongPath(path, speed, flags, std::move(move));
    return true;
}

bool ModelViewAnimationTrackController::moveAlongPathInTime(const Path& path, float seconds, std::uint32_t flags,
                                                            ClientCallback* callback)
{
    return moveAlongPath(callback, path, speedFor(pathLength(path), seconds), flags);
}

bool ModelViewAnimationTrackController::moveTo(const Vector3& target, float speed, std::uint32_t flags,
                                               ClientCallback* callback)
{
    if (!mMovePlayer->getTarget())
        return false;
    return moveAlongPath(callback, {mModelView->_getDerivedPosition(), target}, speed, flags);
}

bool ModelViewAnimationTrackController::moveToInTime(const Vector3& target, float seconds, std::uint32_t flags,
                                                     ClientCallback* callback)
{
    return moveTo(target, speedFor(mModelView->_getDerivedPosition().distance(target), seconds), flags, callback);
}

std::uint32_t ModelViewAnimationTrackController::launchFlyEquip(const std::string& objectName, float, float,
                                                                const std::string&, ClientCallback*,
                                                                const EffectList&)
{
    engineLog(ENGINE_LOG_ERROR, "[3D] ModelViewAnimationTrackController::launchFlyEquip(" + objectName +
                                    "): fly equips are not built; nothing flies");
    return 0;
}

bool ModelViewAnimationTrackController::cancelFlyEquipById(std::uint32_t id)
{
    return mFlyEquips.erase(id) != 0;
}

void ModelViewAnimationTrackController::stopMove()
{
    mMovePlayer->stop();
}

void ModelViewAnimationTrackController::releaseMoveCallbacks()
{
    mMovePlayer->releaseMoveCallback();
    mSecondPlayer->releaseMoveCallback();
}

float ModelViewAnimationTrackController::getMoveSpeed() const
{
    return mMovePlayer->getSpeed();
}

bool ModelViewAnimationTrackController::setMoveSpeed(float speed)
{
    mMovePlayer->setSpeed(speed);
    return true;
}

// What the wrapper reaches.

void* ModelViewAnimationTrackController::placeOnGround(const Vector3& position, bool placeNow, bool keepHeight)
{
    snapToGround(position, placeNow, keepHeight, false);
    return this;
}

bool ModelViewAnimationTrackController::hasTrackTarget() const
{
    return mMovePlayer->getTarget() != nullptr;
}

void ModelViewAnimationTrackController::startTrack(const Path& path, float speed, int flags, ClientCallback* callback,
                                                   IModelViewWrapper*)
{
    moveAlongPath(callback, path, speed, static_cast<std::uint32_t>(flags));
}

bool ModelViewAnimationTrackController::startJump(const Vector3& target, float speed, int flags,
                                                  ClientCallback* callback)
{
    return jumpTo(target, speed, static_cast<std::uint32_t>(flags), callback);
}

std::uint32_t ModelViewAnimationTrackController::flyEquip(const std::string& model, float seconds, float speed, int,
                                                          ClientCallback* callback, const EffectList& effects)
{
    return launchFlyEquip(model, seconds, speed, std::string(), callback, effects);
}
} // namespace Ogre
