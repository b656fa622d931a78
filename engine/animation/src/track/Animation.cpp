#include "engine/animation/track/Animation.h"
#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/animation/track/NumericAnimationTrack.h"
#include "engine/animation/track/VertexAnimationTrack.h"
#include "engine/animation/track/SimpleAnimationTrackBase.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/property/Property.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proppath/PropertyPath.h"
#include "engine/core/proptype/PropertyType.h"

namespace Ogre
{
namespace Ext
{
OGRE_IMPLEMENT_CLASS(Animation, "Animation", &OgreObject::msClassInfo);

std::uint32_t Animation::msDefaultInterpolationMode = 0;
std::uint32_t Animation::msDefaultRotationInterpolationMode = 0;

Animation::Animation(const TOgreName& name, float length)
    : OgreObject(name),
      mLength(length),
      mInterpolationMode(msDefaultInterpolationMode),
      mRotationInterpolationMode(msDefaultRotationInterpolationMode)
{
}

Animation::~Animation()
{
    destroyAllTracks();
}

AnimationTrack* Animation::createTrack(std::uint16_t handle, const TOgreName& className)
{
    const std::string number = std::to_string(handle);
    if (mTracks.count(handle))
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM,
                      "Node track with the specified handle " + number + " already exists", "Animation::createTrack");
    ObjectFactory* factory = OgreObject::getFactory(className);
    if (!factory)
        ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED,
                      "创建AnimationTrack时 " + number + " 找不到工厂类型" + className.toString(),
                      "Animation::createTrack");
    OgreObject* object = factory->createInstance(TOgreName());
    AnimationTrack* track = AnimationTrack::castFrom(object);
    if (!track)
    {
        if (object)
            factory->destroyInstance(object);
        ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED,
                      "创建AnimationTrack时 " + number + " 发现工厂类型" + className.toString() +
                          "不是一个AnimationTrack的派生类",
                      "Animation::createTrack");
    }
    track->setHandle(handle);
    track->_setParent(this);
    mTracks[handle] = track;
    mKeyFrameTimesDirty = true;
    return track;
}

AnimationTrack* Animation::getTrack(std::uint16_t handle) const
{
    const auto found = mTracks.find(handle);
    return found == mTracks.end() ? nullptr : found->second;
}

NodeAnimationTrack* Animation::createNodeTrack(std::uint16_t handle, Node* node)
{
    auto* track = static_cast<NodeAnimationTrack*>(createTrack(handle, TOgreName("NodeAnimationTrack")));
    track->setAssociatedNode(node);
    return track;
}

NumericAnimationTrack* Animation::createNumericTrack(std::uint16_t handle)
{
    return static_cast<NumericAnimationTrack*>(createTrack(handle, TOgreName("NumericAnimationTrack")));
}

NumericAnimationTrack* Animation::createNumericTrack(std::uint16_t handle, const AnimableValuePtr& value)
{
    NumericAnimationTrack* track = createNumericTrack(handle);
    track->setAssociatedAnimable(value);
    return track;
}

VertexAnimationTrack* Animation::createVertexTrack(std::uint16_t handle, int type, VertexData* data)
{
    const char* className = type == VertexAnimationTrack::MORPH  ? "VertexMorphAnimationTrack"
                            : type == VertexAnimationTrack::POSE ? "VertexPoseAnimationTrack"
                                                                 : nullptr;
    if (!className)
        return nullptr;
    auto* track = static_cast<VertexAnimationTrack*>(createTrack(handle, TOgreName(className)));
    if (data)
        track->setAssociatedVertexData(data);
    return track;
}

