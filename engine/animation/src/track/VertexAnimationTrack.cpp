#include "engine/animation/track/VertexAnimationTrack.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>

#include <vector>

namespace Ogre
{
namespace Ext
{
OGRE_IMPLEMENT_CLASS(VertexAnimationTrack, "VertexAnimationTrack", &AnimationTrack::msClassInfo);
OGRE_IMPLEMENT_CLASS(VertexMorphAnimationTrack, "VertexMorphAnimationTrack", &VertexAnimationTrack::msClassInfo);
OGRE_IMPLEMENT_CLASS(VertexPoseAnimationTrack, "VertexPoseAnimationTrack", &VertexAnimationTrack::msClassInfo);

VertexAnimationTrack::VertexAnimationTrack(Type type)
    : mType(type),
      mHolder(new Ogre::Animation("VertexAnimationTrack", 0.0f)),
      mTrack(mHolder->createVertexTrack(0, type == MORPH ? VAT_MORPH : VAT_POSE))
{
}

VertexAnimationTrack::~VertexAnimationTrack() = default;

KeyFrame* VertexAnimationTrack::createVertexKeyFrame(float time)
{
    return getVertexKeyFrame(createKeyFrame(time));
}

KeyFrame* VertexAnimationTrack::getVertexKeyFrame(std::uint16_t index) const
{
    return index < mTrack->getNumKeyFrames() ? mTrack->getKeyFrame(index) : nullptr;
}

VertexData* VertexAnimationTrack::getAssociatedVertexData() const
{
    return mTrack->getAssociatedVertexData();
}

void VertexAnimationTrack::setAssociatedVertexData(VertexData* data)
{
    mTrack->setAssociatedVertexData(data);
}

void VertexAnimationTrack::insertKeyValue(std::uint16_t index)
{
    mTrack->createKeyFrame(mKeyTimes[index]);
}

void VertexAnimationTrack::removeKeyValue(std::uint16_t index)
{
    mTrack->removeKeyFrame(index);
}

void VertexAnimationTrack::removeAllKeyValues()
{
    mTrack->removeAllKeyFrames();
}

void VertexAnimationTrack::storeKeyTime(std::uint16_t index, float time)
{
    AnimationTrack::storeKeyTime(index, time);
    // OGRE's keys cannot be moved: the keys are made again in order, values kept.
    std::vector<HardwareVertexBufferSharedPtr> buffers;
    std::vector<VertexPoseKeyFrame::PoseRefList> poses;
    for (unsigned short i = 0; i < mTrack->getNumKeyFrames(); ++i)
    {
        if (mType == MORPH)
            buffers.push_back(mTrack->getVertexMorphKeyFrame(i)->getVertexBuffer());
        else
            poses.push_back(mTrack->getVertexPoseKeyFrame(i)->getPoseReferences());
    }
    mTrack->removeAllKeyFrames();
    for (std::size_t i = 0; i < mKeyTimes.size(); ++i)
    {
        KeyFrame* key = mTrack->createKeyFrame(mKeyTimes[i]);
        if (mType == MORPH && i < buffers.size())
            static_cast<VertexMorphKeyFrame*>(key)->setVertexBuffer(buffers[i]);
        else if (mType == POSE && i < poses.size())
            for (const auto& ref : poses[i])
                static_cast<VertexPoseKeyFrame*>(key)->addPoseReference(ref.poseIndex, ref.influence);
    }
}

bool VertexAnimationTrack::hasNonZeroKeyFrames() const
{
    return mTrack->hasNonZeroKeyFrames();
}

void VertexAnimationTrack::_keyFrameDataChanged()
{
    mTrack->_keyFrameDataChanged();
}

float VertexAnimationTrack::evaluationTime(const TrackTimeIndex& timeIndex) const
{
    const float length = getWrapTime();
    if (mHolder->getLength() != length)
        mHolder->setLength(length);
    return heldTrackTime(timeIndex);
}

void VertexAnimationTrack::applyToVertexData(VertexData* data, const TrackTimeIndex& timeIndex, float weight,
                                             const PoseList* poses)
{
    if (!data || mKeyTimes.empty())
        return;
    // A morph key without a buffer has nothing to blend.
    if (mType == MORPH)
        for (unsigned short i = 0; i < mTrack->getNumKeyFrames(); ++i)
            if (!mTrack->getVertexMorphKeyFrame(i)->getVertexBuffer())
                return;
    mTrack->applyToVertexData(data, Ogre::TimeIndex(evaluationTime(timeIndex)), weight, poses);
}
} // namespace Ext
} // namespace Ogre
