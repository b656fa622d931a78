#include "../AnimationTestSupport.h"

#include "engine/animation/skeleton/SkeletonSerializer.h"
#include "engine/animation/track/Animation.h"
#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/core/object/ChunkId.h"
#include "engine/render/texture/ResourceLoadingFallback.h"

#include <OgreResourceGroupManager.h>
#include <OgreSkeletonManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

using namespace AnimTest;

namespace
{
using Bytes = std::vector<std::uint8_t>;

struct SkeletonFileTest : ::testing::Test
{
    SkeletonFileTest() { Ogre::AnimationTracks::registerFactories(); }
    ~SkeletonFileTest() override { Ogre::AnimationTracks::unregisterFactories(); }
};

Bytes exportBytes(const Ogre::Skeleton& skeleton)
{
    Ogre::Ext::DataStreamPtr memory(new Ogre::DynamicMemoryDataStream(1024));
    Ogre::Ext::SkeletonSerializer().exportSkeleton(&skeleton, memory);
    Bytes bytes(memory->size());
    memory->seek(0);
    memory->read(bytes.data(), bytes.size());
    return bytes;
}

Ogre::DataStreamPtr streamOf(const Bytes& bytes)
{
    Ogre::Ext::DataStreamPtr memory(new Ogre::DynamicMemoryDataStream(bytes.size() + 1));
    memory->write(bytes.data(), bytes.size());
    memory->seek(0);
    return memory;
}

void importBytes(const Bytes& bytes, Ogre::Skeleton& into)
{
    Ogre::DataStreamPtr stream = streamOf(bytes);
    Ogre::Ext::SkeletonSerializer().importSkeleton(stream, &into);
}

void expectSameSkeleton(const Ogre::Skeleton& a, const Ogre::Skeleton& b)
{
    ASSERT_EQ(a.getNumBones(), b.getNumBones());
    for (unsigned short i = 0; i < a.getNumBones(); ++i)
    {
        const Ogre::Bone* x = a.getBone(i);
        const Ogre::Bone* y = b.getBone(i);
        EXPECT_EQ(x->getName(), y->getName());
        EXPECT_EQ(x->getHandle(), y->getHandle());
        EXPECT_EQ(x->getParent() ? x->getParent()->getName() : "",
                  y->getParent() ? y->getParent()->getName() : "");
        EXPECT_EQ(x->getInitialPosition(), y->getInitialPosition());
        EXPECT_EQ(x->getInitialOrientation(), y->getInitialOrientation());
        EXPECT_EQ(x->getInitialScale(), y->getInitialScale());
    }
    ASSERT_EQ(a.getNumAnimations(), b.getNumAnimations());
    for (unsigned short i = 0; i < a.getNumAnimations(); ++i)
    {
        const Ogre::Animation* x = a.getAnimation(i);
        const Ogre::Animation* y = b.getAnimation(x->getName());
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(x->getLength(), y->getLength());
        ASSERT_EQ(x->getNumNodeTracks(), y->getNumNodeTracks());
        for (const auto& entry : x->_getNodeTrackList())
        {
            ASSERT_TRUE(y->hasNodeTrack(entry.first));
            const Ogre::NodeAnimationTrack* tx = entry.second;
            const Ogre::NodeAnimationTrack* ty = y->getNodeTrack(entry.first);
            // Bound to the bone with the track's handle.
            EXPECT_EQ(ty->getAssociatedNode(), b.getBone(entry.first));
            ASSERT_EQ(tx->getNumKeyFrames(), ty->getNumKeyFrames());
            for (unsigned short k = 0; k < tx->getNumKeyFrames(); ++k)
            {
                EXPECT_EQ(tx->getNodeKeyFrame(k)->getTime(), ty->getNodeKeyFrame(k)->getTime());
                EXPECT_EQ(tx->getNodeKeyFrame(k)->getTranslate(), ty->getNodeKeyFrame(k)->getTranslate());
                EXPECT_EQ(tx->getNodeKeyFrame(k)->getRotation(), ty->getNodeKeyFrame(k)->getRotation());
                EXPECT_EQ(tx->getNodeKeyFrame(k)->getScale(), ty->getNodeKeyFrame(k)->getScale());
            }
        }
    }
}

std::size_t countLogged(const std::string& text)
{
    std::size_t count = 0;
    for (const EngineTest::LoggedLine& line : capturedLog()->lines())
        count += line.text == text;
    return count;
}

const std::size_t HEADER_SIZE = 2 + 19;

TEST_F(SkeletonFileTest, ExportIsTheHeaderAndOneObjectChunkThatImportsBack)
{
    TestSkeleton source;
    source.skeleton.getBone("Arm1")->setScale(2, 1, 1);
    source.skeleton.setBindingPose();
    source.skeleton.setBlendMode(Ogre::ANIMBLEND_CUMULATIVE);
    source.skeleton.addLinkedSkeletonAnimationSource("other.skeleton", 0.5f);
    source.run->getNodeTrack(4)->getNodeKeyFrame(1)->setScale(Ogre::Vector3(1, 3, 1));

    const std::size_t startsBefore = countLogged("开始导出Skeleton对象..");
    const std::size_t endsBefore = countLogged("Skeleton对象导出完毕.");
    const Bytes bytes = exportBytes(source.skeleton);
    EXPECT_EQ(countLogged("开始导出Skeleton对象.."), startsBefore + 1);
    EXPECT_EQ(countLogged("Skeleton对象导出完毕."), endsBefore + 1);

    ASSERT_GT(bytes.size(), HEADER_SIZE + 6);
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[1], 0x10);
    EXPECT_EQ(std::string(bytes.begin() + 2, bytes.begin() + HEADER_SIZE), "[Serializer_v1.10]\n");
    EXPECT_EQ(bytes[21], 0x00);
    EXPECT_EQ(bytes[22], 0x60);
    std::uint32_t length = 0;
    std::memcpy(&length, &bytes[23], 4);
    EXPECT_EQ(length, bytes.size() - HEADER_SIZE);

