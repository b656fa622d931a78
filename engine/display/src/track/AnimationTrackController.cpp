#include "engine/display/track/AnimationTrackController.h"

#include "engine/animation/track/Animation.h"
#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/collision/ICollisionSystem.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/facade/DisplayLayer.h"

#include <OgreException.h>
#include <OgreIteratorWrapper.h> // OgreKeyFrame.h uses it without including it
#include <OgreKeyFrame.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMath.h>
#include <OgreRay.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace Ogre
{
namespace
{
std::uint32_t g_nextAnimation = 0;

// acos of a dot product of unit vectors, clamped where rounding leaves [-1, 1].
float clampedAngle(float dot)
{
    if (dot <= -1.0f)
        return Math::PI;
    if (dot >= 1.0f)
        return 0.0f;
    return std::acos(dot);
}

Vector3 normalised(const Vector3& v)
{
    Vector3 out = v;
    if (out.length() >= 1e-8f)
        out.normalise();
    return out;
}

bool differs(const Quaternion& a, const Quaternion& b)
{
    return a.w != b.w || a.x != b.x || a.y != b.y || a.z != b.z;
}

// The merged key at or after the time; the last one when rounding leaves the time past it.
std::uint32_t keyAtOrAfter(const std::vector<float>& times, float time)
{
    const auto found = std::lower_bound(times.begin(), times.end(), time);
    if (found == times.end())
        return times.empty() ? 0u : static_cast<std::uint32_t>(times.size() - 1);
    return static_cast<std::uint32_t>(found - times.begin());
}
} // namespace

AnimationTrackController::AnimationTrackController(SceneManager* sceneManager) : mSceneManager(sceneManager) {}

AnimationTrackController::~AnimationTrackController()
{
    delete mAnimation;
    mAnimation = nullptr;
    mTrack = nullptr;
    stop();
    destroyTrackLine();
    mMoveCallback.reset();
}

void AnimationTrackController::setTarget(Node* target)
{
    mTarget = target;
    if (mTrack)
        mTrack->setAssociatedNode(target);
}

ICollisionWorld* AnimationTrackController::world() const
{
    return mCollisionWorld ? mCollisionWorld : mainCollisionWorld();
}

Vector3 AnimationTrackController::targetPosition() const
{
    return mTarget ? mTarget->getPosition() : Vector3::ZERO;
}

Quaternion AnimationTrackController::facingOrientation(const Vector3& d, bool yawOnly)
{
    const float yaw = -std::atan2(d.z, d.x);
    const Quaternion turn(Radian(yaw), Vector3::UNIT_Y);
    if (yawOnly)
        return turn;
    const float pitch = clampedAngle(-d.y) - Math::HALF_PI;
    return turn * Quaternion(Radian(pitch), Vector3::UNIT_Z);
}

Vector3 AnimationTrackController::getFacing(const Quaternion& orientation)
{
    return orientation * Vector3::UNIT_X;
}

void AnimationTrackController::start()
{
    // A move that replaces a running one ends the old callback first: its owner restores
    // what it switched off and removes what it laid out.
    if (MoveCallbackPtr old = std::move(mMoveCallback))
    {
        mMoveCallback.reset();
        old->onEnd(targetPosition());
    }
    if (mRunning)
        return;
    if (mSceneManager && !mSampleNode)
        mSampleNode = mSceneManager->createSceneNode();
    mTimePosition = 0.0f;
    mKeyIndex = -1;
    mRunning = true;
}

bool AnimationTrackController::createAnimation(float length, std::uint32_t rotationMode)
{
    delete mAnimation;
    mAnimation = nullptr;
    mTrack = nullptr;
    auto* animation =
        new Ext::Animation(TOgreName("AnimationTrackController_" + std::to_string(++g_nextAnimation)), length);
    animation->setInterpolationMode(0);
    animation->setRotationInterpolationMode(rotationMode);
    try
    {
        mTrack = static_cast<Ext::NodeAnimationTrack*>(animation->createTrack(0, TOgreName("NodeAnimationTrack")));
    }
    catch (const std::exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, std::string("[3D] AnimationTrackController: no node track: ") + e.what());
        delete animation;
        mTimePosition = 0.0f;
        mKeyIndex = -1;
        return false;
    }
    mTrack->setAssociatedNode(mTarget);
    mAnimation = animation;
    mTimePosition = 0.0f;
    mKeyIndex = -1;
    return true;
}

void AnimationTrackController::replaceCallback(MoveCallbackPtr callback, const Vector3& first)
{
    mMoveCallback = std::move(callback);
    if (MoveCallbackPtr held = mMoveCallback)
        held->onStart(first);
}