bool Animation::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    StreamSerialiser& s = stream.getSerialiser();
    s.writeChunkBegin(ChunkId::ANIM, 1);
    s.writeData(&mLength, sizeof(mLength), 1);
    s.writeData(&mInterpolationMode, sizeof(mInterpolationMode), 1);
    s.writeData(&mRotationInterpolationMode, sizeof(mRotationInterpolationMode), 1);
    const auto count = static_cast<std::uint32_t>(mTracks.size());
    s.writeData(&count, sizeof(count), 1);
    for (const auto& entry : mTracks)
    {
        const std::uint32_t key = stream.getObjectKey(entry.second);
        s.writeData(&key, sizeof(key), 1);
    }
    s.writeChunkEnd(ChunkId::ANIM);
    return true;
}

bool Animation::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    StreamSerialiser& s = stream.getSerialiser();
    if (!s.readChunkBegin(ChunkId::ANIM, 1, "Animation"))
    {
        engineLog(ENGINE_LOG_ERROR, "Animation::load: no animation chunk in " + s.getStreamName());
        return false;
    }
    s.readData(&mLength, sizeof(mLength), 1);
    s.readData(&mInterpolationMode, sizeof(mInterpolationMode), 1);
    s.readData(&mRotationInterpolationMode, sizeof(mRotationInterpolationMode), 1);
    std::uint32_t count = 0;
    s.readData(&count, sizeof(count), 1);
    const StreamSerialiser::Chunk* chunk = s.getCurrentChunk();
    const std::uint64_t used = s.getOffsetFromChunkStart();
    if (count > 0x10000 || std::uint64_t(count) * sizeof(std::uint32_t) > (chunk->length > used ? chunk->length - used : 0))
    {
        engineLog(ENGINE_LOG_ERROR, "Animation::load: " + std::to_string(count) + " tracks refused in " +
                                        s.getStreamName());
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::uint32_t key = 0;
        s.readData(&key, sizeof(key), 1);
        if (linker)
            linker->addReference(key);
    }
    s.readChunkEnd(ChunkId::ANIM);
    return true;
}

bool Animation::addToStream(Stream& stream, std::uint8_t include)
{
    if (!OgreObject::addToStream(stream, include))
        return false;
    for (const auto& entry : mTracks)
        entry.second->addToStream(stream, include);
    return true;
}

bool Animation::postLoad(Stream& stream, Linker* linker)
{
    if (!linker)
        return true;
    for (std::uint32_t key = linker->nextReference(); key; key = linker->nextReference())
    {
        AnimationTrack* track = AnimationTrack::castFrom(stream.getObject(key));
        if (!track || track->getParent() || mTracks.count(track->getHandle()))
        {
            engineLog(ENGINE_LOG_ERROR, "Animation " + mName.toString() + ": track reference " +
                                            std::to_string(key) + " is no free track of its own handle");
            continue;
        }
        track->_setParent(this);
        mTracks[track->getHandle()] = track;
        mKeyFrameTimesDirty = true;
    }
    return true;
}

void Animation::destroyTrack(std::uint16_t handle)
{
    const auto found = mTracks.find(handle);
    if (found == mTracks.end())
        return;
    AnimationTrack* track = found->second;
    mTracks.erase(found);
    delete track;
    mKeyFrameTimesDirty = true;
}

void Animation::destroyAllTracks()
{
    for (auto& entry : mTracks)
        delete entry.second;
    mTracks.clear();
    mKeyFrameTimesDirty = true;
}

bool Animation::getFreeTrackHandle(std::uint16_t& handle)
{
    if (mTracks.size() > 0xFFFF)
        return false;
    std::uint16_t candidate = mNextHandle;
    while (mTracks.count(candidate))
        ++candidate;
    handle = candidate;
    mNextHandle = static_cast<std::uint16_t>(candidate + 1);
    return true;
}

Animation* Animation::clone(const TOgreName& newName) const
{
    auto* copy = new Animation(newName, mLength);
    copy->mInterpolationMode = mInterpolationMode;
    copy->mRotationInterpolationMode = mRotationInterpolationMode;
    try
    {
        for (const auto& entry : mTracks)
            copy->createTrack(entry.first, entry.second->getClassInfo()->getName());
    }
    catch (...)
    {
        delete copy;
        throw;
    }
    copy->mKeyFrameTimesDirty = true;
    return copy;
}

