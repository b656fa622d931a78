#include "../mocks/MockedRegistry.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/entity/EntityEventId.h"

#include <gtest/gtest.h>

using ::testing::_;
using ::testing::Return;
using ::testing::StrEq;

namespace
{
const std::uint32_t Npc = 0x00400021;

class NPCDeathRemoveTest : public ::testing::Test
{
protected:
    NPCDeathRemoveTest() : removal(r.provider.entityFactory().getDeathRemove())
    {
        removal.setTickSource([this] { return now; });
        r.onNewEntity = [this](MockEntity& e) { e.systems.push_back(&battle); };
        npc = r.announce(2, Npc);
    }

    void fire(std::uint32_t eventId)
    {
        const std::uint32_t handle = Npc;
        const Tessel::EventData args{&handle, sizeof(handle)};
        npc->events.fire(eventId, &args);
    }
    bool present() const { return findEntityByHandle(Npc) != nullptr; }

    MockedRegistry r;
    ::testing::NiceMock<MockEntityBattleSceneSystem> battle;
    NPCDeathRemove& removal;
    MockEntity* npc = nullptr;
    std::uint32_t now = 1000;
};
} // namespace

TEST_F(NPCDeathRemoveTest, StartsItsPassOnTheTimeAxis)
{
    EXPECT_CALL(r.timeAxis, setTimer(0u, &removal, 10u, StrEq("NPC删除"), 0x7FFFFFFF)).WillOnce(Return(true));
    EXPECT_TRUE(r.provider.startDeadNpcRemoval());
}

TEST_F(NPCDeathRemoveTest, ADeadNpcLeavesAtTheFirstPassAfter800Ms)
{
    ASSERT_NE(npc, nullptr);
    fire(CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_FINISH);
    now = 1799;
    removal.onTimer(0);
    EXPECT_TRUE(present());
    now = 1800;
    removal.onTimer(0);
    EXPECT_FALSE(present());
    EXPECT_TRUE(npc->released);
    EXPECT_EQ(removal.pendingCount(), 0u);
}

TEST_F(NPCDeathRemoveTest, TheDelayHoldsAcrossTheWrapOfTheTickCount)
{
    now = 0xFFFFFF00u;
    fire(CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_FINISH);
    now = 0x00000200u; // 768 ms later
    removal.onTimer(0);
    EXPECT_TRUE(present());
    now = 0x00000220u; // 800 ms later
    removal.onTimer(0);
    EXPECT_FALSE(present());
}

TEST_F(NPCDeathRemoveTest, AHandleQueuedTwiceIsRemovedOnce)
{
    fire(CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_FINISH);
    r.provider.entityFactory().queueRemoval(Npc);
    EXPECT_EQ(removal.pendingCount(), 2u);
    EXPECT_CALL(r.scene, removeEntity(static_cast<std::int32_t>(Npc))).Times(1);
    now += 800;
    removal.onTimer(0);
    EXPECT_EQ(removal.pendingCount(), 0u);
}

TEST_F(NPCDeathRemoveTest, TheDeathActionQueuesByTheMonsterTable)
{
    const struct
    {
        bool hasRecord;
        std::int32_t removeAfterDeath;
        bool held;
        std::size_t queued;
    } cases[] = {
        {false, 0, false, 1},
        {true, 1, false, 1},
        {true, 0, false, 0},
        {false, 0, true, 0},
    };
    npc->props[150] = 77;
    for (const auto& c : cases)
    {
        r.biology.monsters.clear();
        if (c.hasRecord)
        {
            MonsterCfgRecord& m = r.biology.monsters[77];
            m.id = 77;
            m.removeAfterDeath = c.removeAfterDeath;
        }
        ON_CALL(battle, isHeld()).WillByDefault(Return(c.held ? 1 : 0));
        const std::size_t before = removal.pendingCount();
        fire(CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH);
        EXPECT_EQ(removal.pendingCount() - before, c.queued)
            << "record " << c.hasRecord << " flag " << c.removeAfterDeath << " held " << c.held;
    }
    // A held NPC is still queued when its hit fly ends.
    const std::size_t before = removal.pendingCount();
    fire(CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_FINISH);
    EXPECT_EQ(removal.pendingCount(), before + 1);
}