void AnimationTrackController::moveAlongPath(const std::vector<Vector3>& path, float speed, std::uint32_t flags,
                                             MoveCallbackPtr callback)
{
    if (path.size() < 2)
        return;
    mFlags = flags;
    start();
    const std::vector<Vector3> points = path;
    mSpeed = speed;
    replaceCallback(std::move(callback), points.front());
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += points[i].distance(points[i - 1]);
    if ((flags & FACE_TRAVEL) && (flags & TURNING_PATH))
    {
        buildTurningPath(points, speed);
        return;
    }
    if (!createAnimation(length, 2))
        return;
    float distance = 0.0f;
    TransformKeyFrame* previous = nullptr;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        if (i > 0)
            distance += points[i].distance(points[i - 1]);
        TransformKeyFrame* key = mTrack->createNodeKeyFrame(distance);
        key->setTranslate(points[i]);
        if (flags & FACE_TRAVEL)
        {
            const Vector3 direction = i > 0 ? normalised(points[i] - points[i - 1]) : Vector3::ZERO;
            const float yaw = -std::atan2(direction.z, direction.x);
            const float pitch = (flags & YAW_ONLY) ? 0.0f : clampedAngle(-direction.y) - Math::HALF_PI;
            const Quaternion q = Quaternion(Radian(yaw), Vector3::UNIT_Y) * Quaternion(Radian(pitch), Vector3::UNIT_Z);
            key->setRotation(q);
            if (previous)
                previous->setRotation(q);
        }
        previous = key;
    }
    mTrack->_keyFrameDataChanged();
}

void AnimationTrackController::buildTurningPath(const std::vector<Vector3>& path, float speed)
{
    const bool yawOnly = (mFlags & YAW_ONLY) != 0;
    const float w = kTurnSpeed;
    const Quaternion current = mTarget ? mTarget->_getDerivedOrientation() : Quaternion::IDENTITY;
    std::vector<KeyPointInfo> records;
    KeyPointInfo first;
    first.position = path[0];
    first.arrivalDirection = current * Vector3::UNIT_X;
    first.departureDirection = normalised(path[1] - path[0]);
    first.arrivalOrientation = current;
    first.departureOrientation = facingOrientation(first.departureDirection, yawOnly);
    first.reachedOrientation = current;
    first.facing = current * Vector3::UNIT_X;
    records.push_back(first);
    float distance = 0.0f;
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
    {
        distance += path[i].distance(path[i - 1]);
        const Vector3 arrival = normalised(path[i] - path[i - 1]);
        const Vector3 departure = normalised(path[i + 1] - path[i]);
        if (arrival == departure)
            continue;
        KeyPointInfo corner;
        corner.distance = distance;
        corner.position = path[i];
        corner.arrivalDirection = arrival;
        corner.departureDirection = departure;
        corner.arrivalOrientation = facingOrientation(arrival, yawOnly);
        corner.departureOrientation = facingOrientation(departure, yawOnly);
        records.push_back(corner);
    }
    distance += path.back().distance(path[path.size() - 2]);
    KeyPointInfo last;
    last.distance = distance;
    last.position = path.back();
    last.arrivalDirection = last.departureDirection = normalised(path.back() - path[path.size() - 2]);
    last.arrivalOrientation = last.departureOrientation = facingOrientation(last.arrivalDirection, yawOnly);
    records.push_back(last);

    std::vector<Frame> frames;
    for (std::size_t i = 0; i + 1 < records.size(); ++i)
    {
        KeyPointInfo& from = records[i];
        KeyPointInfo& to = records[i + 1];
        frames.push_back({from.distance, from.position, from.reachedOrientation});
        const float segmentTime = (to.distance - from.distance) / speed;
        const float turnTime = clampedAngle(from.facing.dotProduct(to.arrivalDirection)) / w;
        if (turnTime >= segmentTime)
        {
            const float fraction = turnTime > 0.0f ? segmentTime / turnTime : 1.0f;
            to.reachedOrientation = Quaternion::Slerp(fraction, from.reachedOrientation, to.arrivalOrientation, true);
            to.facing = (to.reachedOrientation * Vector3::UNIT_X).normalisedCopy();
        }
        else
        {
            const float turned = speed * turnTime;
            frames.push_back({from.distance + turned, from.position + from.departureDirection * turned,
                              to.arrivalOrientation});
            to.reachedOrientation = to.arrivalOrientation;
            to.facing = to.reachedOrientation * Vector3::UNIT_X;
        }
    }
    const KeyPointInfo& end = records.back();
    frames.push_back({end.distance, end.position, end.reachedOrientation});
    if (differs(end.reachedOrientation, end.arrivalOrientation))
    {
        // The model finishes its turn standing at the end.
        const float angle =
            clampedAngle((end.reachedOrientation * Vector3::UNIT_X).normalisedCopy().dotProduct(end.arrivalDirection));
        frames.push_back({end.distance + angle / w * speed, end.position, end.arrivalOrientation});
    }
    if (!createAnimation(frames.back().distance, 1))
        return;
    for (const Frame& frame : frames)
    {
        TransformKeyFrame* key = mTrack->createNodeKeyFrame(frame.distance);
        key->setTranslate(frame.position);
        key->setRotation(frame.orientation);
    }
    mTrack->_keyFrameDataChanged();
}