void Animation::_collectIdentityNodeTracks(std::set<std::uint16_t>& handles) const
{
    for (const auto& entry : mTracks)
        if (entry.second->hasNonZeroKeyFrames())
            handles.erase(entry.first);
}

const std::vector<float>& Animation::getKeyFrameTimes()
{
    if (mKeyFrameTimesDirty)
    {
        mKeyFrameTimes.clear();
        for (const auto& entry : mTracks)
            entry.second->_collectKeyFrameTimes(mKeyFrameTimes);
        for (const auto& entry : mTracks)
            entry.second->_buildKeyFrameIndexMap(mKeyFrameTimes);
        mKeyFrameTimesDirty = false;
    }
    return mKeyFrameTimes;
}

namespace AnimationTrackCreation
{
TOgreName simpleTrackClassFor(std::int32_t propertyType)
{
    switch (propertyType)
    {
    case PT_Bool:
    case PT_Byte:
        return TOgreName("SimpleAnimationTrack<uchar>");
    case PT_Int:
        return TOgreName("SimpleAnimationTrack<int>");
    case PT_Real:
    case PT_Radian:
        return TOgreName("SimpleAnimationTrack<Real>");
    case PT_Vector2:
        return TOgreName("SimpleAnimationTrack<Vector2>");
    case PT_Vector3:
        return TOgreName("SimpleAnimationTrack<Vector3>");
    case PT_Vector4:
        return TOgreName("SimpleAnimationTrack<Vector4>");
    case PT_Colour:
        return TOgreName("SimpleAnimationTrack<ColourValue>");
    case PT_Quaternion:
        return TOgreName("SimpleAnimationTrack<Quaternion>");
    default:
        return TOgreName();
    }
}

AnimationTrack* createSimpleTrack(std::uint16_t handle, Animation& animation, std::int32_t propertyType)
{
    const TOgreName className = simpleTrackClassFor(propertyType);
    if (className == TOgreName())
        return nullptr;
    return animation.createTrack(handle, className);
}

namespace
{
AnimationTrack* createNamedTrack(std::int32_t type, Animation& animation, std::uint16_t handle, const std::string& path)
{
    AnimationTrack* track = createSimpleTrack(handle, animation, type);
    if (auto* simple = SimpleAnimationTrackBase::castFrom(track))
        simple->setTargetPath(path);
    if (track)
        track->setName(TOgreName(path));
    return track;
}
} // namespace

AnimationTrack* createPropertyTrack(const Property& property, Animation& animation, std::uint16_t handle)
{
    return createNamedTrack(property.getType(), animation, handle, property.getName().toString());
}

AnimationTrack* createClassPropertyTrack(const TOgreName& className, Animation& animation, std::uint16_t handle,
                                         const TOgreName& propertyName)
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    PropertySet* set = system ? system->getPropertySet(className) : nullptr;
    if (!set)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                      "找不到名为 '" + className.toString() + "' 的属性表，正在创建" + propertyName.toString(),
                      "AnimableData::createAnimationTrack");
    Property* property = set->findProperty(propertyName);
    if (!property)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                      className.toString() + "属性表中找不到名为 '" + propertyName.toString() + "' 的属性",
                      "AnimableData::createAnimationTrack");
    return createPropertyTrack(*property, animation, handle);
}

AnimationTrack* createPathTrack(const PropertyPath& path, Animation& animation, std::uint16_t handle, OgreObject* root)
{
    OgreObject* owner = nullptr;
    void* address = nullptr;
    Property* property = nullptr;
    if (!root || !PropertyPath::parsePath(root, path, owner, address, property) || !property)
        return nullptr;
    return createNamedTrack(property->getType(), animation, handle, path.toString());
}
} // namespace AnimationTrackCreation
} // namespace Ext
} // namespace Ogre
