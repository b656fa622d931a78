#pragma once
#include "engine/animation/tree/AnimNode.h"

namespace Ogre
{
class Animation;

// The leaf: plays one skeletal animation of the owner's skeleton between a start and an
// end fraction of its length, endlessly or a number of passes.
class AnimNodeSkeleton : public AnimNode
{
    OGRE_DECLARE_CLASS(AnimNodeSkeleton)
public:
    explicit AnimNodeSkeleton(const TOgreName& name = TOgreName());

    void attach(AnimEntity* owner) override;
    void update(float timeStep, float weight) override;
    void getBontAtomList(BoneAtomList& atoms, float weight) override;
    void play() override;
    void resume() override { mPlaying = true; }
    void stop() override;
    void onDeactivate() override;
    void copyValues(const AnimNode* other) override;

    // Looked up at the next attach.
    virtual void setAnimName(const TOgreName& name) { mAnimName = name; }
    virtual const TOgreName& getAnimName() const { return mAnimName; }
    virtual bool isPlaying() const { return mPlaying; }
    virtual void setTimePosition(float time);
    virtual float getTimePosition() const { return mTimePos; }
    virtual void setPlayCount(std::int32_t count) { mPlayCount = count; }
    virtual std::int32_t getPlayCount() const { return mPlayCount; }

    void setAnimation(Animation* animation);
    Animation* getAnimation() const { return mAnimation; }
    void rewind();
    std::uint32_t getLoops() const { return mLoops; }
    void setRange(float startFactor, float endFactor)
    {
        mStartFactor = startFactor;
        mEndFactor = endFactor;
    }
    void setStaticWhenEnd(bool hold) { mStaticWhenEnd = hold; }
    void setPlaybackSpeed(float speed) { mPlaybackSpeed = speed; }

    static void registerProperties();

private:
    TOgreName mAnimName;
    float mStartFactor = 0.0f;
    float mEndFactor = 1.0f;
    float mPlaybackSpeed = 1.0f;
    bool mPlaying = false;
    std::int32_t mPlayCount = 0;
    bool mStaticWhenEnd = false;
    Animation* mAnimation = nullptr;
    std::uint32_t mLoops = 0;
    float mTimePos = 0.0f;
};
} // namespace Ogre