void AnimationTrackController::jumpTo(const Vector3& to, const Vector3& from, float peakHeight, float speed,
                                      std::uint32_t flags, MoveCallbackPtr callback)
{
    const float d = from.distance(to);
    if (!(d > 0.0f))
        return;
    mFlags = flags;
    const float a = peakHeight - from.y;
    const float b = peakHeight - to.y;
    const float h = std::max(a, b);
    if (a < 0.0f || b < 0.0f)
        return;
    start();
    if (!createAnimation(d, 2))
    {
        mSpeed = speed;
        replaceCallback(std::move(callback), from);
        return;
    }
    Vector3 across(to.x - from.x, 0.0f, to.z - from.z);
    across = normalised(across);
    const Quaternion facing = Vector3::UNIT_X.getRotationTo(across, Vector3::UNIT_Y);
    std::vector<TransformKeyFrame*> keys;
    auto addKey = [&](float time, const Vector3& position)
    {
        TransformKeyFrame* key = mTrack->createNodeKeyFrame(time);
        key->setTranslate(position);
        if (flags & FACE_TRAVEL)
            key->setRotation(facing);
        keys.push_back(key);
    };
    if (h <= 0.0f)
    {
        // The peak is level with both ends: a straight move, no arc to divide by.
        addKey(0.0f, from);
        addKey(d, to);
    }
    else
    {
        const float samples = std::max(3.0f, 2.0f * d);
        const float step = d / samples;
        const float k = (d * 0.5f) * (d * 0.5f) / h;
        const float x0 = -std::sqrt(k * a);
        const float x1 = std::sqrt(k * b);
        const float span = x1 - x0;
        for (int i = 0;; ++i)
        {
            const float x = x0 + step * static_cast<float>(i);
            if (x > x1 + 1e-5f * span)
            {
                addKey(d, to);
                break;
            }
            const float along = x - x0;
            addKey(along / span * d,
                   Vector3(from.x + along * across.x, peakHeight - x * x / k, from.z + along * across.z));
        }
    }
    mTrack->_keyFrameDataChanged();
    mSpeed = speed;
    replaceCallback(std::move(callback), from);
}

void AnimationTrackController::moveAlongTransforms(const std::vector<PathTransform>& keys, float speed,
                                                   MoveCallbackPtr callback)
{
    if (keys.empty())
        return;
    start();
    mFlags = FACE_TRAVEL;
    float length = 0.0f;
    for (std::size_t i = 1; i < keys.size(); ++i)
        length += keys[i].position.distance(keys[i - 1].position);
    if (createAnimation(length, 2))
    {
        float distance = 0.0f;
        for (std::size_t i = 0; i < keys.size(); ++i)
        {
            if (i > 0)
                distance += keys[i].position.distance(keys[i - 1].position);
            TransformKeyFrame* key = mTrack->createNodeKeyFrame(distance);
            key->setTranslate(keys[i].position);
            key->setRotation(keys[i].orientation);
            key->setScale(keys[i].scale);
        }
        mTrack->_keyFrameDataChanged();
    }
    mSpeed = speed;
    replaceCallback(std::move(callback), keys.front().position);
}

void AnimationTrackController::update(float seconds)
{
    if (mPaused || !mRunning || !mAnimation || !mTarget || !mSampleNode)
        return;
    // No time, or none that makes sense, advances nothing.
    const float dt = seconds > 0.0f ? std::min(seconds, kMaxStep) : 0.0f;
    const float advance = dt > 0.0f ? dt * mSpeed : 0.0f;
    const float length = mAnimation->getLength();
    float t = mTimePosition + (std::isnan(advance) ? 0.0f : advance);
    t = std::min(t, length);
    const std::vector<float> times = mAnimation->getKeyFrameTimes();
    if (times.empty())
        return;
    const std::uint32_t found = keyAtOrAfter(times, t);
    for (std::uint32_t i = static_cast<std::uint32_t>(std::max(mKeyIndex, 0)); i < found; ++i)
    {
        if (!mAnimation)
            return;
        applyTimeIndex(times[i], i);
    }
    if (mAnimation)
        applyTimeIndex(t, found);
}

