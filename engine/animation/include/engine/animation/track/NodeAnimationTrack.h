#pragma once
// The engine's node track: key times and modes of the engine's track, key values held
// in and evaluated through an OGRE node track. OGRE's tracks need an OGRE animation as
// parent: each engine track keeps a private one, fed with its length and modes.
#include "engine/animation/track/AnimationTrack.h"

#include <memory>

namespace Ogre
{
class Animation;
class Node;
class NodeAnimationTrack;
class TransformKeyFrame;

namespace Ext
{
class NodeAnimationTrack : public AnimationTrack
{
    OGRE_DECLARE_CLASS(NodeAnimationTrack)
public:
    NodeAnimationTrack();
    explicit NodeAnimationTrack(const TOgreName& name);
    ~NodeAnimationTrack() override;

    // A key at the time (after keys of an equal time): translation 0, scale 1,
    // rotation identity.
    TransformKeyFrame* createNodeKeyFrame(float time);
    // Null past the keys.
    TransformKeyFrame* getNodeKeyFrame(std::uint16_t index) const;
    // The key values at the time in the track's mode; false on a track without keys.
    bool getInterpolatedKeyFrame(const TrackTimeIndex& timeIndex, TransformKeyFrame& out) const;
    // Moves, turns and scales the associated node by the value at the time; the weight
    // blends the rotation from identity along the shortest path.
    void apply(const TrackTimeIndex& timeIndex, float weight = 1.0f, float scale = 1.0f);
    void applyToNode(Node* node, const TrackTimeIndex& timeIndex, float weight = 1.0f, float scale = 1.0f);

    Node* getAssociatedNode() const { return mNode; }
    void setAssociatedNode(Node* node) { mNode = node; }
    // Kept with the key values: OGRE's shortest-path switch for rotations.
    bool getUseShortestRotationPath() const;
    void setUseShortestRotationPath(bool useShortest);

    bool hasNonZeroKeyFrames() const override;
    void _keyFrameDataChanged() override;

    // "TRAC", then "TNOD" version 2: the shortest-path switch, the key count, a byte of
    // flags (1 translations, 2 rotations, 4 scales) and the parts that differ from the
    // defaults. Version 1 keys are whole records of translation, scale and rotation.
    bool save(Stream& stream) override;
    // A missing "TNOD", key times out of order, or a key count other than the key times'
    // or more than the chunk holds, fails the load.
    bool load(Stream& stream, Linker* linker) override;

protected:
    void insertKeyValue(std::uint16_t index) override;
    void removeKeyValue(std::uint16_t index) override;
    void removeAllKeyValues() override;
    void storeKeyTime(std::uint16_t index, float time) override;

private:
    // The private OGRE animation takes this track's wrap length and modes.
    void syncHolder() const;

    std::unique_ptr<Ogre::Animation> mHolder;
    Ogre::NodeAnimationTrack* mTrack;
    Node* mNode = nullptr;
};
} // namespace Ext
} // namespace Ogre
