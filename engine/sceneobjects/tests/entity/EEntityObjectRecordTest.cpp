// The entity object's "ENTO" record in every version, and its exclusivity rule.
#include "EngineTestSupport.h"
#include "PropertyTestSupport.h"

#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/sceneobjects/EBodyLayer.h"
#include "engine/sceneobjects/EEntityObject.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using Ogre::EEntityObject;
using Ogre::TOgreName;
using Ogre::Vector3;

namespace
{
constexpr std::uint32_t ENTO = Ogre::makeIdentifier("ENTO");

struct Fields
{
    std::vector<std::pair<std::string, std::string>> conditions;
    float quaternion[4] = {1, 0, 0, 0};
    Vector3 rotation{10, 20, 30};
};

// A chunk of the given version laid out as that version was written.
void writeChunk(Ogre::Ext::StreamSerialiser& out, std::uint16_t version, const Fields& f)
{
    auto str = [&out](const std::string& text) { out.write(&text); };
    auto u32 = [&out](std::uint32_t value) { out.write(&value); };
    auto floats = [&out](std::initializer_list<float> values) {
        for (float v : values)
            out.write(&v);
    };
    out.writeChunkBegin(ENTO, version);
    if (version >= 4)
    {
        str("K");
        std::int32_t priority = 7;
        out.write(&priority);
    }
    if (version >= 5)
    {
        u32(static_cast<std::uint32_t>(f.conditions.size()));
        for (const auto& c : f.conditions)
        {
            str(c.first);
            str(c.second);
        }
    }
    str("m.mesh");
    str("B");
    if (version <= 6)
        str("discarded");
    if (version >= 2)
        str("tree");
    if (version <= 6)
        floats({9, 9});
    floats({1, 2, 3});
    floats({2, 2, 2});
    if (version >= 3)
        floats({f.rotation.x, f.rotation.y, f.rotation.z});
    else
        floats({f.quaternion[0], f.quaternion[1], f.quaternion[2], f.quaternion[3]});
    if (version <= 6)
    {
        u32(1);
        bool flag = true;
        out.write(&flag);
        u32(5);
        str("a");
        str("b");
        out.write(&flag);
    }
    if (version == 6)
        u32(42);
    out.writeChunkEnd(ENTO);
}

class EEntityObjectRecordTest : public ::testing::Test
{
protected:
    EngineTest::CapturedEngineLog m_log;
    EEntityObject m_object{TOgreName("e")};
};
} // namespace

TEST_F(EEntityObjectRecordTest, EveryVersionReadsItsFieldsAndKeepsWhatItLacks)
{
    for (std::uint16_t version = 1; version <= 7; ++version)
    {
        EEntityObject object{TOgreName("e")};
        object.setAnimTreeName(TOgreName("before"));
        PropertyTest::MemorySerialiser memory;
        writeChunk(memory.writer(), version, Fields{});
        object.loadData(memory.reader());
        SCOPED_TRACE(version);
        EXPECT_EQ(object.getMeshName().toString(), "m.mesh");
        EXPECT_EQ(object.getAttachBoneName().toString(), "B");
        EXPECT_EQ(object.getAnimTreeName().toString(), version >= 2 ? "tree" : "before");
        EXPECT_EQ(object.getOffset().position, Vector3(1, 2, 3));
        EXPECT_EQ(object.getOffset().scale, Vector3(2, 2, 2));
        if (version >= 3)
            EXPECT_EQ(object.getOffset().rotation, Vector3(10, 20, 30));
        EXPECT_EQ(object.getExclusiveKey().toString(), version >= 4 ? "K" : "");
        EXPECT_EQ(object.getExclusivePriority(), version >= 4 ? 7 : 0);
    }
}

TEST_F(EEntityObjectRecordTest, OldQuaternionsBecomeDegrees)
{
    const float half = std::sqrt(0.5f);
    struct Case
    {
        float q[4];
        Vector3 expected;
    };
    for (const Case& c : {Case{{1, 0, 0, 0}, Vector3(0, 0, 0)}, Case{{half, 0, 0, half}, Vector3(0, 0, 90)}})
    {
        Fields f;
        std::copy(c.q, c.q + 4, f.quaternion);
        PropertyTest::MemorySerialiser memory;
        writeChunk(memory.writer(), 2, f);
        EEntityObject object{TOgreName("e")};
        object.loadData(memory.reader());
        EXPECT_TRUE(object.getOffset().rotation.positionEquals(c.expected, 1e-3f)) << object.getOffset().rotation;
    }
}