    HandBuiltSkeleton loaded(nullptr, "loaded.skeleton", 2, "General", true);
    importBytes(bytes, loaded);
    expectSameSkeleton(source.skeleton, loaded);
    EXPECT_EQ(loaded.getBlendMode(), Ogre::ANIMBLEND_CUMULATIVE);
    ASSERT_EQ(loaded.getLinkedSkeletonAnimationSources().size(), 1u);
    EXPECT_EQ(loaded.getLinkedSkeletonAnimationSources()[0].skeletonName, "other.skeleton");
    EXPECT_EQ(loaded.getLinkedSkeletonAnimationSources()[0].scale, 0.5f);
    // The binding pose is set from the loaded bones.
    EXPECT_EQ(loaded.getBone("Arm1")->_getBindingPoseInverseScale(), Ogre::Vector3(0.5f, 1, 1));
}

TEST_F(SkeletonFileTest, SkeletonWithoutAnimationsExportsAndLogsBothLines)
{
    HandBuiltSkeleton source(nullptr, "bare.skeleton", 3, "General", true);
    source.createBone("Only", 0)->setPosition(1, 2, 3);
    const std::size_t endsBefore = countLogged("Skeleton对象导出完毕.");
    const Bytes bytes = exportBytes(source);
    EXPECT_EQ(countLogged("Skeleton对象导出完毕."), endsBefore + 1);
    HandBuiltSkeleton loaded(nullptr, "bare2.skeleton", 4, "General", true);
    importBytes(bytes, loaded);
    expectSameSkeleton(source, loaded);
}

TEST_F(SkeletonFileTest, ClassicFilesOfBothVersionsLoad)
{
    TestSkeleton source;
    // OGRE's writer takes the bone handle from the track's node.
    for (Ogre::Animation* clip : {source.idle, source.run})
        for (const auto& entry : clip->_getNodeTrackList())
            entry.second->setAssociatedNode(source.skeleton.getBone(entry.first));
    for (Ogre::SkeletonVersion version : {Ogre::SKELETON_VERSION_1_0, Ogre::SKELETON_VERSION_1_8})
    {
        Ogre::Ext::DataStreamPtr classic(new Ogre::DynamicMemoryDataStream(1024));
        Ogre::SkeletonSerializer().exportSkeleton(&source.skeleton, classic, version);
        Bytes bytes(classic->size());
        classic->seek(0);
        classic->read(bytes.data(), bytes.size());
        HandBuiltSkeleton loaded(nullptr, "classic.skeleton", 5, "General", true);
        importBytes(bytes, loaded);
        expectSameSkeleton(source.skeleton, loaded);
    }
}

TEST_F(SkeletonFileTest, EveryCutOfAnExportIsRefused)
{
    TestSkeleton source;
    const Bytes bytes = exportBytes(source.skeleton);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    {
        HandBuiltSkeleton loaded(nullptr, "cut.skeleton", 6, "General", true);
        const Bytes prefix(bytes.begin(), bytes.begin() + cut);
        if (cut == HEADER_SIZE)
        {
            // The header alone is a whole file of a skeleton without bones.
            EXPECT_NO_THROW(importBytes(prefix, loaded));
            EXPECT_EQ(loaded.getNumBones(), 0u);
            continue;
        }
        EXPECT_THROW(importBytes(prefix, loaded), Ogre::Exception) << "cut at " << cut;
    }
}

