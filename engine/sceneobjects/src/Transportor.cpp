#include "engine/sceneobjects/Transportor.h"

#include "engine/core/log/EngineLog.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTimer.h>

#include <chrono>
#include <cmath>
#include <sstream>

namespace Ogre
{
namespace
{
const char* const TAG = "3D交通系统:";

// The trip's trace: the debug level, below what the logs keep by default.
void say(const std::string& text)
{
    engineLog(0, TAG + text);
}

void refuse(const std::string& text)
{
    engineLog(ENGINE_LOG_ERROR, TAG + text);
}

std::string number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::uint64_t rootMilliseconds()
{
    if (Root* root = Root::getSingletonPtr())
        if (Timer* timer = root->getTimer())
            return timer->getMilliseconds();
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
} // namespace

Transportor::Transportor(Clock clock) : mClock(clock ? std::move(clock) : Clock(&rootMilliseconds))
{
    mBasis = Matrix4(2, -2, 1, 1, -3, 3, -2, -1, 0, 0, 1, 0, 1, 0, 0, 0);
}

Transportor::~Transportor()
{
    destroyAnimation();
}

float Transportor::seconds() const
{
    return static_cast<float>(static_cast<double>(mClock()) / 1000.0);
}

bool Transportor::setup(const TransportInfo& info, std::int32_t interpolation, std::int32_t)
{
    if (info.sceneManager)
        mSceneManager = info.sceneManager;
    if (info.node)
        mNode = info.node;
    mId = info.id;
    mInterpolation = interpolation;
    mSpeed = info.speed;
    mOrient = info.orientAlongPath != 0;
    mStartRatio = info.startRatio;
    mListener = info.listener;
    mUserValue = info.userValue;
    mKeyPoints = info.keyPoints;
    mBasis = Matrix4(2, -2, 1, 1, -3, 3, -2, -1, 0, 0, 1, 0, 1, 0, 0, 0);
    return true;
}

void Transportor::computeTangents()
{
    const std::size_t n = mKeyPoints.size();
    if (n < 2)
        return;
    const bool closed = mKeyPoints.front().position == mKeyPoints.back().position;
    auto p = [this](std::size_t i) { return mKeyPoints[i].position; };
    std::vector<Vector3> tangents(n);
    for (std::size_t i = 1; i + 1 < n; ++i)
        tangents[i] = 0.5f * (p(i + 1) - p(i - 1));
    tangents[0] = closed ? 0.5f * (p(1) - p(n - 2)) : 0.5f * (p(1) - p(0));
    tangents[n - 1] = closed ? 0.5f * (p(1) - p(n - 2)) : 0.5f * (p(n - 1) - p(n - 2));
    for (std::size_t i = 0; i < n; ++i)
        mKeyPoints[i].direction = tangents[i];
}

Vector3 Transportor::tangentAt(std::size_t segment, float t) const
{
    if (mKeyPoints.empty())
        return Vector3::ZERO;
    if (segment + 1 >= mKeyPoints.size())
        return mKeyPoints.back().direction;
    const tagITRANSPORTPOINT& a = mKeyPoints[segment];
    const tagITRANSPORTPOINT& b = mKeyPoints[segment + 1];
    if (t == 0.0f)
        return a.direction;
    if (t == 1.0f)
        return b.direction;
    // The power row (3t², 2t, 1, 0) times the basis.
    const float row[4] = {3 * t * t, 2 * t, 1, 0};
    float w[4];
    for (int c = 0; c < 4; ++c)
        w[c] = row[0] * mBasis[0][c] + row[1] * mBasis[1][c] + row[2] * mBasis[2][c] + row[3] * mBasis[3][c];
    return w[0] * a.position + w[1] * b.position + w[2] * a.direction + w[3] * b.direction;
}

Vector3 Transportor::tangentAt(float u) const
{
    if (mKeyPoints.size() < 2)
        return mKeyPoints.empty() ? Vector3::ZERO : mKeyPoints.front().direction;
    const float x = u * static_cast<float>(mKeyPoints.size() - 1);
    const float whole = std::floor(x);
    return tangentAt(static_cast<std::size_t>(whole < 0 ? 0 : whole), x - whole);
}

bool Transportor::buildAnimation()
{
    if (mKeyPoints.size() < 3)
    {
        refuse("[buildAnimation]关键点不足三个,动画名=[Animation_" + std::to_string(mId) + "]!");
        return false;
    }
    if (!mSceneManager || !mNode)
    {
        refuse("[buildAnimation]没有场景管理器或节点,动画名=[Animation_" + std::to_string(mId) + "]!");
        return false;
    }
    float length = 0.0f;
    for (std::size_t i = 1; i < mKeyPoints.size(); ++i)
        length += mKeyPoints[i].position.distance(mKeyPoints[i - 1].position);
    // No length or no speed gives no usable duration.
    if (!(length > 0.0f) || !(mSpeed > 0.0f) || !std::isfinite(length / mSpeed))
    {
        refuse("[buildAnimation]路径长度=[" + number(length) + "]速度=[" + number(mSpeed) +
               "]无法得到动画时长!");
        return false;
    }
    const float duration = length / mSpeed;
    const std::string name = "Animation_" + std::to_string(mId);
    say("动画名=[" + name + "]!");
    if (mOrient)
        computeTangents();
    if (mState)
    {
        say("[buildAnimation]想销毁AnimationState,动画名=[" + name + "]!\n");
        say("[buildAnimation]实际销毁AnimationState,动画名=[" + mAnimation->getName() + "]!\n");
        mSceneManager->destroyAnimationState(mAnimation->getName());
        mState = nullptr;
    }
    if (mAnimation)
    {
        say("[buildAnimation]想销毁Animation,动画名=[" + name + "]!\n");
        say("[buildAnimation]实际销毁Animation,动画名=[" + mAnimation->getName() + "]!\n");
        mSceneManager->destroyAnimation(mAnimation->getName());
        mAnimation = nullptr;
        mTrack = nullptr;
    }
    mKeyTimes.clear();
    mDuration = duration;
    mAnimation = mSceneManager->createAnimation(name, duration);
    mAnimation->setInterpolationMode(mInterpolation == 1 ? Animation::IM_SPLINE : Animation::IM_LINEAR);
    mTrack = mAnimation->createNodeTrack(0, mNode);
    mTrack->setUseShortestRotationPath(true);
    float walked = 0.0f;
    for (std::size_t i = 0; i < mKeyPoints.size(); ++i)
    {
        if (i > 0)
            walked += mKeyPoints[i].position.distance(mKeyPoints[i - 1].position);
        const float time = walked / length * duration;
        TransformKeyFrame* key = mTrack->createNodeKeyFrame(time);
        key->setTranslate(mKeyPoints[i].position);
        key->setRotation(Vector3::UNIT_X.getRotationTo(mKeyPoints[i].direction, Vector3::UNIT_Y));
        mKeyTimes.emplace(time, mKeyPoints[i]);
    }
    for (const auto& entry : mKeyTimes)
    {
        const Vector3& p = entry.second.position;
        say("id=[" + std::to_string(entry.second.id) + "] time=[" + number(entry.first) + "] position=[" +
            number(p.x) + "," + number(p.y) + "," + number(p.z) + "]! \n");
    }
    say("映射表大小=[" + std::to_string(mKeyTimes.size()) + "]!\n");
    mState = mSceneManager->createAnimationState(name);
    mState->setLoop(false);
    applyAt(duration * mStartRatio);
    say("当前动画进度=[" + number(duration * mStartRatio) + "]!\n");
    say("当前动画比率=[" + number(mStartRatio) + "]!\n");
    return true;
}

void Transportor::applyAt(float time)
{
    mNode->resetToInitialState();
    mState->setTimePosition(time);
    mTrack->applyToNode(mNode, TimeIndex(mState->getTimePosition()), 1.0f, 1.0f);
    if (mOrient)
        faceTravelDirection();
}

bool Transportor::start()
{
    if (!mState)
        return false;
    if (mRunState == 0)
        mRunState = 1;
    mStartTime = seconds();
    say("创建记时器 \n");
    return true;
}

bool Transportor::update()
{
    if (!mState || !mAnimation || mRunState == 0)
        return false;
    const float elapsed = seconds() - mStartTime;
    applyAt(mStartRatio * mDuration + elapsed);
    checkKeyPoints();
    return true;
}

void Transportor::checkKeyPoints()
{
    if (!mState || mKeyTimes.empty())
        return;
    const float t = mState->getTimePosition();
    const tagITRANSPORTPOINT* taken = nullptr;
    auto it = mKeyTimes.lower_bound(t);
    if (it != mKeyTimes.end())
    {
        if (it->first - t > 0.1f && it != mKeyTimes.begin())
            --it;
        taken = &it->second;
    }
    else if (mAnimation->getLength() - t <= 0.1f)
    {
        taken = &mKeyTimes.rbegin()->second;
        say("到达终点 time=" + number(t) + "\n");
    }
    if (!taken || taken->id == mLastId || !mListener)
        return;
    mLastType = taken->type;
    mLastId = taken->id;
    ITransportKeyPointListener::KeyPoint reached;
    reached.type = mLastType;
    reached.id = mLastId;
    mListener->onKeyPoint(reached);
    say("到达关键点[id=" + std::to_string(reached.id) + ",type=" + std::to_string(reached.type) + "]!\n");
}

void Transportor::faceTravelDirection()
{
    if (!mState || !mTrack || !mNode)
        return;
    const float back = mState->getTimePosition() - 0.2f;
    if (back < 0.0f)
        return;
    TransformKeyFrame sample(nullptr, back);
    mTrack->getInterpolatedKeyFrame(TimeIndex(back), &sample);
    Vector3 d = mNode->getPosition() - sample.getTranslate();
    if (d.length() > 1e-8f)
        d.normalise();
    else
        return; // standing still: keep the heading it has
    const Vector3 side = d.crossProduct(Vector3::UNIT_Y);
    const Vector3 up = side.crossProduct(d);
    const Quaternion rotation(d, up, side);
    const Node* parent = mNode->getParent();
    mNode->setOrientation(parent ? parent->_getDerivedOrientation().Inverse() : Quaternion::IDENTITY);
    mNode->rotate(rotation, Node::TS_LOCAL);
}

bool Transportor::stopIfRunning()
{
    if (mState && mRunState == 1)
        mRunState = 0;
    return mState != nullptr;
}

void Transportor::destroyAnimation()
{
    const std::string name = "Animation_" + std::to_string(mId);
    if (mState && mSceneManager)
    {
        say("想销毁AnimationState,动画名=[" + name + "]!\n");
        say("实际销毁AnimationState,动画名=[" + mAnimation->getName() + "]!\n");
        mSceneManager->destroyAnimationState(mAnimation->getName());
    }
    mState = nullptr;
    if (mAnimation && mSceneManager)
    {
        say("想销毁Animation,动画名=[" + name + "]!\n");
        say("实际销毁Animation,动画名=[" + mAnimation->getName() + "]!\n");
        mSceneManager->destroyAnimation(mAnimation->getName());
    }
    mAnimation = nullptr;
    mTrack = nullptr;
    mKeyTimes.clear();
    mKeyPoints.clear();
    mLastType = -1;
    mLastId = -1;
}
} // namespace Ogre
