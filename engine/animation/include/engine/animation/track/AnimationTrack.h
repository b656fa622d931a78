#pragma once
// The engine's keyed track: key times, the interpolation mode and loop flag, and the
// lookup of the two keys around a time. Key values live in the derived tracks, which
// follow key insertions and removals through the value hooks.
#include "engine/core/object/OgreObject.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <cstdint>
#include <vector>

namespace Ogre
{
namespace Ext
{
class Animation;

enum TrackInterpolationMode : std::uint32_t
{
    TIM_LINEAR = 0,
    TIM_CURVE = 1,
    TIM_DISCRETE = 2,
};

// A time position; the global key index is kNoGlobalKey when the caller has none.
struct TrackTimeIndex
{
    static constexpr std::uint32_t kNoGlobalKey = 0xFFFFFFFFu;
    float time = 0.0f;
    std::uint32_t globalKeyIndex = kNoGlobalKey;

    TrackTimeIndex() = default;
    explicit TrackTimeIndex(float t, std::uint32_t key = kNoGlobalKey) : time(t), globalKeyIndex(key) {}
};

class AnimationTrack : public OgreObject
{
    OGRE_DECLARE_CLASS(AnimationTrack)
public:
    static constexpr std::uint16_t kNoKey = 0xFFFF;

    AnimationTrack() = default;
    ~AnimationTrack() override = default;

    virtual void setInterpolationMode(std::uint32_t mode, bool useOwn);
    virtual std::uint32_t getOwnInterpolationMode() const { return mInterpolationMode; }
    virtual void setUseOwnInterpolation(bool useOwn) { mUseOwnInterpolation = useOwn; }
    virtual bool getUseOwnInterpolation() const { return mUseOwnInterpolation; }
    virtual void setLoop(bool loop) { mLoop = loop; }
    virtual bool getLoop() const { return mLoop; }
    virtual std::uint16_t getNumKeyFrames() const { return static_cast<std::uint16_t>(mKeyTimes.size()); }
    // Raises std::out_of_range for an index past the keys.
    virtual float getKeyTime(std::uint16_t index) const;
    // Moves a key without reordering: a time beyond either neighbour changes nothing.
    virtual void setKeyTime(std::uint16_t index, float time);
    // The weight between the two keys around the time; raises std::out_of_range on a
    // track without keys.
    virtual float getKeyFramesAtTime(const TrackTimeIndex& timeIndex, std::uint16_t& firstKey,
                                     std::uint16_t& secondKey) const;
    // The first key at or after the (mapped) time; kNoKey when none.
    virtual std::uint16_t getKeyIndexAtTime(const TrackTimeIndex& timeIndex) const;
    // Inserted after keys of an equal time; answers the new index.
    virtual std::uint16_t createKeyFrame(float time);
    virtual void removeKeyFrame(std::uint16_t index);
    virtual void removeAllKeyFrames();
    virtual void _keyFrameDataChanged() {}
    virtual bool hasNonZeroKeyFrames() const { return true; }
    virtual void optimise() {}
    // Merges the key times into an ascending list without duplicates.
    virtual void _collectKeyFrameTimes(std::vector<float>& times) const;
    // Entry j: the number of this track's keys at or before global time j - 1.
    virtual void _buildKeyFrameIndexMap(const std::vector<float>& globalTimes);
    // The mode in force: the own mode when asked for, else the parent's, else linear.
    virtual std::uint32_t getInterpolationMode() const;

    // "TRAC": handle, modes, loop flag and key times after the object header. A missing
    // chunk or a key count the chunk cannot hold fails the load.
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    std::uint16_t getHandle() const { return mHandle; }
    void setHandle(std::uint16_t handle) { mHandle = handle; }
    Animation* getParent() const { return mParent; }
    // Set by the animation that takes the track.
    void _setParent(Animation* parent) { mParent = parent; }

protected:
    virtual void insertKeyValue(std::uint16_t index) = 0;
    virtual void removeKeyValue(std::uint16_t index) = 0;
    virtual void removeAllKeyValues() = 0;
    virtual void storeKeyTime(std::uint16_t index, float time);
    // Where a lookup past the last key continues at key 0: the parent's length, else the
    // last key's time.
    float getWrapTime() const;
    // The parent animation learns that the key times changed.
    void keyTimesChanged();
    // The time a held OGRE track is read at: the time on the key list, or the earlier
    // key's time in the discrete mode (OGRE's tracks have no such mode). Keys required.
    float heldTrackTime(const TrackTimeIndex& timeIndex) const;
    // True when the open chunk has room for count records of at least minimumSize bytes;
    // otherwise logged with what was being read.
    static bool chunkHolds(Ext::StreamSerialiser& serialiser, const Ext::StreamSerialiser::Chunk& chunk,
                           std::uint64_t count, std::size_t minimumSize, const char* what);

    std::vector<float> mKeyTimes;
    Animation* mParent = nullptr;
    std::uint16_t mHandle = 0;
    std::vector<std::uint16_t> mKeyFrameIndexMap;
    bool mUseOwnInterpolation = false;
    std::uint32_t mInterpolationMode = TIM_LINEAR;
    bool mLoop = true;
};
} // namespace Ext
} // namespace Ogre
