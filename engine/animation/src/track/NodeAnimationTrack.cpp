#include "engine/animation/track/NodeAnimationTrack.h"

#include "engine/animation/track/Animation.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/Stream.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>
#include <OgreNode.h>

#include <cmath>
#include <vector>

namespace Ogre
{
namespace Ext
{
OGRE_IMPLEMENT_CLASS(NodeAnimationTrack, "NodeAnimationTrack", &AnimationTrack::msClassInfo);

namespace
{
struct KeyValues
{
    Vector3 translation = Vector3::ZERO;
    Vector3 scale = Vector3::UNIT_SCALE;
    Quaternion rotation = Quaternion::IDENTITY;
};

KeyValues valuesOf(const TransformKeyFrame& key)
{
    return {key.getTranslate(), key.getScale(), key.getRotation()};
}

void store(TransformKeyFrame& key, const KeyValues& values)
{
    key.setTranslate(values.translation);
    key.setScale(values.scale);
    key.setRotation(values.rotation);
}

enum KeyParts : std::uint8_t
{
    KP_TRANSLATION = 1,
    KP_ROTATION = 2,
    KP_SCALE = 4,
};
} // namespace

NodeAnimationTrack::NodeAnimationTrack()
    : mHolder(new Ogre::Animation("NodeAnimationTrack", 0.0f)), mTrack(mHolder->createNodeTrack(0))
{
}

NodeAnimationTrack::NodeAnimationTrack(const TOgreName& name) : NodeAnimationTrack()
{
    setName(name);
}

NodeAnimationTrack::~NodeAnimationTrack() = default;

TransformKeyFrame* NodeAnimationTrack::createNodeKeyFrame(float time)
{
    return getNodeKeyFrame(createKeyFrame(time));
}

TransformKeyFrame* NodeAnimationTrack::getNodeKeyFrame(std::uint16_t index) const
{
    return index < mTrack->getNumKeyFrames() ? mTrack->getNodeKeyFrame(index) : nullptr;
}

void NodeAnimationTrack::insertKeyValue(std::uint16_t index)
{
    // OGRE places a new key after keys of an equal time too: the same index.
    mTrack->createNodeKeyFrame(mKeyTimes[index]);
}

void NodeAnimationTrack::removeKeyValue(std::uint16_t index)
{
    mTrack->removeKeyFrame(index);
}

void NodeAnimationTrack::removeAllKeyValues()
{
    mTrack->removeAllKeyFrames();
}

void NodeAnimationTrack::storeKeyTime(std::uint16_t index, float time)
{
    AnimationTrack::storeKeyTime(index, time);
    // OGRE's keys cannot be moved: the keys are made again in order, values kept.
    std::vector<KeyValues> values;
    values.reserve(mTrack->getNumKeyFrames());
    for (unsigned short i = 0; i < mTrack->getNumKeyFrames(); ++i)
        values.push_back(valuesOf(*mTrack->getNodeKeyFrame(i)));
    mTrack->removeAllKeyFrames();
    for (std::size_t i = 0; i < values.size() && i < mKeyTimes.size(); ++i)
        store(*mTrack->createNodeKeyFrame(mKeyTimes[i]), values[i]);
}

void NodeAnimationTrack::_keyFrameDataChanged()
{
    mTrack->_keyFrameDataChanged();
}

bool NodeAnimationTrack::getUseShortestRotationPath() const
{
    return mTrack->getUseShortestRotationPath();
}

void NodeAnimationTrack::setUseShortestRotationPath(bool useShortest)
{
    mTrack->setUseShortestRotationPath(useShortest);
}

bool NodeAnimationTrack::hasNonZeroKeyFrames() const
{
    return mTrack->hasNonZeroKeyFrames();
}

void NodeAnimationTrack::syncHolder() const
{
    const float length = getWrapTime();
    if (mHolder->getLength() != length)
        mHolder->setLength(length);
    const auto mode = getInterpolationMode() == TIM_CURVE ? Ogre::Animation::IM_SPLINE : Ogre::Animation::IM_LINEAR;
    if (mHolder->getInterpolationMode() != mode)
        mHolder->setInterpolationMode(mode);
    const std::uint32_t rotation = mParent ? mParent->getRotationInterpolationMode() : 0;
    const auto rotationMode =
        rotation == 1 ? Ogre::Animation::RIM_SPHERICAL : Ogre::Animation::RIM_LINEAR;
    if (mHolder->getRotationInterpolationMode() != rotationMode)
        mHolder->setRotationInterpolationMode(rotationMode);
}

bool NodeAnimationTrack::getInterpolatedKeyFrame(const TrackTimeIndex& timeIndex, TransformKeyFrame& out) const
{
    if (mKeyTimes.empty())
        return false;
    syncHolder();
    mTrack->getInterpolatedKeyFrame(Ogre::TimeIndex(heldTrackTime(timeIndex)), &out);
    // Rotation mode 2 (discrete): the earlier key's orientation holds until the next key.
    if (mParent && mParent->getRotationInterpolationMode() == 2)
    {
        std::uint16_t first = 0, second = 0;
        getKeyFramesAtTime(timeIndex, first, second);
        out.setRotation(mTrack->getNodeKeyFrame(first)->getRotation());
    }
    return true;
}

void NodeAnimationTrack::apply(const TrackTimeIndex& timeIndex, float weight, float scale)
{
    applyToNode(mNode, timeIndex, weight, scale);
}

void NodeAnimationTrack::applyToNode(Node* node, const TrackTimeIndex& timeIndex, float weight, float scale)
{
    if (!node || mKeyTimes.empty())
        return;
    if (!mParent || mParent->getRotationInterpolationMode() != 2)
    {
        syncHolder();
        mTrack->applyToNode(node, Ogre::TimeIndex(heldTrackTime(timeIndex)), weight, scale);
        return;
    }
    // OGRE knows no discrete rotation: the held key value is applied as OGRE would.
    if (weight == 0.0f)
        return;
    TransformKeyFrame key(nullptr, timeIndex.time);
    getInterpolatedKeyFrame(timeIndex, key);
    node->translate(key.getTranslate() * weight * scale);
    node->rotate(Quaternion::Slerp(weight, Quaternion::IDENTITY, key.getRotation(), getUseShortestRotationPath()));
    Vector3 factor = key.getScale();
    if (factor != Vector3::UNIT_SCALE)
    {
        if (scale != 1.0f)
            factor = Vector3::UNIT_SCALE + (factor - Vector3::UNIT_SCALE) * scale;
        else if (weight != 1.0f)
            factor = Vector3::UNIT_SCALE + (factor - Vector3::UNIT_SCALE) * weight;
    }
    node->scale(factor);
}

bool NodeAnimationTrack::save(Stream& stream)
{
    if (!AnimationTrack::save(stream))
        return false;
    StreamSerialiser& s = stream.getSerialiser();
    s.writeChunkBegin(ChunkId::TNOD, 2);
    const bool shortest = getUseShortestRotationPath();
    s.write(&shortest);
    const auto count = static_cast<std::uint32_t>(mTrack->getNumKeyFrames());
    s.writeData(&count, sizeof(count), 1);
    std::uint8_t parts = 0;
    for (unsigned short i = 0; i < count; ++i)
    {
        const TransformKeyFrame& key = *mTrack->getNodeKeyFrame(i);
        if (key.getTranslate() != Vector3::ZERO)
            parts |= KP_TRANSLATION;
        if (key.getRotation() != Quaternion::IDENTITY)
            parts |= KP_ROTATION;
        if (key.getScale() != Vector3::UNIT_SCALE)
            parts |= KP_SCALE;
    }
    s.writeData(&parts, 1, 1);
    for (unsigned short i = 0; i < count; ++i)
    {
        const TransformKeyFrame& key = *mTrack->getNodeKeyFrame(i);
        if (parts & KP_TRANSLATION)
            s.writeData(key.getTranslate().ptr(), sizeof(float), 3);
        if (parts & KP_ROTATION)
            s.writeData(key.getRotation().ptr(), sizeof(float), 4);
        if (parts & KP_SCALE)
            s.writeData(key.getScale().ptr(), sizeof(float), 3);
    }
    s.writeChunkEnd(ChunkId::TNOD);
    return true;
}

bool NodeAnimationTrack::load(Stream& stream, Linker* linker)
{
    if (!AnimationTrack::load(stream, linker))
        return false;
    StreamSerialiser& s = stream.getSerialiser();
    const StreamSerialiser::Chunk* chunk = s.readChunkBegin(ChunkId::TNOD, 2, "NodeAnimationTrack");
    if (!chunk)
    {
        engineLog(ENGINE_LOG_ERROR, "NodeAnimationTrack::load: no node key chunk in " + s.getStreamName());
        return false;
    }
    // OGRE keeps its keys sorted by time: key times out of order (or not numbers) would
    // pair values with other keys.
    for (std::size_t i = 0; i < mKeyTimes.size(); ++i)
    {
        if (!std::isfinite(mKeyTimes[i]) || (i > 0 && mKeyTimes[i] < mKeyTimes[i - 1]))
        {
            engineLog(ENGINE_LOG_ERROR, "NodeAnimationTrack::load: key times out of order in " + s.getStreamName());
            return false;
        }
    }
    const std::uint16_t version = chunk->version;
    bool shortest = true;
    s.read(&shortest);
    std::uint32_t count = 0;
    s.readData(&count, sizeof(count), 1);
    if (count != mKeyTimes.size())
    {
        engineLog(ENGINE_LOG_ERROR, "NodeAnimationTrack::load: " + std::to_string(count) + " key values for " +
                                        std::to_string(mKeyTimes.size()) + " key times in " + s.getStreamName());
        return false;
    }
    std::uint8_t parts = KP_TRANSLATION | KP_ROTATION | KP_SCALE;
    if (version >= 2)
        s.readData(&parts, 1, 1);
    const std::size_t recordSize = sizeof(float) * (((parts & KP_TRANSLATION) ? 3 : 0) +
                                                    ((parts & KP_ROTATION) ? 4 : 0) + ((parts & KP_SCALE) ? 3 : 0));
    if (!chunkHolds(s, *s.getCurrentChunk(), count, recordSize, "node keys"))
        return false;
    std::vector<KeyValues> values(count);
    for (KeyValues& key : values)
    {
        if (version < 2)
        {
            s.readData(key.translation.ptr(), sizeof(float), 3);
            s.readData(key.scale.ptr(), sizeof(float), 3);
            s.readData(key.rotation.ptr(), sizeof(float), 4);
            continue;
        }
        if (parts & KP_TRANSLATION)
            s.readData(key.translation.ptr(), sizeof(float), 3);
        if (parts & KP_ROTATION)
            s.readData(key.rotation.ptr(), sizeof(float), 4);
        if (parts & KP_SCALE)
            s.readData(key.scale.ptr(), sizeof(float), 3);
    }
    s.readChunkEnd(ChunkId::TNOD);
    setUseShortestRotationPath(shortest);
    mTrack->removeAllKeyFrames();
    for (std::size_t i = 0; i < values.size(); ++i)
        store(*mTrack->createNodeKeyFrame(mKeyTimes[i]), values[i]);
    return true;
}
} // namespace Ext
} // namespace Ogre
