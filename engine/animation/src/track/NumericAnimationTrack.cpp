#include "engine/animation/track/NumericAnimationTrack.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>

#include <vector>

namespace Ogre
{
namespace Ext
{
OGRE_IMPLEMENT_CLASS(NumericAnimationTrack, "NumericAnimationTrack", &AnimationTrack::msClassInfo);

NumericAnimationTrack::NumericAnimationTrack()
    : mHolder(new Ogre::Animation("NumericAnimationTrack", 0.0f)), mTrack(mHolder->createNumericTrack(0))
{
}

NumericAnimationTrack::NumericAnimationTrack(const TOgreName& name) : NumericAnimationTrack()
{
    setName(name);
}

NumericAnimationTrack::~NumericAnimationTrack() = default;

NumericKeyFrame* NumericAnimationTrack::createNumericKeyFrame(float time)
{
    return getNumericKeyFrame(createKeyFrame(time));
}

NumericKeyFrame* NumericAnimationTrack::getNumericKeyFrame(std::uint16_t index) const
{
    return index < mTrack->getNumKeyFrames() ? mTrack->getNumericKeyFrame(index) : nullptr;
}

void NumericAnimationTrack::insertKeyValue(std::uint16_t index)
{
    // An empty number cannot be blended: every key starts at 0.
    mTrack->createNumericKeyFrame(mKeyTimes[index])->setValue(AnyNumeric(Real(0)));
}

void NumericAnimationTrack::removeKeyValue(std::uint16_t index)
{
    mTrack->removeKeyFrame(index);
}

void NumericAnimationTrack::removeAllKeyValues()
{
    mTrack->removeAllKeyFrames();
}

void NumericAnimationTrack::storeKeyTime(std::uint16_t index, float time)
{
    AnimationTrack::storeKeyTime(index, time);
    // OGRE's keys cannot be moved: the keys are made again in order, values kept.
    std::vector<AnyNumeric> values;
    for (unsigned short i = 0; i < mTrack->getNumKeyFrames(); ++i)
        values.push_back(mTrack->getNumericKeyFrame(i)->getValue());
    mTrack->removeAllKeyFrames();
    for (std::size_t i = 0; i < values.size() && i < mKeyTimes.size(); ++i)
        mTrack->createNumericKeyFrame(mKeyTimes[i])->setValue(values[i]);
}

void NumericAnimationTrack::_keyFrameDataChanged()
{
    mTrack->_keyFrameDataChanged();
}

float NumericAnimationTrack::evaluationTime(const TrackTimeIndex& timeIndex) const
{
    const float length = getWrapTime();
    if (mHolder->getLength() != length)
        mHolder->setLength(length);
    return heldTrackTime(timeIndex);
}

bool NumericAnimationTrack::getInterpolatedKeyFrame(const TrackTimeIndex& timeIndex, NumericKeyFrame& out) const
{
    if (mKeyTimes.empty())
        return false;
    mTrack->getInterpolatedKeyFrame(Ogre::TimeIndex(evaluationTime(timeIndex)), &out);
    return true;
}

void NumericAnimationTrack::apply(const TrackTimeIndex& timeIndex, float weight, float scale)
{
    applyToAnimable(mAnimable, timeIndex, weight, scale);
}

void NumericAnimationTrack::applyToAnimable(const AnimableValuePtr& value, const TrackTimeIndex& timeIndex,
                                           float weight, float scale)
{
    if (!value || mKeyTimes.empty())
        return;
    mTrack->applyToAnimable(value, Ogre::TimeIndex(evaluationTime(timeIndex)), weight, scale);
}
} // namespace Ext
} // namespace Ogre
