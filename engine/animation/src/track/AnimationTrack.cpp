#include "engine/animation/track/AnimationTrack.h"
#include "engine/animation/curve/CurveEvaluator.h"
#include "engine/animation/track/Animation.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/Stream.h"

#include <algorithm>
#include <stdexcept>

namespace Ogre
{
namespace Ext
{
OGRE_IMPLEMENT_CLASS(AnimationTrack, "AnimationTrack", &OgreObject::msClassInfo);

namespace
{
[[noreturn]] void outOfRange()
{
    throw std::out_of_range("invalid vector<T> subscript");
}
} // namespace

void AnimationTrack::setInterpolationMode(std::uint32_t mode, bool useOwn)
{
    mInterpolationMode = mode;
    mUseOwnInterpolation = useOwn;
}

std::uint32_t AnimationTrack::getInterpolationMode() const
{
    if (mUseOwnInterpolation)
        return mInterpolationMode;
    return mParent ? mParent->getInterpolationMode() : std::uint32_t(TIM_LINEAR);
}

float AnimationTrack::getKeyTime(std::uint16_t index) const
{
    if (index >= mKeyTimes.size())
        outOfRange();
    return mKeyTimes[index];
}

void AnimationTrack::setKeyTime(std::uint16_t index, float time)
{
    if (index >= mKeyTimes.size())
        outOfRange();
    if (index > 0 && time < mKeyTimes[index - 1])
        return;
    if (index + 1u < mKeyTimes.size() && mKeyTimes[index + 1] < time)
        return;
    storeKeyTime(index, time);
    _keyFrameDataChanged();
    keyTimesChanged();
}

void AnimationTrack::storeKeyTime(std::uint16_t index, float time)
{
    mKeyTimes[index] = time;
}

float AnimationTrack::getWrapTime() const
{
    if (mParent)
        return mParent->getLength();
    return mKeyTimes.empty() ? 0.0f : mKeyTimes.back();
}

std::uint16_t AnimationTrack::getKeyIndexAtTime(const TrackTimeIndex& timeIndex) const
{
    if (timeIndex.globalKeyIndex != TrackTimeIndex::kNoGlobalKey)
    {
        if (timeIndex.globalKeyIndex >= mKeyFrameIndexMap.size())
            outOfRange();
        const std::uint16_t index = mKeyFrameIndexMap[timeIndex.globalKeyIndex];
        return index < mKeyTimes.size() ? index : kNoKey;
    }
    if (mKeyTimes.empty())
        return kNoKey;
    const float t = mapTrackTime(timeIndex.time, mKeyTimes.back(), mLoop);
    const auto found = std::lower_bound(mKeyTimes.begin(), mKeyTimes.end(), t);
    return found == mKeyTimes.end() ? kNoKey : static_cast<std::uint16_t>(found - mKeyTimes.begin());
}

float AnimationTrack::getKeyFramesAtTime(const TrackTimeIndex& timeIndex, std::uint16_t& firstKey,
                                         std::uint16_t& secondKey) const
{
    if (mKeyTimes.empty())
        outOfRange();
    const float time = timeIndex.globalKeyIndex == TrackTimeIndex::kNoGlobalKey
                           ? mapTrackTime(timeIndex.time, mKeyTimes.back(), mLoop)
                           : timeIndex.time;
    const std::uint16_t found = getKeyIndexAtTime(timeIndex);
    float t2;
    if (found == kNoKey)
    {
        secondKey = 0;
        t2 = mKeyTimes[0] + getWrapTime();
        firstKey = static_cast<std::uint16_t>(mKeyTimes.size() - 1);
    }
    else
    {
        const std::uint16_t index = std::min<std::uint16_t>(found, static_cast<std::uint16_t>(mKeyTimes.size() - 1));
        secondKey = index;
        t2 = mKeyTimes[index];
        firstKey = (index > 0 && t2 > time) ? static_cast<std::uint16_t>(index - 1) : index;
    }
    const float t1 = mKeyTimes[firstKey];
    if (t1 == t2)
        return 0.0f;
    return (time - t1) / (t2 - t1);
}

std::uint16_t AnimationTrack::createKeyFrame(float time)
{
    const auto position = std::upper_bound(mKeyTimes.begin(), mKeyTimes.end(), time);
    const auto index = static_cast<std::uint16_t>(position - mKeyTimes.begin());
    mKeyTimes.insert(position, time);
    insertKeyValue(index);
    _keyFrameDataChanged();
    keyTimesChanged();
    return index;
}

void AnimationTrack::removeKeyFrame(std::uint16_t index)
{
    if (index >= mKeyTimes.size())
        outOfRange();
    removeKeyValue(index);
    mKeyTimes.erase(mKeyTimes.begin() + index);
    _keyFrameDataChanged();
    keyTimesChanged();
}

void AnimationTrack::removeAllKeyFrames()
{
    mKeyTimes.clear();
    removeAllKeyValues();
    _keyFrameDataChanged();
    keyTimesChanged();
}

void AnimationTrack::_collectKeyFrameTimes(std::vector<float>& times) const
{
    for (float t : mKeyTimes)
    {
        const auto position = std::lower_bound(times.begin(), times.end(), t);
        if (position == times.end() || *position != t)
            times.insert(position, t);
    }
}

void AnimationTrack::_buildKeyFrameIndexMap(const std::vector<float>& globalTimes)
{
    mKeyFrameIndexMap.resize(globalTimes.size() + 1);
    std::size_t own = 0;
    for (std::size_t j = 0; j <= globalTimes.size(); ++j)
    {
        mKeyFrameIndexMap[j] = static_cast<std::uint16_t>(own);
        while (own < mKeyTimes.size() && j < globalTimes.size() && mKeyTimes[own] <= globalTimes[j])
            ++own;
    }
}

bool AnimationTrack::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    StreamSerialiser& s = stream.getSerialiser();
    s.writeChunkBegin(ChunkId::TRAC, 2);
    s.writeData(&mHandle, sizeof(mHandle), 1);
    s.write(&mUseOwnInterpolation);
    s.writeData(&mInterpolationMode, sizeof(mInterpolationMode), 1);
    s.write(&mLoop);
    const auto count = static_cast<std::uint32_t>(mKeyTimes.size());
    s.writeData(&count, sizeof(count), 1);
    if (count)
        s.writeData(mKeyTimes.data(), sizeof(float), count);
    s.writeChunkEnd(ChunkId::TRAC);
    return true;
}

bool AnimationTrack::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    StreamSerialiser& s = stream.getSerialiser();
    const StreamSerialiser::Chunk* chunk = s.readChunkBegin(ChunkId::TRAC, 2, "AnimationTrack");
    if (!chunk)
    {
        engineLog(ENGINE_LOG_ERROR, "AnimationTrack::load: no track chunk in " + s.getStreamName());
        return false;
    }
    const std::uint16_t version = chunk->version;
    s.readData(&mHandle, sizeof(mHandle), 1);
    s.read(&mUseOwnInterpolation);
    s.readData(&mInterpolationMode, sizeof(mInterpolationMode), 1);
    if (version >= 2)
        s.read(&mLoop);
    std::uint32_t count = 0;
    s.readData(&count, sizeof(count), 1);
    if (count > kNoKey || !chunkHolds(s, *s.getCurrentChunk(), count, sizeof(float), "key times"))
    {
        engineLog(ENGINE_LOG_ERROR, "AnimationTrack::load: " + std::to_string(count) + " keys refused in " +
                                        s.getStreamName());
        return false;
    }
    mKeyTimes.resize(count);
    if (count)
        s.readData(mKeyTimes.data(), sizeof(float), count);
    s.readChunkEnd(ChunkId::TRAC);
    _keyFrameDataChanged();
    return true;
}

bool AnimationTrack::chunkHolds(StreamSerialiser& serialiser, const StreamSerialiser::Chunk& chunk,
                                std::uint64_t count, std::size_t minimumSize, const char* what)
{
    const std::uint64_t used = serialiser.getOffsetFromChunkStart();
    const std::uint64_t left = chunk.length > used ? chunk.length - used : 0;
    if (count * minimumSize <= left)
        return true;
    engineLog(ENGINE_LOG_ERROR, std::string("AnimationTrack: ") + std::to_string(count) + " " + what +
                                    " do not fit the chunk of " + serialiser.getStreamName());
    return false;
}

float AnimationTrack::heldTrackTime(const TrackTimeIndex& timeIndex) const
{
    if (getInterpolationMode() == TIM_DISCRETE)
    {
        std::uint16_t first = 0, second = 0;
        getKeyFramesAtTime(timeIndex, first, second);
        return mKeyTimes[first];
    }
    return mapTrackTime(timeIndex.time, mKeyTimes.back(), mLoop);
}

void AnimationTrack::keyTimesChanged()
{
    if (mParent)
        mParent->_keyFrameListChanged();
}
} // namespace Ext
} // namespace Ogre
