#include "engine/animation/track/SimpleAnimationTrack.h"

#include "engine/core/stream/Stream.h"

#include <stdexcept>

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(SimpleAnimationTrackBase, "SimpleAnimationTrackBase", &Ext::AnimationTrack::msClassInfo);

void SimpleAnimationTrackBase::copyTo(SimpleAnimationTrackBase* other) const
{
    if (!other)
        return;
    other->mKeyTimes = mKeyTimes;
    other->mTargetPath = mTargetPath;
}

bool SimpleAnimationTrackBase::save(Stream& stream)
{
    if (!AnimationTrack::save(stream))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    s.writeChunkBegin(ChunkId::SATC, 2);
    s.write(&mTargetPath);
    s.writeChunkEnd(ChunkId::SATC);
    return true;
}

bool SimpleAnimationTrackBase::load(Stream& stream, Linker* linker)
{
    if (!AnimationTrack::load(stream, linker))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    if (s.peekNextChunkID() != ChunkId::SATC)
        return true;
    const Ext::StreamSerialiser::Chunk* chunk = s.readChunkBegin(ChunkId::SATC, 2, "SimpleAnimationTrackBase");
    if (!chunk)
        return false;
    if (chunk->version < 2)
    {
        // The first form named the target before the path that replaced it.
        bool named = false;
        s.read(&named);
        if (named)
        {
            TOgreName name;
            s.readName(name);
            mTargetPath = name.toString();
        }
    }
    s.read(&mTargetPath);
    s.readChunkEnd(ChunkId::SATC);
    return true;
}

OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<std::uint8_t>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Radian>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Real>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<int>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<long>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<String>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Vector2>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Vector3>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Vector4>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<ColourValue>);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(SimpleAnimationTrack<Quaternion>);

namespace
{
// The instances under the simple track base, by the names their streams carry.
template <class T> void registerTrack(const char* name)
{
    ClassInfo::registerClass(SimpleAnimationTrack<T>::msClassInfo, name, std::char_traits<char>::length(name),
                             &SimpleAnimationTrackBase::msClassInfo);
}

const bool s_tracksRegistered = [] {
    registerTrack<std::uint8_t>("SimpleAnimationTrack<uchar>");
    registerTrack<Radian>("SimpleAnimationTrack<Radian>");
    registerTrack<Real>("SimpleAnimationTrack<Real>");
    registerTrack<int>("SimpleAnimationTrack<int>");
    registerTrack<long>("SimpleAnimationTrack<long>");
    registerTrack<String>("SimpleAnimationTrack<String>");
    registerTrack<Vector2>("SimpleAnimationTrack<Vector2>");
    registerTrack<Vector3>("SimpleAnimationTrack<Vector3>");
    registerTrack<Vector4>("SimpleAnimationTrack<Vector4>");
    registerTrack<ColourValue>("SimpleAnimationTrack<ColourValue>");
    registerTrack<Quaternion>("SimpleAnimationTrack<Quaternion>");
    return true;
}();
} // namespace
} // namespace Ogre
