#pragma once
// The engine's numeric track: key times and modes of the engine's track, key values held
// in and evaluated through an OGRE numeric track inside a private OGRE animation.
#include "engine/animation/track/AnimationTrack.h"

#include <OgreAnimable.h>

#include <memory>

namespace Ogre
{
class Animation;
class NumericAnimationTrack;
class NumericKeyFrame;

namespace Ext
{
class NumericAnimationTrack : public AnimationTrack
{
    OGRE_DECLARE_CLASS(NumericAnimationTrack)
public:
    NumericAnimationTrack();
    explicit NumericAnimationTrack(const TOgreName& name);
    ~NumericAnimationTrack() override;

    // A key at the time holding the number 0.
    NumericKeyFrame* createNumericKeyFrame(float time);
    // Null past the keys.
    NumericKeyFrame* getNumericKeyFrame(std::uint16_t index) const;
    // The number at the time in the track's mode; false on a track without keys.
    bool getInterpolatedKeyFrame(const TrackTimeIndex& timeIndex, NumericKeyFrame& out) const;
    // Adds the value at the time, times weight and scale, to the associated animable value.
    void apply(const TrackTimeIndex& timeIndex, float weight = 1.0f, float scale = 1.0f);
    void applyToAnimable(const AnimableValuePtr& value, const TrackTimeIndex& timeIndex, float weight = 1.0f,
                         float scale = 1.0f);

    const AnimableValuePtr& getAssociatedAnimable() const { return mAnimable; }
    void setAssociatedAnimable(const AnimableValuePtr& value) { mAnimable = value; }

    void _keyFrameDataChanged() override;

protected:
    void insertKeyValue(std::uint16_t index) override;
    void removeKeyValue(std::uint16_t index) override;
    void removeAllKeyValues() override;
    void storeKeyTime(std::uint16_t index, float time) override;

private:
    // The OGRE time the value is read at: a discrete track holds the earlier key's value.
    float evaluationTime(const TrackTimeIndex& timeIndex) const;

    std::unique_ptr<Ogre::Animation> mHolder;
    Ogre::NumericAnimationTrack* mTrack;
    AnimableValuePtr mAnimable;
};
} // namespace Ext
} // namespace Ogre
