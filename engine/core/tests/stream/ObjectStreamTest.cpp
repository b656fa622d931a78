#include "engine/core/name/OgreNameGlobalData.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Ogre::OgreObject;
using Ogre::Stream;
using Ogre::TOgreName;
using Ogre::Ext::DataStreamPtr;
using Ogre::Ext::StreamSerialiser;
using Bytes = std::vector<std::uint8_t>;

namespace GraphTestTypes
{
// Default save and load only.
struct Plain : OgreObject
{
    OGRE_DECLARE_CLASS(Plain)
    using OgreObject::OgreObject;
    static int destroyed;
    ~Plain() override { ++destroyed; }
};
int Plain::destroyed = 0;

// Refers to another object, saved as its key and resolved after loading.
struct Node : OgreObject
{
    OGRE_DECLARE_CLASS(Node)
    using OgreObject::OgreObject;
    Node* other = nullptr;

    bool addToStream(Stream& stream, std::uint8_t include) override
    {
        if (!OgreObject::addToStream(stream, include))
            return false;
        if (other)
            other->addToStream(stream, 0);
        return true;
    }
    bool save(Stream& stream) override
    {
        OgreObject::save(stream);
        std::uint32_t key = stream.getObjectKey(other);
        stream.getSerialiser().write(&key);
        return true;
    }
    bool load(Stream& stream, Ogre::Linker* linker) override
    {
        OgreObject::load(stream, linker);
        std::uint32_t key = 0;
        stream.getSerialiser().read(&key);
        linker->addReference(key);
        return true;
    }
    bool postLoad(Stream& stream, Ogre::Linker* linker) override
    {
        other = static_cast<Node*>(stream.getObject(linker->nextReference()));
        return true;
    }
};

// Saves itself among the shared objects.
struct Shared : Plain
{
    OGRE_DECLARE_CLASS(Shared)
    using Plain::Plain;
    bool addToStream(Stream& stream, std::uint8_t include) override { return stream.addObject(this, true, include); }
};

// Reads one 32-bit entry of a "RESR" chunk per load call.
struct Loader : OgreObject
{
    OGRE_DECLARE_CLASS(Loader)
    using OgreObject::OgreObject;
    static std::vector<std::uint32_t> entries;
    static int destroyed;
    static bool readNothing;
    ~Loader() override { ++destroyed; }
    bool load(Stream& stream, Ogre::Linker*) override
    {
        if (readNothing)
            return true;
        std::uint32_t entry = 0;
        stream.getSerialiser().read(&entry);
        entries.push_back(entry);
        return true;
    }
};
std::vector<std::uint32_t> Loader::entries;
int Loader::destroyed = 0;
bool Loader::readNothing = false;

struct Failing : OgreObject
{
    OGRE_DECLARE_CLASS(Failing)
    using OgreObject::OgreObject;
    bool load(Stream&, Ogre::Linker*) override { return false; }
};

OGRE_IMPLEMENT_CLASS(Plain, "GraphTestPlain", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(Node, "GraphTestNode", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(Shared, "GraphTestShared", &Plain::msClassInfo);
OGRE_IMPLEMENT_CLASS(Loader, "ResourceLoaderObject", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(Failing, "GraphTestFailing", &OgreObject::msClassInfo);
} // namespace GraphTestTypes

namespace
{
using namespace GraphTestTypes;

const Bytes FLOAT_HEADER = {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0xBF, 0x27, 0x71, 0x91, 0x00};
const Bytes EMPTY_BKOS = {0x42, 0x4B, 0x4F, 0x53, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE4, 0xBA, 0x84, 0xE3};

DataStreamPtr memoryStream(const char* name = "graph.bin")
{
    DataStreamPtr stream(new Ogre::DynamicMemoryDataStream(256));
    stream->setName(TOgreName(name));
    return stream;
}

Bytes contents(const DataStreamPtr& stream)
{
    return Bytes(stream->getMemoryPtr(), stream->getMemoryPtr() + stream->size());
}

// Registers the test classes' factories for one test.
class ObjectStream : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OgreObject::registerOgreFactory(Plain::getStaticClassInfo(), &plainFactory);
        OgreObject::registerOgreFactory(Node::getStaticClassInfo(), &nodeFactory);
        OgreObject::registerOgreFactory(Shared::getStaticClassInfo(), &sharedFactory);
        OgreObject::registerOgreFactory(Failing::getStaticClassInfo(), &failingFactory);
    }
    void TearDown() override
    {
        for (const Ogre::ClassInfo* info : {Plain::getStaticClassInfo(), Node::getStaticClassInfo(),
                                            Shared::getStaticClassInfo(), Failing::getStaticClassInfo()})
            OgreObject::unregisterOgreFactory(info);
    }

    Ogre::TObjectFactory<Plain> plainFactory;
    Ogre::TObjectFactory<Node> nodeFactory;
    Ogre::TObjectFactory<Shared> sharedFactory;
    Ogre::TObjectFactory<Failing> failingFactory;
};

TEST_F(ObjectStream, OneObjectGivesHeaderEmptySharedChunkAndItsRecord)
{
    DataStreamPtr data = memoryStream();
    Plain object(TOgreName("obj"));
    {
        Stream stream(data);
        EXPECT_TRUE(stream.addObject(&object, false, 1));
        EXPECT_TRUE(stream.save());
    }
    // "OBJS", version 4, length 30, checksum; include flag; class name; key 1; name.
    const Bytes objs = {0x4F, 0x42, 0x4A, 0x53, 0x04, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x60, 0x8F, 0xCF, 0x2A,
                        0x01, 0x0E, 0x00, 0x00, 0x00, 'G',  'r',  'a',  'p',  'h',  'T',  'e',  's',  't',
                        'P',  'l',  'a',  'i',  'n',  0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 'o',
                        'b',  'j'};
    Bytes expected = FLOAT_HEADER;
    expected.insert(expected.end(), EMPTY_BKOS.begin(), EMPTY_BKOS.end());
    expected.insert(expected.end(), objs.begin(), objs.end());
    EXPECT_EQ(contents(data), expected);

    data->seek(0);
    Stream loading(data);
    ASSERT_TRUE(loading.loadAll());
    ASSERT_EQ(loading.getBag().size(), 1u);
    std::unique_ptr<OgreObject> copy(loading.getBagObject(0));
    EXPECT_EQ(copy->getClassInfo(), Plain::getStaticClassInfo());
    EXPECT_EQ(copy->getName().toString(), "obj");
    EXPECT_EQ(loading.getBag()[0].include, 1);
    EXPECT_FALSE(loading.getBag()[0].shared);
}

TEST_F(ObjectStream, ObjectsReferringToEachOtherRoundTrip)
{
    Node a(TOgreName("a"));
    Node b(TOgreName("b"));
    Node lonely(TOgreName("lonely"));
    Node outside(TOgreName("outside"));
    a.other = &b;
    b.other = &a;
    DataStreamPtr data = memoryStream();
    {
        Stream stream(data);
        EXPECT_TRUE(a.addToStream(stream, 1));
        EXPECT_FALSE(b.addToStream(stream, 1)); // already there: only the flag changes
        EXPECT_EQ(stream.getBag().size(), 2u);
        EXPECT_EQ(stream.getBag()[1].include, 1);
        // Added without the objects it refers to: its reference is saved as 0.
        lonely.other = &outside;
        stream.addObject(&lonely, false, 0);
        EXPECT_EQ(stream.getObjectKey(&outside), 0u);
        EXPECT_EQ(stream.getObjectIndex(&outside), -1);
        EXPECT_TRUE(stream.save());
    }
    data->seek(0);
    Stream loading(data);
    ASSERT_TRUE(loading.loadAll());
    ASSERT_EQ(loading.getBag().size(), 3u);
    std::unique_ptr<Node> a2(Node::castFrom(loading.getBagObject(0)));
    std::unique_ptr<Node> b2(Node::castFrom(loading.getBagObject(1)));
    std::unique_ptr<Node> lonely2(Node::castFrom(loading.getBagObject(2)));
    ASSERT_TRUE(a2 && b2 && lonely2);
    EXPECT_EQ(a2->getName().toString(), "a");
    EXPECT_EQ(a2->other, b2.get());
    EXPECT_EQ(b2->other, a2.get());
    EXPECT_EQ(lonely2->other, nullptr);
    // Linkers are gone once the references are resolved.
    EXPECT_EQ(loading.getObject(1), nullptr);
}

// Builds a file by hand: header, optional "RESR", a shared chunk and an object chunk of
// the given versions, each holding one record of the given class.
struct RecordLayout
{
    std::uint32_t chunkId;
    std::uint16_t version;
    const char* className;
    std::uint32_t key;
    const char* name;
    std::uint8_t flag;
};

void writeRecords(StreamSerialiser& writer, const RecordLayout& record)
{
    writer.writeChunkBegin(record.chunkId, record.version);
    if (record.className)
    {
        bool hasFlag = record.version >= 2;
        bool padded = record.chunkId == Ogre::ChunkId::BKOS ? record.version == 2 : record.version == 3;
        if (hasFlag)
            writer.write(&record.flag);
        if (padded)
        {
            std::uint8_t junk = 0xEE;
            writer.write(&junk);
        }
        std::string className = record.className;
        writer.write(&className);
        writer.write(&record.key);
        writer.writeName(TOgreName(record.name));
    }
    writer.writeChunkEnd(record.chunkId);
}

DataStreamPtr graphFile(const std::vector<RecordLayout>& chunks)
{
    DataStreamPtr data = memoryStream("handmade.bin");
    {
        StreamSerialiser writer(data);
        for (const RecordLayout& record : chunks)
            writeRecords(writer, record);
    }
    data->seek(0);
    return data;
}

TEST_F(ObjectStream, OlderChunkVersionsAreRead)
{
    const std::uint32_t BKOS = Ogre::ChunkId::BKOS;
    const std::uint32_t OBJS = Ogre::ChunkId::OBJS;
    struct Case
    {
        std::uint16_t sharedVersion;
        std::uint16_t objectVersion;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {3, 4}, {2, 4}};
    for (const Case& c : cases)
    {
        DataStreamPtr data = graphFile({{BKOS, c.sharedVersion, "GraphTestShared", 1, "s", 1},
                                        {OBJS, c.objectVersion, "GraphTestPlain", 2, "p", 1}});
        Stream loading(data);
        ASSERT_TRUE(loading.loadAll()) << c.sharedVersion << "/" << c.objectVersion;
        ASSERT_EQ(loading.getBag().size(), 2u);
        const Ogre::ObjectBag& shared = loading.getBag()[0];
        const Ogre::ObjectBag& plain = loading.getBag()[1];
        EXPECT_TRUE(shared.shared);
        EXPECT_EQ(shared.object->getName().toString(), "s");
        EXPECT_EQ(shared.include, c.sharedVersion >= 2 ? 1 : 0);
        EXPECT_FALSE(plain.shared);
        EXPECT_EQ(plain.object->getName().toString(), "p");
        EXPECT_EQ(plain.include, c.objectVersion >= 2 ? 1 : 0);
        loading.destroyLoadedObjects();
    }
}

TEST_F(ObjectStream, WrongFirstChunkAndUnknownClassesAreRefused)
{
    {
        Stream loading(graphFile({{Ogre::ChunkId::OBJS, 4, nullptr, 0, "", 0}}));
        EXPECT_FALSE(loading.loadAll());
    }
    {
        // A class name the pool has never seen: refused without entering the pool.
        DataStreamPtr data = memoryStream("unknown.bin");
        {
            StreamSerialiser writer(data);
            writer.writeChunkBegin(Ogre::ChunkId::BKOS, 3);
            writer.writeChunkEnd(Ogre::ChunkId::BKOS);
            writer.writeChunkBegin(Ogre::ChunkId::OBJS, 4);
            bool flag = false;
            writer.write(&flag);
            std::string className = "QzNeverInterned";
            writer.write(&className);
            writer.writeChunkEnd(Ogre::ChunkId::OBJS);
        }
        data->seek(0);
        std::int32_t namesBefore = Ogre::OgreNameGlobalData::getSingleton().getNameCount();
        Stream loading(data);
        try
        {
            loading.loadAll();
            FAIL() << "no exception";
        }
        catch (const Ogre::ItemIdentityException& e)
        {
            EXPECT_EQ(e.getDescription(), "QzNeverInterned这个类工厂找不到!");
        }
        EXPECT_EQ(Ogre::OgreNameGlobalData::getSingleton().getNameCount(), namesBefore);
    }
    {
        // A registered class without a factory.
        Stream loading(graphFile({{Ogre::ChunkId::BKOS, 3, nullptr, 0, "", 0},
                                  {Ogre::ChunkId::OBJS, 4, "OgreObject", 1, "o", 0}}));
        EXPECT_THROW(loading.loadAll(), Ogre::ItemIdentityException);
    }
}

TEST_F(ObjectStream, OnlyClassesUnderAnAllowedRootAreMade)
{
    struct Case
    {
        const char* className;
        bool loads;
    };
    // Shared lies under the second root; Plain (Shared's parent) and Failing under none, so
    // they are refused before their factory runs (Failing's load would raise another exception).
    const Case cases[] = {{"GraphTestShared", true}, {"GraphTestPlain", false}, {"GraphTestFailing", false}};
    for (const Case& c : cases)
    {
        Stream loading(graphFile({{Ogre::ChunkId::BKOS, 3, nullptr, 0, "", 0},
                                  {Ogre::ChunkId::OBJS, 4, c.className, 1, "x", 0}}));
        loading.setAllowedClasses({Node::getStaticClassInfo(), Shared::getStaticClassInfo()});
        if (c.loads)
        {
            EXPECT_TRUE(loading.loadAll()) << c.className;
            loading.destroyLoadedObjects();
        }
        else
        {
            EXPECT_THROW(loading.loadAll(), Ogre::InvalidStateException) << c.className;
            EXPECT_TRUE(loading.getBag().empty()) << c.className;
        }
    }
}

TEST_F(ObjectStream, FailedLoadsAndRepeatedKeysLeaveNothingBehind)
{
    {
        Stream loading(graphFile({{Ogre::ChunkId::BKOS, 3, nullptr, 0, "", 0},
                                  {Ogre::ChunkId::OBJS, 4, "GraphTestFailing", 1, "f", 0}}));
        try
        {
            loading.loadAll();
            FAIL() << "no exception";
        }
        catch (const Ogre::InternalErrorException& e)
        {
            EXPECT_EQ(e.getDescription(), "Stream工厂未能创建对象！StreamName[handmade.bin] ClassName[GraphTestFailing]");
            EXPECT_EQ(e.getSource(), "Stream::load");
        }
        EXPECT_TRUE(loading.getBag().empty());
    }
    {
        // Two records under key 1: the second is refused and destroyed, the first stays
        // with the caller.
        int destroyedBefore = Plain::destroyed;
        Stream loading(graphFile({{Ogre::ChunkId::BKOS, 3, "GraphTestShared", 1, "one", 0},
                                  {Ogre::ChunkId::OBJS, 4, "GraphTestPlain", 1, "two", 0}}));
        EXPECT_THROW(loading.loadAll(), Ogre::InvalidStateException);
        EXPECT_EQ(Plain::destroyed, destroyedBefore + 1);
        ASSERT_EQ(loading.getBag().size(), 1u);
        EXPECT_EQ(loading.getBagObject(0)->getName().toString(), "one");
        loading.destroyLoadedObjects();
        EXPECT_EQ(Plain::destroyed, destroyedBefore + 2);
        EXPECT_TRUE(loading.getBag().empty());
    }
}

TEST_F(ObjectStream, SharedHandlesOwnTheirObjectOnce)
{
    DataStreamPtr data = graphFile({{Ogre::ChunkId::BKOS, 3, "GraphTestShared", 1, "s", 0},
                                    {Ogre::ChunkId::OBJS, 4, nullptr, 0, "", 0}});
    int destroyedBefore = Plain::destroyed;
    Ogre::OgreObjectPtr first;
    Ogre::OgreObjectPtr second;
    {
        Stream loading(data);
        ASSERT_TRUE(loading.loadSharedObjects());
        // Shared objects exist before the others load, so loads may already ask for them.
        first = loading.getSharedObject(1);
        second = loading.getSharedObject(1);
        EXPECT_EQ(first.get(), second.get());
        EXPECT_EQ(first.getUseCount(), 3);
        EXPECT_TRUE(loading.isHandleOwned(first.get()));
        EXPECT_TRUE(loading.getSharedObject(9).isNull());
        ASSERT_TRUE(loading.loadObjects());
        // The caller's clean-up leaves handle-owned objects alone.
        loading.destroyLoadedObjects();
        EXPECT_EQ(Plain::destroyed, destroyedBefore);
    }
    EXPECT_EQ(first.getUseCount(), 2);
    first.release();
    EXPECT_EQ(Plain::destroyed, destroyedBefore);
    second.release();
    EXPECT_EQ(Plain::destroyed, destroyedBefore + 1);
}

class RecordingListener : public Stream::Listener
{
public:
    void objectSaved(Ogre::ObjectBag& entry, StreamSerialiser& serialiser) override
    {
        std::uint32_t extra = 0xC0DE0000u + entry.include;
        serialiser.write(&extra);
    }
    void objectLoaded(Ogre::ObjectBag& entry, StreamSerialiser& serialiser) override
    {
        std::uint32_t extra = 0;
        serialiser.read(&extra);
        seen.push_back(entry.object->getName().toString() + ":" + std::to_string(extra - 0xC0DE0000u));
    }
    void loadFinished() override { seen.push_back("finished"); }
    std::vector<std::string> seen;
};

TEST_F(ObjectStream, ListenerSeesOnlyTheObjectChunk)
{
    Shared shared(TOgreName("s"));
    Plain first(TOgreName("p1"));
    Plain second(TOgreName("p2"));
    DataStreamPtr data = memoryStream();
    RecordingListener saving;
    {
        Stream stream(data);
        stream.setListener(&saving);
        shared.addToStream(stream, 1);
        first.addToStream(stream, 1);
        second.addToStream(stream, 0);
        EXPECT_TRUE(stream.save());
    }
    data->seek(0);
    RecordingListener loading;
    Stream stream(data);
    stream.setListener(&loading);
    int context = 5;
    stream.setUserObject(TOgreName("Context"), &context);
    EXPECT_EQ(stream.getUserObject(TOgreName("Context")), &context);
    EXPECT_EQ(stream.getUserObject(TOgreName("Missing")), nullptr);
    ASSERT_TRUE(stream.loadAll());
    EXPECT_EQ(loading.seen, (std::vector<std::string>{"p1:1", "p2:0", "finished"}));
    stream.destroyLoadedObjects();
}

TEST_F(ObjectStream, ResourceLoaderEntriesComeFirst)
{
    Ogre::TObjectFactory<Loader> loaderFactory;
    OgreObject::registerOgreFactory(Loader::getStaticClassInfo(), &loaderFactory);
    auto fileWithEntries = [] {
        DataStreamPtr data = memoryStream();
        {
            StreamSerialiser writer(data);
            writer.writeChunkBegin(Ogre::ChunkId::RESR, 1);
            std::uint32_t entries[3] = {7, 8, 9};
            writer.write(entries, 3);
            writer.writeChunkEnd(Ogre::ChunkId::RESR);
            writeRecords(writer, {Ogre::ChunkId::BKOS, 3, nullptr, 0, "", 0});
            writeRecords(writer, {Ogre::ChunkId::OBJS, 4, "GraphTestPlain", 1, "p", 0});
        }
        data->seek(0);
        return data;
    };
    Loader::entries.clear();
    int destroyedBefore = Loader::destroyed;
    {
        Stream loading(fileWithEntries());
        ASSERT_TRUE(loading.loadAll());
        EXPECT_EQ(Loader::entries, (std::vector<std::uint32_t>{7, 8, 9}));
        EXPECT_EQ(Loader::destroyed, destroyedBefore + 1);
        ASSERT_EQ(loading.getBag().size(), 1u);
        loading.destroyLoadedObjects();
    }
    // A loader that reads nothing would never reach the chunk's end: refused.
    Loader::readNothing = true;
    {
        Stream loading(fileWithEntries());
        EXPECT_THROW(loading.loadAll(), Ogre::InvalidStateException);
        EXPECT_EQ(Loader::destroyed, destroyedBefore + 2);
    }
    Loader::readNothing = false;
    OgreObject::unregisterOgreFactory(TOgreName("ResourceLoaderObject"));
}

TEST_F(ObjectStream, SavingSideTables)
{
    Plain a(TOgreName("a"));
    Plain b(TOgreName("b"));
    Plain c(TOgreName("c"));
    DataStreamPtr data = memoryStream();
    Stream stream(data);
    stream.addObject(&a, false, 0);
    stream.addObject(&b, false, 0);
    stream.addObject(&c, false, 0);
    EXPECT_EQ(stream.getObjectKey(&c), 3u);
    EXPECT_EQ(stream.getObjectKey(nullptr), 0u);
    EXPECT_TRUE(stream.removeObject(&b, false));
    // The others keep the indices recorded for them.
    EXPECT_EQ(stream.getObjectIndex(&c), 2);
    EXPECT_EQ(stream.getBagObject(1), &c);
    EXPECT_EQ(stream.getBagObject(2), nullptr);
    EXPECT_FALSE(stream.removeObject(&b, false));
    EXPECT_FALSE(stream.removeObject(&b, true));
}

TEST_F(ObjectStream, AnObjectOutsideTheStreamSavesKeyZero)
{
    Plain root(TOgreName("root"));
    DataStreamPtr data = memoryStream();
    {
        Stream stream(data);
        stream.getSerialiser().writeChunkBegin(Ogre::makeIdentifier("ROOT"));
        root.save(stream);
        stream.getSerialiser().writeChunkEnd(Ogre::makeIdentifier("ROOT"));
    }
    Bytes bytes = contents(data);
    ASSERT_GE(bytes.size(), 29u + 4u);
    EXPECT_EQ(Bytes(bytes.begin() + 29, bytes.begin() + 33), (Bytes{0, 0, 0, 0}));
}
} // namespace
