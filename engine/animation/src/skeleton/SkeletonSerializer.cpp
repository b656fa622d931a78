#include "engine/animation/skeleton/SkeletonSerializer.h"

#include "engine/animation/track/Animation.h"
#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/texture/ResourceLoadingFallback.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreException.h>
#include <OgreKeyFrame.h>
#include <OgreSkeleton.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace Ogre
{
namespace Ext
{
namespace
{
constexpr std::uint16_t HEADER = 0x1000;
constexpr std::uint16_t BLEND_MODE = 0x1010;
constexpr std::uint16_t BONE = 0x2000;
constexpr std::uint16_t BONE_PARENT = 0x3000;
constexpr std::uint16_t ANIMATION = 0x4000;
constexpr std::uint16_t BASE_INFO = 0x4010;
constexpr std::uint16_t TRACK = 0x4100;
constexpr std::uint16_t KEY_FRAME = 0x4110;
constexpr std::uint16_t LINK = 0x5000;
constexpr std::size_t CHUNK_HEADER = 6;
constexpr std::uint16_t NO_PARENT = 0xFFFF;
constexpr std::uint32_t SKLB = makeIdentifier("SKLB");
const char* const VERSION = "[Serializer_v1.10]";
const char* const LATEST_VERSION = "[Serializer_v1.80]";

[[noreturn]] void refuse(const std::string& what)
{
    OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS, "骨骼文件损坏：" + what, "SkeletonSerializer::importSkeleton");
}

// A name OGRE's classic chunks carry unchanged: one line, no zero byte (its reader
// stops there) and no carriage return at the end (its reader drops it).
const String& checkName(const String& name)
{
    if (name.find('\0') != String::npos || name.find('\n') != String::npos ||
        (!name.empty() && name.back() == '\r'))
        refuse("名字无效");
    return name;
}

// Bounded little- (or big-) endian reads over the whole file in memory.
class Reader
{
public:
    Reader(const std::uint8_t* data, std::size_t size) : mData(data), mSize(size) {}

    bool flip = false;
    std::size_t pos = 0;

    std::size_t size() const { return mSize; }
    const std::uint8_t* at(std::size_t position) const { return mData + position; }
    void bytes(void* out, std::size_t count, std::size_t end)
    {
        if (count > end - pos)
            refuse("数据被截断");
        std::memcpy(out, mData + pos, count);
        pos += count;
    }
    std::uint16_t u16(std::size_t end)
    {
        std::uint8_t b[2];
        bytes(b, 2, end);
        return flip ? std::uint16_t(b[0] << 8 | b[1]) : std::uint16_t(b[1] << 8 | b[0]);
    }
    std::uint32_t u32(std::size_t end)
    {
        std::uint8_t b[4];
        bytes(b, 4, end);
        if (flip)
            std::swap(b[0], b[3]), std::swap(b[1], b[2]);
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
               std::uint32_t(b[3]) << 24;
    }
    // OGRE's nodes refuse non-finite values by assertion: such a file is damaged.
    float f32(std::size_t end)
    {
        const std::uint32_t bits = u32(end);
        float value;
        std::memcpy(&value, &bits, sizeof(value));
        if (!std::isfinite(value))
            refuse("数值无效");
        return value;
    }
    Vector3 vec3(std::size_t end)
    {
        const float x = f32(end), y = f32(end), z = f32(end);
        return Vector3(x, y, z);
    }
    // OGRE's files store x y z w.
    Quaternion quat(std::size_t end)
    {
        const float x = f32(end), y = f32(end), z = f32(end), w = f32(end);
        return Quaternion(w, x, y, z);
    }
    String line(std::size_t end)
    {
        const void* found = std::memchr(mData + pos, '\n', end - pos);
        if (!found)
            refuse("文本没有结尾");
        const std::size_t length = static_cast<const std::uint8_t*>(found) - (mData + pos);
        String text(reinterpret_cast<const char*>(mData + pos), length);
        pos += length + 1;
        return checkName(text);
    }
    // Reads a chunk header inside [pos, end); answers the chunk's end.
    std::size_t chunk(std::size_t end, std::uint16_t& id)
    {
        const std::size_t start = pos;
        id = u16(end);
        const std::uint32_t length = u32(end);
        if (length < CHUNK_HEADER || length > end - start)
            refuse("块长度越界");
        return start + length;
    }

private:
    const std::uint8_t* mData;
    std::size_t mSize;
};

std::vector<std::uint8_t> readAll(Ogre::DataStreamPtr& stream)
{
    std::vector<std::uint8_t> data;
    std::uint8_t block[65536];
    for (std::size_t got; (got = stream->read(block, sizeof(block))) > 0;)
        data.insert(data.end(), block, block + got);
    return data;
}

// A bone goes under a parent when neither already has a place that forbids it: no
// parent yet, and the parent is not below the bone (OGRE would loop forever).
void attachBone(Skeleton* skeleton, std::uint16_t child, std::uint16_t parent)
{
    if (child >= skeleton->getNumBones() || parent >= skeleton->getNumBones())
        refuse("父骨骼不存在");
    Bone* childBone = skeleton->getBone(child);
    Bone* parentBone = skeleton->getBone(parent);
    if (childBone->getParent())
        refuse("骨骼有两个父骨骼：" + childBone->getName());
    for (Node* up = parentBone; up; up = up->getParent())
        if (up == childBone)
            refuse("骨骼父子成环：" + childBone->getName());
    parentBone->addChild(childBone);
}

// Bones come in handle order, so the handles have no gaps (OGRE walks every slot).
Bone* createBone(Skeleton* skeleton, const String& name, std::uint16_t handle)
{
    if (handle != skeleton->getNumBones())
        refuse("骨骼句柄不连续：" + name);
    if (skeleton->hasBone(name))
        refuse("骨骼重名：" + name);
    return skeleton->createBone(name, handle);
}

bool finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool finite(const Quaternion& q)
{
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// Node keys of a track: the OGRE track's and the engine track's one after the other.
void copyKey(const TransformKeyFrame& from, TransformKeyFrame& to)
{
    to.setTranslate(from.getTranslate());
    to.setRotation(from.getRotation());
    to.setScale(from.getScale());
}

void readClassicAnimation(Reader& r, std::size_t end, Skeleton* skeleton)
{
    const String name = r.line(end);
    const float length = r.f32(end);
    if (skeleton->hasAnimation(name))
        refuse("动画重名：" + name);
    Ogre::Animation* animation = skeleton->createAnimation(name, length);
    while (r.pos < end)
    {
        std::uint16_t id = 0;
        const std::size_t chunkEnd = r.chunk(end, id);
        if (id == BASE_INFO)
        {
            const String base = r.line(chunkEnd);
            const float time = r.f32(chunkEnd);
            animation->setUseBaseKeyFrame(true, time, base);
        }
        else if (id == TRACK)
        {
            const std::uint16_t handle = r.u16(chunkEnd);
            if (animation->hasNodeTrack(handle))
                refuse("动画[" + name + "]的轨道重复：" + std::to_string(handle));
            if (handle >= skeleton->getNumBones())
            {
                engineLog(ENGINE_LOG_CRITICAL,
                          "骨骼动画[" + name + "]的轨道没有对应骨骼，已丢弃：" + std::to_string(handle));
                r.pos = chunkEnd;
                continue;
            }
            Ogre::NodeAnimationTrack* track = animation->createNodeTrack(handle, skeleton->getBone(handle));
            while (r.pos < chunkEnd)
            {
                std::uint16_t keyId = 0;
                const std::size_t keyEnd = r.chunk(chunkEnd, keyId);
                if (keyId != KEY_FRAME)
                    refuse("轨道中的未知块");
                const float time = r.f32(keyEnd);
                TransformKeyFrame* key = track->createNodeKeyFrame(time);
                key->setRotation(r.quat(keyEnd));
                key->setTranslate(r.vec3(keyEnd));
                if (r.pos < keyEnd)
                    key->setScale(r.vec3(keyEnd));
                r.pos = keyEnd;
            }
        }
        else
            refuse("动画中的未知块");
        r.pos = chunkEnd;
    }
}
} // namespace

void SkeletonSerializer::exportSkeleton(const Skeleton* skeleton, const String& fileName)
{
    auto* file = OGRE_NEW_T(std::fstream, MEMCATEGORY_GENERAL)();
    file->open(fileName.c_str(), std::ios::out | std::ios::binary);
    if (!file->is_open())
    {
        OGRE_DELETE_T(file, basic_fstream, MEMCATEGORY_GENERAL);
        OGRE_EXCEPT(Exception::ERR_CANNOT_WRITE_TO_FILE, "Unable to open file " + fileName + " for writing",
                    "SkeletonSerializer::exportSkeleton");
    }
    Ogre::DataStreamPtr stream(OGRE_NEW FileStreamDataStream(file));
    exportSkeleton(skeleton, stream);
    stream->close();
}

void SkeletonSerializer::exportSkeleton(const Skeleton* skeleton, Ogre::DataStreamPtr stream)
{
    determineEndianness(ENDIAN_NATIVE);
    mStream = stream;
    const std::uint16_t header = HEADER;
    writeShorts(&header, 1);
    const String version = String(VERSION) + "\n";
    writeData(version.data(), 1, version.size());
    engineLog(ENGINE_LOG_NORMAL, "开始导出Skeleton对象..");
    writeObjectChunk(skeleton);
    engineLog(ENGINE_LOG_NORMAL, "Skeleton对象导出完毕.");
    mStream.reset();
}

void SkeletonSerializer::writeObjectChunk(const Skeleton* skeleton)
{
    Ext::DataStreamPtr memory(new DynamicMemoryDataStream(1024));
    std::vector<std::unique_ptr<Ext::Animation>> animations;
    {
        StreamSerialiser serialiser(memory, StreamSerialiser::ENDIAN_LITTLE, false);
        Ogre::Stream writer(serialiser);
        // The skeleton's clips travel as engine animations with one node track per bone.
        for (std::uint16_t i = 0; i < skeleton->getNumAnimations(); ++i)
        {
            const Ogre::Animation* source = skeleton->getAnimation(i);
            auto animation =
                std::make_unique<Ext::Animation>(TOgreName(source->getName()), source->getLength());
            animation->setInterpolationMode(source->getInterpolationMode());
            animation->setRotationInterpolationMode(source->getRotationInterpolationMode());
            for (const auto& entry : source->_getNodeTrackList())
            {
                const Ogre::NodeAnimationTrack* from = entry.second;
                Ext::NodeAnimationTrack* to = animation->createNodeTrack(entry.first);
                to->setUseShortestRotationPath(from->getUseShortestRotationPath());
                for (unsigned short k = 0; k < from->getNumKeyFrames(); ++k)
                {
                    const TransformKeyFrame* key = from->getNodeKeyFrame(k);
                    copyKey(*key, *to->createNodeKeyFrame(key->getTime()));
                }
            }
            animation->addToStream(writer, 1);
            animations.push_back(std::move(animation));
        }

        serialiser.writeChunkBegin(SKLB, 1);
        const auto blendMode = static_cast<std::uint16_t>(skeleton->getBlendMode());
        serialiser.write(&blendMode);
        const auto boneCount = static_cast<std::uint16_t>(skeleton->getNumBones());
        serialiser.write(&boneCount);
        for (std::uint16_t i = 0; i < boneCount; ++i)
        {
            const Bone* bone = skeleton->getBone(i);
            const std::string name = bone->getName();
            const std::uint16_t handle = bone->getHandle();
            const std::uint16_t parent =
                bone->getParent() ? static_cast<const Bone*>(bone->getParent())->getHandle() : NO_PARENT;
            const Vector3 position = bone->getInitialPosition();
            const Quaternion orientation = bone->getInitialOrientation();
            const Vector3 scale = bone->getInitialScale();
            serialiser.write(&name);
            serialiser.write(&handle);
            serialiser.write(&parent);
            serialiser.write(&position);
            serialiser.write(&orientation);
            serialiser.write(&scale);
        }
        const auto animationCount = static_cast<std::uint16_t>(animations.size());
        serialiser.write(&animationCount);
        for (const auto& animation : animations)
        {
            const std::uint32_t key = writer.getObjectKey(animation.get());
            serialiser.write(&key);
        }
        const auto& linked = skeleton->getLinkedSkeletonAnimationSources();
        const auto linkCount = static_cast<std::uint16_t>(linked.size());
        serialiser.write(&linkCount);
        for (const LinkedSkeletonAnimationSource& link : linked)
        {
            const std::string name = link.skeletonName;
            const float scale = link.scale;
            serialiser.write(&name);
            serialiser.write(&scale);
        }
        serialiser.writeChunkEnd(SKLB);
        writer.save();
    }
    const std::uint16_t id = OBJECT_CHUNK;
    const auto length = static_cast<std::uint32_t>(memory->size() + CHUNK_HEADER);
    writeShorts(&id, 1);
    writeInts(&length, 1);
    memory->seek(0);
    std::vector<std::uint8_t> bytes(memory->size());
    memory->read(bytes.data(), bytes.size());
    writeData(bytes.data(), 1, bytes.size());
}

void SkeletonSerializer::importSkeleton(Ogre::DataStreamPtr& stream, Skeleton* skeleton)
{
    const std::vector<std::uint8_t> data = readAll(stream);
    Reader r(data.data(), data.size());
    const std::size_t end = data.size();
    const std::uint16_t header = r.u16(end);
    if (header != HEADER)
    {
        r.flip = true;
        if (std::uint16_t(header << 8 | header >> 8) != HEADER)
            refuse("没有文件头");
    }
    const String version = r.line(end);
    if (version != VERSION && version != LATEST_VERSION)
        refuse("未知版本 " + version);
    while (r.pos < end)
    {
        std::uint16_t id = 0;
        const std::size_t chunkEnd = r.chunk(end, id);
        switch (id)
        {
        case BLEND_MODE:
        {
            const std::uint16_t mode = r.u16(chunkEnd);
            if (mode > ANIMBLEND_CUMULATIVE)
                refuse("未知混合方式");
            skeleton->setBlendMode(static_cast<SkeletonAnimationBlendMode>(mode));
            break;
        }
        case BONE:
        {
            // OGRE's writer leaves the name out of a bone chunk's length.
            const String name = r.line(end);
            if (chunkEnd > end - (name.size() + 1))
                refuse("块长度越界");
            const std::size_t boneEnd = chunkEnd + name.size() + 1;
            const std::uint16_t handle = r.u16(boneEnd);
            Bone* bone = createBone(skeleton, name, handle);
            bone->setPosition(r.vec3(boneEnd));
            bone->setOrientation(r.quat(boneEnd));
            if (r.pos < boneEnd)
                bone->setScale(r.vec3(boneEnd));
            r.pos = boneEnd;
            continue;
        }
        case BONE_PARENT:
        {
            const std::uint16_t child = r.u16(chunkEnd);
            const std::uint16_t parent = r.u16(chunkEnd);
            attachBone(skeleton, child, parent);
            break;
        }
        case ANIMATION:
            readClassicAnimation(r, chunkEnd, skeleton);
            break;
        case LINK:
        {
            const String name = r.line(chunkEnd);
            const float scale = r.f32(chunkEnd);
            skeleton->addLinkedSkeletonAnimationSource(name, scale);
            break;
        }
        case OBJECT_CHUNK:
            readObjectChunk(r.at(r.pos), chunkEnd - r.pos, skeleton);
            break;
        default:
            refuse("未知块 " + std::to_string(id));
        }
        r.pos = chunkEnd;
    }
    skeleton->setBindingPose();
}

namespace
{
// Resolves the skeleton's animation keys while the graph still knows them.
class SkeletonLoaderListener : public Ogre::Stream::Listener
{
public:
    SkeletonLoaderListener(Ogre::Stream& reader, const std::vector<std::uint32_t>& keys)
        : mReader(reader), mKeys(keys)
    {
    }
    void objectSaved(ObjectBag&, StreamSerialiser&) override {}
    void objectLoaded(ObjectBag&, StreamSerialiser&) override {}
    void loadFinished() override
    {
        for (std::uint32_t key : mKeys)
            animations.push_back(Ext::Animation::castFrom(mReader.getObject(key)));
    }

    std::vector<Ext::Animation*> animations;

private:
    Ogre::Stream& mReader;
    const std::vector<std::uint32_t>& mKeys;
};

// What a finished load left in the bag: animations own their tracks, loose tracks are ours.
void releaseLoaded(Ogre::Stream& reader)
{
    // Sorted before anything goes: an animation takes its tracks with it, and the bag still
    // names them.
    std::vector<Ext::Animation*> animations;
    std::vector<AnimationTrack*> loose;
    for (const ObjectBag& entry : reader.getBag())
    {
        if (Ext::Animation* animation = Ext::Animation::castFrom(entry.object))
            animations.push_back(animation);
        else if (AnimationTrack* track = AnimationTrack::castFrom(entry.object); track && !track->getParent())
            loose.push_back(track);
    }
    reader.getBag().clear();
    for (Ext::Animation* animation : animations)
        delete animation;
    for (AnimationTrack* track : loose)
        delete track;
}

struct StoredBone
{
    std::string name;
    std::uint16_t handle;
    std::uint16_t parent;
    Vector3 position;
    Quaternion orientation;
    Vector3 scale;
};
} // namespace

void SkeletonSerializer::readObjectChunk(const void* payload, std::size_t size, Skeleton* skeleton)
{
    Ext::DataStreamPtr memory(new DynamicMemoryDataStream(size + 1));
    memory->write(payload, size);
    memory->seek(0);
    StreamSerialiser serialiser(memory, StreamSerialiser::ENDIAN_LITTLE, false);
    Ogre::Stream reader(serialiser);
    // The chunk names its classes itself: only animations and their node tracks are made.
    reader.setAllowedClasses(
        {Ext::Animation::getStaticClassInfo(), Ext::NodeAnimationTrack::getStaticClassInfo()});

    if (!serialiser.readChunkBegin(SKLB, 1, "Skeleton"))
        refuse("没有骨骼块");
    std::uint16_t blendMode = 0, boneCount = 0;
    serialiser.read(&blendMode);
    serialiser.read(&boneCount);
    if (blendMode > ANIMBLEND_CUMULATIVE)
        refuse("未知混合方式");
    std::vector<StoredBone> bones;
    for (std::uint16_t i = 0; i < boneCount; ++i)
    {
        StoredBone bone;
        serialiser.read(&bone.name);
        serialiser.read(&bone.handle);
        serialiser.read(&bone.parent);
        serialiser.read(&bone.position);
        serialiser.read(&bone.orientation);
        serialiser.read(&bone.scale);
        checkName(bone.name);
        if (!finite(bone.position) || !finite(bone.orientation) || !finite(bone.scale))
            refuse("骨骼数值无效：" + bone.name);
        bones.push_back(std::move(bone));
    }
    std::uint16_t animationCount = 0;
    serialiser.read(&animationCount);
    std::vector<std::uint32_t> keys(animationCount);
    for (std::uint32_t& key : keys)
        serialiser.read(&key);
    std::uint16_t linkCount = 0;
    serialiser.read(&linkCount);
    std::vector<std::pair<std::string, float>> links(linkCount);
    for (auto& link : links)
    {
        serialiser.read(&link.first);
        serialiser.read(&link.second);
        checkName(link.first);
        if (!std::isfinite(link.second))
            refuse("数值无效");
    }
    serialiser.readChunkEnd(SKLB);

    SkeletonLoaderListener listener(reader, keys);
    reader.setListener(&listener);
    try
    {
        if (!reader.loadAll())
            refuse("对象图读取失败");
    }
    catch (...)
    {
        reader.setListener(nullptr);
        reader.destroyLoadedObjects();
        throw;
    }
    reader.setListener(nullptr);
    struct Release
    {
        Ogre::Stream& reader;
        ~Release() { releaseLoaded(reader); }
    } release{reader};
    // The graph must end where its chunk does.
    if (memory->tell() != size)
        refuse("对象图没有在块尾结束");

    skeleton->setBlendMode(static_cast<SkeletonAnimationBlendMode>(blendMode));
    for (const StoredBone& stored : bones)
    {
        Bone* bone = createBone(skeleton, stored.name, stored.handle);
        bone->setPosition(stored.position);
        bone->setOrientation(stored.orientation);
        bone->setScale(stored.scale);
    }
    for (const StoredBone& stored : bones)
        if (stored.parent != NO_PARENT)
            attachBone(skeleton, stored.handle, stored.parent);
    for (const auto& link : links)
        skeleton->addLinkedSkeletonAnimationSource(link.first, link.second);

    for (const Ext::Animation* source : listener.animations)
    {
        if (!source)
            refuse("动画引用无效");
        const String name = checkName(source->getName().toString());
        if (skeleton->hasAnimation(name))
            refuse("动画重名：" + name);
        if (!std::isfinite(source->getLength()))
            refuse("动画长度无效：" + name);
        Ogre::Animation* animation = skeleton->createAnimation(name, source->getLength());
        if (source->getInterpolationMode() <= Ogre::Animation::IM_SPLINE)
            animation->setInterpolationMode(
                static_cast<Ogre::Animation::InterpolationMode>(source->getInterpolationMode()));
        if (source->getRotationInterpolationMode() <= Ogre::Animation::RIM_SPHERICAL)
            animation->setRotationInterpolationMode(static_cast<Ogre::Animation::RotationInterpolationMode>(
                source->getRotationInterpolationMode()));
        // Tracks are bound to the bone with their handle.
        for (const auto& entry : source->getTracks())
        {
            const auto* from = Ext::NodeAnimationTrack::castFrom(entry.second);
            if (!from || entry.first >= skeleton->getNumBones())
            {
                engineLog(ENGINE_LOG_CRITICAL,
                          "骨骼动画[" + name + "]的轨道没有对应骨骼，已丢弃：" + std::to_string(entry.first));
                continue;
            }
            Ogre::NodeAnimationTrack* to =
                animation->createNodeTrack(entry.first, skeleton->getBone(entry.first));
            to->setUseShortestRotationPath(from->getUseShortestRotationPath());
            for (std::uint16_t k = 0; k < from->getNumKeyFrames(); ++k)
            {
                const TransformKeyFrame* key = from->getNodeKeyFrame(k);
                if (!std::isfinite(from->getKeyTime(k)) || !finite(key->getTranslate()) ||
                    !finite(key->getRotation()) || !finite(key->getScale()))
                    refuse("关键帧数值无效");
                copyKey(*key, *to->createNodeKeyFrame(from->getKeyTime(k)));
            }
        }
    }
}

namespace
{
// A skeleton made outside OGRE's manager is never "loaded": it frees its bones itself.
class LooseSkeleton : public Skeleton
{
public:
    explicit LooseSkeleton(const String& name) : Skeleton(nullptr, name, 0, RGN_DEFAULT, true) {}
    ~LooseSkeleton() override { unloadImpl(); }
};
} // namespace

void SkeletonSerializer::convertToClassic(const String& name, Ogre::DataStreamPtr& stream)
{
    if (!stream)
        return;
    try
    {
        LooseSkeleton loaded(name);
        SkeletonSerializer reader;
        reader.importSkeleton(stream, &loaded);
        // OGRE's own writer gives the chunks its reader takes.
        Ext::DataStreamPtr classic(new DynamicMemoryDataStream(1024));
        Ogre::SkeletonSerializer writer;
        writer.exportSkeleton(&loaded, classic);
        classic->seek(0);
        stream = classic;
    }
    catch (const Ogre::Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "骨骼文件读取失败：[" + name + "] " + e.getDescription());
        stream.reset(OGRE_NEW MemoryDataStream(name, 0));
    }
}

void SkeletonSerializer::registerLoadingConversion()
{
    ResourceLoadingFallback::setStreamConverter("Skeleton", &SkeletonSerializer::convertToClassic);
}

void SkeletonSerializer::unregisterLoadingConversion()
{
    ResourceLoadingFallback::setStreamConverter("Skeleton", nullptr);
}
} // namespace Ext
} // namespace Ogre
