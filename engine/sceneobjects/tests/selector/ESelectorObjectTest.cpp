// Selector objects: the shared result registry, the selector layers they lend the
// composer above them, and their record.
#include "EngineTestSupport.h"
#include "LoggedLines.h"
#include "PropertyTestSupport.h"

#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/sceneobjects/EBodyComposerObject.h"
#include "engine/sceneobjects/EContainerObject.h"
#include "engine/sceneobjects/EEntityObject.h"
#include "engine/sceneobjects/ESelectorObject.h"
#include "engine/sceneobjects/SelectorResultObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using Ogre::EBodyLayer;
using Ogre::EEntityObject;
using Ogre::ESelectorObject;
using Ogre::TOgreName;

using SceneObjectTest::linesWith;

namespace
{
class ESelectorObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { m_before = Ogre::getSelectorResultCount(); }
    void TearDown() override
    {
        EXPECT_EQ(Ogre::getSelectorResultCount(), m_before) << "a registry entry outlived its holders";
    }

    EngineTest::CapturedEngineLog m_log;
    std::size_t m_before = 0;
};
} // namespace

TEST_F(ESelectorObjectTest, EqualNamesShareOneResultUntilTheLastHolderGoes)
{
    {
        ESelectorObject a{TOgreName("a")};
        ESelectorObject b{TOgreName("b")};
        EXPECT_EQ(a.getResultName(), TOgreName());
        a.setResultName(TOgreName("weapon"));
        b.setResultName(TOgreName("weapon"));
        EXPECT_EQ(a.getResult(), b.getResult());
        EXPECT_EQ(Ogre::getSelectorResultCount(), m_before + 1);
        // The same name again keeps the one object.
        const Ogre::SelectorResultObject* same = a.getResult().get();
        a.setResultName(TOgreName("weapon"));
        EXPECT_EQ(a.getResult().get(), same);
        EXPECT_EQ(Ogre::getSelectorResultCount(), m_before + 1);
        // The empty name is registered like any other.
        b.setResultName(TOgreName());
        EXPECT_EQ(b.getResultName(), TOgreName());
        ASSERT_NE(b.getResult(), nullptr);
        EXPECT_EQ(Ogre::getSelectorResultCount(), m_before + 2);
        b.setResultName(TOgreName("weapon"));
        EXPECT_EQ(Ogre::getSelectorResultCount(), m_before + 1);
    }
    // Both gone: "weapon" is no longer registered (TearDown counts it).
}

TEST_F(ESelectorObjectTest, RegistryStaysWholeUnderThreadsAcquiringAndReleasing)
{
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back(
            [&mismatches, t]
            {
                for (int i = 0; i < 2000; ++i)
                {
                    const TOgreName name("shared", (i + t) % 3);
                    Ogre::SelectorResultObjectPtr held = Ogre::acquireSelectorResult(name);
                    Ogre::SelectorResultObjectPtr again = Ogre::acquireSelectorResult(name);
                    mismatches += held != again || held->getName() != name;
                    Ogre::releaseSelectorResult(again);
                    Ogre::releaseSelectorResult(held);
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST_F(ESelectorObjectTest, LayersGoToTheComposerOnceAndComeBack)
{
    EEntityObject entity{TOgreName("e")};
    Ogre::EContainerObject container{TOgreName("c")};
    ESelectorObject selector{TOgreName("s")};
    entity.addChild(&container);
    container.addChild(&selector);
    selector.getSubEntityNames() = {TOgreName("head"), TOgreName("body")};
    selector.setResultName(TOgreName("weapon"));
    std::vector<EBodyLayer>& layers = entity.getBodyComposer()->getRequest().layers;

    selector.destroyInstance();
    EXPECT_TRUE(layers.empty());
    selector.prepare();
    selector.prepare();
    ASSERT_EQ(layers.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(layers[i].operation, EBodyLayer::ESO_SetSubEntitySelector);
        EXPECT_EQ(layers[i].subEntityName, selector.getSubEntityNames()[i]);
        EXPECT_EQ(layers[i].resourceName.toString(), "weapon");
        EXPECT_EQ(layers[i].owner, &selector);
        EXPECT_EQ(layers[i].passIndex, -1);
    }
    selector.unload();
    EXPECT_TRUE(layers.empty());
    EXPECT_FALSE(selector.isApplied());
    container.removeChild(&selector);
    entity.removeChild(&container);
}

TEST_F(ESelectorObjectTest, NamesWithoutAnEntityAboveGiveALineAndNothingElse)
{
    ESelectorObject empty{TOgreName("empty")};
    empty.prepare();
    empty.unload();
    EXPECT_EQ(linesWith(m_log, "ESelectorObject"), 0u);

    Ogre::EContainerObject top{TOgreName("top")};
    ESelectorObject named{TOgreName("named")};
    named.getSubEntityNames() = {TOgreName("head")};
    top.addChild(&named);
    named.prepare();
    EXPECT_EQ(linesWith(m_log, "has no body composer above it"), 1u);
    top.removeChild(&named);
    named.prepare();
    EXPECT_EQ(linesWith(m_log, "ESelectorObject::"), 1u) << "a second prepare is a no-op";
}

TEST_F(ESelectorObjectTest, RecordReadsBackNamesInOrderAndTheSameResult)
{
    ESelectorObject saved{TOgreName("saved")};
    saved.setExclusiveKey(TOgreName("Pick"));
    saved.setExclusivePriority(2);
    saved.getSubEntityNames() = {TOgreName("head"), TOgreName("body"), TOgreName("legs")};
    saved.setResultName(TOgreName("hero"));
    PropertyTest::MemorySerialiser memory;
    saved.saveData(memory.writer());
    ESelectorObject copy{TOgreName("copy")};
    copy.loadData(memory.reader());
    EXPECT_EQ(copy.getSubEntityNames(), saved.getSubEntityNames());
    EXPECT_EQ(copy.getResult(), saved.getResult());
    EXPECT_EQ(copy.getExclusiveKey().toString(), "Pick");
    EXPECT_EQ(copy.getExclusivePriority(), 2);

    // More names than the chunk holds: refused, the object keeps what it had.
    PropertyTest::MemorySerialiser damaged;
    Ogre::Ext::StreamSerialiser& out = damaged.writer();
    out.writeChunkBegin(Ogre::makeIdentifier("ESLO"), 1);
    const std::string key = "K";
    const std::int32_t priority = 0;
    const std::uint32_t count = 5000000;
    out.write(&key);
    out.write(&priority);
    out.write(&count);
    out.writeChunkEnd(Ogre::makeIdentifier("ESLO"));
    copy.loadData(damaged.reader());
    EXPECT_EQ(copy.getSubEntityNames().size(), 3u);
    EXPECT_EQ(copy.getResultName().toString(), "hero");
    EXPECT_EQ(linesWith(m_log, "damaged \"ESLO\" chunk"), 1u);
}