TEST_F(SkeletonFileTest, AGraphEndingInsideItsChunkIsRefused)
{
    TestSkeleton source;
    Bytes bytes = exportBytes(source.skeleton);
    bytes.push_back(0);
    const std::uint32_t length = static_cast<std::uint32_t>(bytes.size() - HEADER_SIZE);
    std::memcpy(&bytes[23], &length, 4);
    HandBuiltSkeleton loaded(nullptr, "long.skeleton", 7, "General", true);
    EXPECT_THROW(importBytes(bytes, loaded), Ogre::Exception);
}

TEST_F(SkeletonFileTest, ATrackOfNoBoneIsDroppedWithALine)
{
    HandBuiltSkeleton source(nullptr, "few.skeleton", 8, "General", true);
    source.createBone("A", 0);
    Ogre::Animation* wave = source.createAnimation("Wave", 1.0f);
    wave->createNodeTrack(0)->createNodeKeyFrame(0.5f);
    wave->createNodeTrack(9)->createNodeKeyFrame(0.5f);
    const Bytes bytes = exportBytes(source);

    HandBuiltSkeleton loaded(nullptr, "few2.skeleton", 9, "General", true);
    importBytes(bytes, loaded);
    const Ogre::Animation* loadedWave = loaded.getAnimation("Wave");
    EXPECT_TRUE(loadedWave->hasNodeTrack(0));
    EXPECT_FALSE(loadedWave->hasNodeTrack(9));
    EXPECT_TRUE(logged("骨骼动画[Wave]的轨道没有对应骨骼，已丢弃：9"));
}

// A file header written by hand, and the little-endian values behind it.
struct ClassicFileHeader
{
    Bytes bytes;
    ClassicFileHeader()
    {
        put<std::uint16_t>(0x1000);
        text("[Serializer_v1.10]");
    }
    template <class T> void put(T value)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    void text(const std::string& s)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        bytes.push_back('\n');
    }
};

// The object-graph chunk makes animations and node tracks only: another class in the
// graph refuses the file before it is created.
TEST_F(SkeletonFileTest, TheGraphChunkMakesOnlyAnimationsAndNodeTracks)
{
    for (bool nodeTrack : {true, false})
    {
        Ogre::Ext::DataStreamPtr payload(new Ogre::DynamicMemoryDataStream(1024));
        {
            Ogre::Ext::StreamSerialiser serialiser(payload, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE,
                                                   false);
            Ogre::Stream writer(serialiser);
            Ogre::Ext::Animation animation(Ogre::TOgreName("Wave"), 1.0f);
            if (nodeTrack)
                animation.createNodeTrack(0)->createNodeKeyFrame(0.5f);
            else
                animation.createNumericTrack(0);
            animation.addToStream(writer, 1);
            serialiser.writeChunkBegin(Ogre::makeIdentifier("SKLB"), 1);
            const std::uint16_t blendMode = 0, bones = 1, animations = 1, links = 0;
            serialiser.write(&blendMode);
            serialiser.write(&bones);
            const std::string bone = "A";
            const std::uint16_t handle = 0, parent = 0xFFFF;
            serialiser.write(&bone);
            serialiser.write(&handle);
            serialiser.write(&parent);
            serialiser.write(&Ogre::Vector3::ZERO);
            serialiser.write(&Ogre::Quaternion::IDENTITY);
            serialiser.write(&Ogre::Vector3::UNIT_SCALE);
            serialiser.write(&animations);
            const std::uint32_t key = writer.getObjectKey(&animation);
            serialiser.write(&key);
            serialiser.write(&links);
            serialiser.writeChunkEnd(Ogre::makeIdentifier("SKLB"));
            writer.save();
        }
        ClassicFileHeader file;
        file.put<std::uint16_t>(0x6000);
        file.put<std::uint32_t>(std::uint32_t(payload->size() + 6));
        const std::size_t at = file.bytes.size();
        file.bytes.resize(at + payload->size());
        payload->seek(0);
        payload->read(&file.bytes[at], payload->size());

        HandBuiltSkeleton loaded(nullptr, "graph.skeleton", 12, "General", true);
        if (nodeTrack)
        {
            importBytes(file.bytes, loaded);
            ASSERT_TRUE(loaded.hasAnimation("Wave"));
            EXPECT_EQ(loaded.getAnimation("Wave")->getNodeTrack(0)->getAssociatedNode(), loaded.getBone(0));
        }
        else
            EXPECT_THROW(importBytes(file.bytes, loaded), Ogre::Exception);
    }
}

