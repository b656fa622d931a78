#pragma once
// The engine's vertex tracks: key times and modes of the engine's track, key values
// (morph buffers or pose references) held in and applied through an OGRE vertex track
// of the same kind inside a private OGRE animation.
#include "engine/animation/track/AnimationTrack.h"

#include <OgrePose.h>

#include <memory>

namespace Ogre
{
class Animation;
class KeyFrame;
class VertexAnimationTrack;
class VertexData;

namespace Ext
{
class VertexAnimationTrack : public AnimationTrack
{
    OGRE_DECLARE_CLASS(VertexAnimationTrack)
public:
    enum Type
    {
        MORPH = 1,
        POSE = 2,
    };

    explicit VertexAnimationTrack(Type type);
    ~VertexAnimationTrack() override;

    Type getType() const { return mType; }
    // A key at the time: a morph key without a buffer or a pose key without references.
    KeyFrame* createVertexKeyFrame(float time);
    // Null past the keys.
    KeyFrame* getVertexKeyFrame(std::uint16_t index) const;

    VertexData* getAssociatedVertexData() const;
    void setAssociatedVertexData(VertexData* data);
    // Blends the keys at the time into the vertex data (poses from the list).
    void applyToVertexData(VertexData* data, const TrackTimeIndex& timeIndex, float weight = 1.0f,
                           const PoseList* poses = nullptr);

    bool hasNonZeroKeyFrames() const override;
    void _keyFrameDataChanged() override;

protected:
    void insertKeyValue(std::uint16_t index) override;
    void removeKeyValue(std::uint16_t index) override;
    void removeAllKeyValues() override;
    void storeKeyTime(std::uint16_t index, float time) override;

private:
    float evaluationTime(const TrackTimeIndex& timeIndex) const;

    Type mType;
    std::unique_ptr<Ogre::Animation> mHolder;
    Ogre::VertexAnimationTrack* mTrack;
};

class VertexMorphAnimationTrack : public VertexAnimationTrack
{
    OGRE_DECLARE_CLASS(VertexMorphAnimationTrack)
public:
    VertexMorphAnimationTrack() : VertexAnimationTrack(MORPH) {}
    explicit VertexMorphAnimationTrack(const TOgreName& name) : VertexAnimationTrack(MORPH) { setName(name); }
};

class VertexPoseAnimationTrack : public VertexAnimationTrack
{
    OGRE_DECLARE_CLASS(VertexPoseAnimationTrack)
public:
    VertexPoseAnimationTrack() : VertexAnimationTrack(POSE) {}
    explicit VertexPoseAnimationTrack(const TOgreName& name) : VertexAnimationTrack(POSE) { setName(name); }
};
} // namespace Ext
} // namespace Ogre