TEST_F(EEntityObjectRecordTest, SavedRecordReadsBackEqualAndAKeyReadTwiceKeepsTheLater)
{
    m_object.setMeshName(TOgreName("hero.mesh"));
    m_object.setAttachBoneName(TOgreName("Hand_R"));
    m_object.setAnimTreeName(TOgreName("tree"));
    m_object.getOffset().position = Vector3(1, 2, 3);
    m_object.getOffset().rotation = Vector3(0, 45, 0);
    m_object.setExclusiveKey(TOgreName("Weapon"));
    m_object.getExclusiveConditions()[TOgreName("AttachBoneName")] = TOgreName("Hand_R");
    PropertyTest::MemorySerialiser memory;
    m_object.saveData(memory.writer());
    EEntityObject copy{TOgreName("copy")};
    copy.loadData(memory.reader());
    EXPECT_EQ(copy.getMeshName(), m_object.getMeshName());
    EXPECT_EQ(copy.getAttachBoneName(), m_object.getAttachBoneName());
    EXPECT_EQ(copy.getAnimTreeName(), m_object.getAnimTreeName());
    EXPECT_TRUE(copy.getOffset() == m_object.getOffset());
    EXPECT_EQ(copy.getExclusiveKey(), m_object.getExclusiveKey());
    EXPECT_EQ(copy.getExclusiveConditions(), m_object.getExclusiveConditions());

    Fields twice;
    twice.conditions = {{"AttachBoneName", "A"}, {"AttachBoneName", "B"}};
    PropertyTest::MemorySerialiser again;
    writeChunk(again.writer(), 7, twice);
    EEntityObject later{TOgreName("later")};
    later.loadData(again.reader());
    ASSERT_EQ(later.getExclusiveConditions().size(), 1u);
    EXPECT_EQ(later.getExclusiveConditions().begin()->second.toString(), "B");
}

TEST_F(EEntityObjectRecordTest, DamagedChunkLeavesTheObjectAsItWasWithALogLine)
{
    PropertyTest::MemorySerialiser memory;
    Ogre::Ext::StreamSerialiser& out = memory.writer();
    out.writeChunkBegin(ENTO, 7);
    const std::string key = "K";
    out.write(&key);
    const std::int32_t priority = 1;
    out.write(&priority);
    const std::uint32_t count = 100000; // far more conditions than the chunk holds
    out.write(&count);
    out.writeChunkEnd(ENTO);
    m_object.setMeshName(TOgreName("kept.mesh"));
    m_object.loadData(memory.reader());
    EXPECT_EQ(m_object.getMeshName().toString(), "kept.mesh");
    EXPECT_EQ(m_object.getExclusiveKey(), TOgreName());
    int damaged = 0;
    for (const EngineTest::LoggedLine& line : m_log.lines())
        damaged += line.text.find("damaged \"ENTO\" chunk") != std::string::npos;
    EXPECT_EQ(damaged, 1);
}

TEST_F(EEntityObjectRecordTest, ExclusivityFollowsOnlyTheAttachBoneCondition)
{
    struct Case
    {
        std::vector<std::pair<const char*, const char*>> conditions;
        const char* bone;
        bool enabled;
    };
    const Case cases[] = {
        {{}, "Any", true},
        {{{"AttachBoneName", "B"}}, "B", true},
        {{{"AttachBoneName", "B"}}, "C", false},
        {{{"Other", "B"}}, "B", false},
        {{{"Other", "x"}, {"AttachBoneName", "B"}}, "B", true},
    };
    for (const Case& c : cases)
    {
        EEntityObject object{TOgreName("x")};
        for (const auto& condition : c.conditions)
            object.getExclusiveConditions()[TOgreName(condition.first)] = TOgreName(condition.second);
        object.setAttachBoneName(TOgreName(c.bone));
        EXPECT_EQ(object.isExclusiveEnabled(), c.enabled) << c.bone << " " << c.conditions.size();
    }
}

TEST(EBodyLayerTest, OwnersCountForTheObjectButNotForTheCache)
{
    Ogre::EBodyLayer a, b;
    a.operation = b.operation = Ogre::EBodyLayer::EBO_ShowSubEntity;
    a.subEntityName = b.subEntityName = TOgreName("head");
    EEntityObject owner{TOgreName("owner")};
    b.owner = &owner;
    EXPECT_TRUE(a.cacheEquals(b));
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.hash(), b.hash());
    b.layer = 3;
    EXPECT_FALSE(a.cacheEquals(b));

    Ogre::EBodyLayerFactory factory;
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(16));
    Ogre::Stream stream(data);
    try
    {
        factory.createAndLoad(stream);
        ADD_FAILURE() << "a layer has no record of its own";
    }
    catch (const Ogre::Exception& e)
    {
        EXPECT_EQ(e.getDescription(), "can't create EBodylayer from stream");
    }
}
