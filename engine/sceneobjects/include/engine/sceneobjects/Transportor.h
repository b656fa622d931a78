#pragma once
#include "engine/sceneobjects/ITransportObject.h"

#include <OgreMatrix4.h>
#include <OgrePrerequisites.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Ogre
{
// Turns a transport's path into a node animation on its node (a Hermite curve through
// the key points at constant speed) and plays it by a clock, reporting key points.
class Transportor
{
public:
    // Milliseconds; the root timer's when none is given.
    using Clock = std::function<std::uint64_t()>;
    using KeyTimeMap = std::map<float, tagITRANSPORTPOINT>;

    explicit Transportor(Clock clock = Clock());
    virtual ~Transportor();
    Transportor(const Transportor&) = delete;
    Transportor& operator=(const Transportor&) = delete;

    bool setup(const TransportInfo& info, std::int32_t interpolation = 1, std::int32_t unused = 1);
    // False (with a line) for fewer than three key points, a path of no length or no speed.
    bool buildAnimation();
    bool start();
    // Per frame: places the node at the current time and reports the key point reached.
    virtual bool update();
    void destroyAnimation();
    // Stops a running transport; whether there is anything to stop.
    bool stopIfRunning();

    void computeTangents();
    Vector3 tangentAt(std::size_t segment, float t) const;
    Vector3 tangentAt(float u) const;
    void faceTravelDirection();

    Animation* getAnimation() const { return mAnimation; }
    AnimationState* getAnimationState() const { return mState; }
    const KeyTimeMap& getKeyTimes() const { return mKeyTimes; }
    const std::vector<tagITRANSPORTPOINT>& getKeyPoints() const { return mKeyPoints; }
    std::int32_t getRunState() const { return mRunState; }
    float getDuration() const { return mDuration; }

private:
    float seconds() const;
    void applyAt(float time);
    void checkKeyPoints();

    std::int32_t mId = 0;
    SceneManager* mSceneManager = nullptr;
    SceneNode* mNode = nullptr;
    std::int32_t mInterpolation = 1;
    float mSpeed = 0.0f;
    bool mOrient = true;
    float mStartRatio = 0.0f;
    std::vector<tagITRANSPORTPOINT> mKeyPoints;
    ITransportKeyPointListener* mListener = nullptr;
    std::uint32_t mUserValue = 0;
    Matrix4 mBasis;
    Animation* mAnimation = nullptr;
    NodeAnimationTrack* mTrack = nullptr;
    AnimationState* mState = nullptr;
    std::int32_t mLastType = -1;
    std::int32_t mLastId = -1;
    KeyTimeMap mKeyTimes;
    float mDuration = 0.0f;
    float mStartTime = 0.0f;
    std::int32_t mRunState = 0;
    Clock mClock;
};
} // namespace Ogre