// Classic files written by hand: chunk id, length with the header, then the data.
struct ClassicFile : ClassicFileHeader
{
    void chunk(std::uint16_t id, std::uint32_t dataSize)
    {
        put(id);
        put<std::uint32_t>(dataSize + 6);
    }
    void bone(const std::string& name, std::uint16_t handle, float x = 0.f)
    {
        chunk(0x2000, 2 + 12 + 16); // OGRE counts no name
        text(name);
        put(handle);
        for (float f : {x, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f})
            put(f);
    }
    void parent(std::uint16_t child, std::uint16_t parentHandle)
    {
        chunk(0x3000, 4);
        put(child);
        put(parentHandle);
    }
};

TEST_F(SkeletonFileTest, ClassicBonesOutOfShapeAreRefused)
{
    struct Case
    {
        const char* what;
        void (*build)(ClassicFile&);
    };
    const Case cases[] = {
        {"gap in the handles", [](ClassicFile& f) { f.bone("A", 0), f.bone("B", 2); }},
        {"same name twice", [](ClassicFile& f) { f.bone("A", 0), f.bone("A", 1); }},
        {"parent loop",
         [](ClassicFile& f) { f.bone("A", 0), f.bone("B", 1), f.parent(0, 1), f.parent(1, 0); }},
        {"own parent", [](ClassicFile& f) { f.bone("A", 0), f.parent(0, 0); }},
        {"parent of no bone", [](ClassicFile& f) { f.bone("A", 0), f.parent(0, 3); }},
        {"two parents", [](ClassicFile& f)
         { f.bone("A", 0), f.bone("B", 1), f.bone("C", 2), f.parent(2, 0), f.parent(2, 1); }},
        // OGRE's reader would stop inside the name, and its nodes assert on NaN.
        {"zero byte in a name", [](ClassicFile& f) { f.bone(std::string("A\0B", 3), 0); }},
        {"position not a number", [](ClassicFile& f) { f.bone("A", 0, std::nanf("")); }},
        {"unknown chunk", [](ClassicFile& f) { f.bone("A", 0), f.chunk(0x7000, 0); }},
        {"chunk past the end", [](ClassicFile& f) { f.chunk(0x2000, 100); }},
    };
    for (const Case& c : cases)
    {
        ClassicFile file;
        c.build(file);
        HandBuiltSkeleton loaded(nullptr, "bad.skeleton", 10, "General", true);
        EXPECT_THROW(importBytes(file.bytes, loaded), Ogre::Exception) << c.what;
    }
    // The same shapes done right load.
    ClassicFile good;
    good.bone("A", 0), good.bone("B", 1), good.parent(1, 0);
    HandBuiltSkeleton loaded(nullptr, "good.skeleton", 11, "General", true);
    importBytes(good.bytes, loaded);
    EXPECT_EQ(loaded.getBone("B")->getParent(), loaded.getBone("A"));
}

// OGRE's skeleton manager loads the engine's files through the resource-loading listener.
TEST_F(SkeletonFileTest, SkeletonManagerLoadsExportedFilesThroughTheListener)
{
    EngineTest::ScopedWorkDir dir;
    TestSkeleton source;
    Ogre::Ext::SkeletonSerializer().exportSkeleton(&source.skeleton, dir.path() + "/made.skeleton");
    {
        std::ofstream bad(dir.path() + "/bad.skeleton", std::ios::binary);
        const Bytes bytes = exportBytes(source.skeleton);
        bad.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size() - 3));
    }
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.createResourceGroup("SkeletonFiles");
    groups.addResourceLocation(dir.path(), "FileSystem", "SkeletonFiles");
    Ogre::Ext::ResourceLoadingFallback fallback;
    groups.setLoadingListener(&fallback);

    Ogre::SkeletonPtr made = Ogre::static_pointer_cast<Ogre::Skeleton>(
        Ogre::SkeletonManager::getSingleton().load("made.skeleton", "SkeletonFiles"));
    expectSameSkeleton(source.skeleton, *made);
    EXPECT_THROW(Ogre::SkeletonManager::getSingleton().load("bad.skeleton", "SkeletonFiles"),
                 Ogre::Exception);
    bool refusalLogged = false;
    for (const EngineTest::LoggedLine& line : capturedLog()->lines())
        refusalLogged = refusalLogged || line.text.rfind("骨骼文件读取失败：[bad.skeleton]", 0) == 0;
    EXPECT_TRUE(refusalLogged);

    groups.setLoadingListener(nullptr);
    made.reset();
    Ogre::SkeletonManager::getSingleton().removeAll();
    groups.destroyResourceGroup("SkeletonFiles");
}
} // namespace