void AnimationTrackController::applyTimeIndex(float time, std::uint32_t key)
{
    if (mPaused || !mRunning || !mTrack)
        return;
    if (mTarget && mSampleNode)
    {
        mSampleNode->resetToInitialState();
        mTrack->applyToNode(mSampleNode, Ext::TrackTimeIndex(time, key), 1.0f, 1.0f);
        const Vector3 sample = mSampleNode->getPosition();
        if (mFlags & LOCAL_SPACE)
            mTarget->translate(sample - mTarget->getPosition(), Node::TS_LOCAL);
        else
            mTarget->translate(sample - mTarget->_getDerivedPosition(), Node::TS_WORLD);
        if (mFlags & FACE_TRAVEL)
            mTarget->setOrientation(mSampleNode->getOrientation());
        if (MoveCallbackPtr callback = mMoveCallback)
        {
            const bool keyReached = static_cast<int>(key) != mKeyIndex || time >= mAnimation->getLength();
            callback->onMove(mTarget->_getDerivedPosition(), time, keyReached, (mFlags & KEY_FLAG) != 0);
            if (!mRunning || !mAnimation)
                return;
        }
        if (mFlags & OBSTACLE_STOP)
        {
            CollisionRayHit hit;
            ICollisionWorld* collision = world();
            const Ray ray(mTarget->_getDerivedPosition() + Vector3::UNIT_Y,
                          mTarget->_getDerivedOrientation() * Vector3::UNIT_X);
            if (collision && collision->rayHit(ray, 1.0f, hit, 16u))
            {
                stop();
                return;
            }
        }
        mTimePosition = time;
        mKeyIndex = static_cast<int>(key);
    }
    if (isFinished())
        stop();
}

void AnimationTrackController::stop()
{
    if (!mRunning)
        return;
    delete mAnimation;
    mAnimation = nullptr;
    mTrack = nullptr;
    if (mSampleNode)
    {
        if (mSceneManager)
            mSceneManager->destroySceneNode(mSampleNode);
        mSampleNode = nullptr;
    }
    MoveCallbackPtr callback = std::move(mMoveCallback);
    mMoveCallback.reset();
    const Vector3 position = targetPosition();
    mRunning = false;
    if (callback)
        callback->onEnd(position);
}

bool AnimationTrackController::isFinished() const
{
    return !mAnimation || mTimePosition >= mAnimation->getLength();
}

SceneNode* AnimationTrackController::sampleAt(float distance)
{
    if (!mAnimation || !mTrack || !mSampleNode)
        return nullptr;
    const float length = mAnimation->getLength();
    if (!(distance < length))
        return nullptr;
    const float t = std::min(distance, length);
    const std::vector<float>& times = mAnimation->getKeyFrameTimes();
    mSampleNode->resetToInitialState();
    mTrack->applyToNode(mSampleNode, Ext::TrackTimeIndex(t, keyAtOrAfter(times, t)), 1.0f, 1.0f);
    return mSampleNode;
}

void AnimationTrackController::setShowTrackLine(bool show)
{
    mShowTrackLine = show;
    if (!show)
    {
        destroyTrackLine();
        return;
    }
    destroyTrackLine();
    if (!mAnimation || !mTrack || !mSampleNode || !mSceneManager)
        return;
    const std::string name = mAnimation->getName().toString();
    MaterialPtr base = MaterialManager::getSingleton().getByName("BaseWhiteNoLighting");
    std::string material = "BaseWhiteNoLighting";
    if (base)
    {
        MaterialPtr line = base->clone(name + "_Material");
        if (line && line->getNumTechniques() && line->getTechnique(0)->getNumPasses())
            line->getTechnique(0)->getPass(0)->setDepthCheckEnabled(false);
        material = name + "_Material";
    }
    mTrackLine = mSceneManager->createManualObject(name + "_TrackLine");
    mTrackLine->begin(material, RenderOperation::OT_LINE_STRIP);
    const std::vector<float>& times = mAnimation->getKeyFrameTimes();
    const float length = mAnimation->getLength();
    for (int i = 0;; ++i)
    {
        const float t = 0.001f * static_cast<float>(i);
        if (t > length)
            break;
        mSampleNode->resetToInitialState();
        mTrack->applyToNode(mSampleNode, Ext::TrackTimeIndex(t, keyAtOrAfter(times, t)), 1.0f, 1.0f);
        mTrackLine->position(mSampleNode->getPosition());
    }
    mTrackLine->end();
    mSceneManager->getRootSceneNode()->attachObject(mTrackLine);
}

void AnimationTrackController::destroyTrackLine()
{
    if (!mTrackLine)
        return;
    const std::string name = mTrackLine->getName();
    const std::string material = name.substr(0, name.size() - std::string("_TrackLine").size()) + "_Material";
    MaterialManager::getSingleton().remove(material, ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    if (mSceneManager)
        mSceneManager->destroyManualObject(mTrackLine);
    mTrackLine = nullptr;
}
} // namespace Ogre
