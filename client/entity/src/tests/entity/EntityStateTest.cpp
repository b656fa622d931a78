#include "EntitySupport.h"
#include "client/entities/ClientEventNames.h"
#include "client/entities/StateRuleTable.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/IEntityTeamSystem.h"

#include <gtest/gtest.h>

using ::testing::_;
using ::testing::DoAll;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace
{
const std::int32_t kMain = 0x00100001;

class MockTeamSystem : public MockSystemOf<IEntityTeamSystem>
{
public:
    MockTeamSystem() : MockSystemOf(4) {}
    MOCK_METHOD(std::int32_t, findMember, (std::int32_t handle), (override));
    MOCK_METHOD(std::int32_t, getMemberState, (std::int32_t playerId), (override));
};

class EntityStateTest : public ::testing::Test, public EntityFixture
{
};
} // namespace

TEST_F(EntityStateTest, StateBitsChangeLocallyOrByRequest)
{
    std::unique_ptr<Entity> e = bareEntity(registry.provider, 1, kMain);
    EventLog changes(*e->getEventServer(), CLIENT_EVENTID_ENTITY_STATE_CHANGED);

    e->addState(5, true);
    ASSERT_EQ(registry.socket.sent.size(), 1u);
    EXPECT_EQ(registry.socket.sent[0], (std::vector<std::uint8_t>{0x02, 0x4E, 0x00, 0x01, 0x05, 0x00, 0x00, 0x00}));
    EXPECT_EQ(e->getStateMask(), 0u);
    e->removeState(5, true);
    EXPECT_EQ(registry.socket.sent[1][3], 0);

    e->addState(5, false);
    e->addState(5, false);
    e->removeState(6, false);
    e->setStateMask(1u << 5);
    ASSERT_EQ(changes.records.size(), 1u);
    const auto args = changes.as<EntityStateChangeArgs>(0);
    EXPECT_EQ(args.handle, kMain);
    EXPECT_EQ(args.oldMask, 0u);
    EXPECT_EQ(args.newMask, 32u);
    EXPECT_TRUE(e->hasState(5));
    e->removeState(5, false);
    EXPECT_EQ(changes.records.size(), 2u);
}

TEST_F(EntityStateTest, BlockingStatesFollowTheRuleTable)
{
    const struct
    {
        std::vector<std::int32_t> active;
        std::int32_t asked;
        bool allowed;
        std::int32_t blocker;
    } cases[] = {
        {{}, 0, false, 0},   {{}, 32, false, 0},    {{}, 31, true, 0},        {{19}, 1, true, 0},
        {{7, 10}, 2, false, 7}, {{7, 16}, 25, false, 7}, {{11}, 28, true, 0}, {{11}, 29, false, 11},
        {{1}, 25, true, 0},  {{1}, 1, false, 1},    {{4}, 25, false, 4},      {{8}, 28, false, 8},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<Entity> e = bareEntity(registry.provider, 1, kMain);
        std::uint32_t mask = 0;
        for (std::int32_t s : c.active)
            mask |= 1u << s;
        e->setStateMask(mask);
        std::int32_t blocker = -1;
        EXPECT_EQ(e->findBlockingState(c.asked, blocker), c.allowed) << "asked " << c.asked;
        EXPECT_EQ(blocker, c.blocker) << "asked " << c.asked;
    }
}

TEST_F(EntityStateTest, DisplayOptionEightHidesOthersOutsideTheTeamAndOthersPets)
{
    RecordBuilder main = record(Entity::MainPlayerRecordSize, 1, kMain, "hero");
    Entity* player = announce(main, true);
    ASSERT_NE(player, nullptr);
    NiceMock<MockTeamSystem> team;
    ON_CALL(team, findMember(0x00100051)).WillByDefault(Return(1));
    player->attachSystem(&team);
    ON_CALL(registry.settings, getOptionSwitch(8, _)).WillByDefault(DoAll(SetArgReferee<1>(1), Return(true)));

    const struct
    {
        RecordBuilder r;
        bool visible;
    } cases[] = {
        {record(Entity::PlayerRecordSize, 1, 0x00100050, "stranger"), false},
        {record(Entity::PlayerRecordSize, 1, 0x00100051, "mate"), true},
        {record(Entity::OtherPetRecordSize, 3, 0x00100052, "strayPet").at(81, std::int32_t(0x00100050)), false},
        {record(Entity::OtherPetRecordSize, 3, 0x00100053, "matePet").at(81, std::int32_t(0x00100051)), false},
    };
    for (const auto& c : cases)
    {
        Entity* e = announce(c.r);
        ASSERT_NE(e, nullptr);
        auto* view = static_cast<NiceMock<MockGameLiving>*>(e->getView());
        ASSERT_NE(view, nullptr);
        EXPECT_CALL(*view, setVisible(c.visible));
        e->refreshVisibility(true, true);
        ::testing::Mock::VerifyAndClearExpectations(view);
    }
    for (std::uint32_t pet : {0x00100052u, 0x00100053u})
        registry.provider.entityFactory().removePetEntity(pet);
    for (std::uint32_t other : {0x00100050u, 0x00100051u})
        registry.provider.entityFactory().removeEntity(other, true);
    player->release();
}

TEST_F(EntityStateTest, PlayersInAnotherBattleAreHiddenOnlyWhenBattlesAreChecked)
{
    RecordBuilder main = record(Entity::MainPlayerRecordSize, 1, kMain, "hero");
    Entity* player = announce(main, true);
    ASSERT_NE(player, nullptr);
    player->getPropertySet()->setInt(9, 3);
    Entity* other = announce(record(Entity::PlayerRecordSize, 1, 0x00100060, "x").at(40, std::int32_t(4)));
    ASSERT_NE(other, nullptr);
    auto* view = static_cast<NiceMock<MockGameLiving>*>(other->getView());
    EXPECT_CALL(*view, setVisible(false)).Times(1);
    other->refreshVisibility(true, false);
    other->refreshVisibility(false, false);
    other->release();
    player->release();
}

TEST_F(EntityStateTest, NpcsShowWhileOneOfTheirMissionConditionsHolds)
{
    RecordBuilder main = record(Entity::MainPlayerRecordSize, 1, kMain, "hero");
    Entity* player = announce(main, true);
    ASSERT_NE(player, nullptr);
    NiceMock<MockEntityMissionSystem> missions;
    ON_CALL(missions, checkCondition(_, _, _)).WillByDefault(Return(false));
    ON_CALL(missions, checkCondition(6, 1, 2)).WillByDefault(Return(true));
    registry.biology.monsters[1001];
    registry.biology.monsters[1002].triples65 = {{5, 1, 2}};
    registry.biology.monsters[1003].triples65 = {{5, 1, 2}, {6, 1, 2}};
    const struct
    {
        std::int32_t config;
        bool missionSystem;
        bool visible;
    } cases[] = {
        {1003, false, false}, // nothing confirms a condition
        {9999, true, true},   // no creature row
        {1001, true, true},   // a row without conditions
        {1002, true, false},  // none holds
        {1003, true, true},   // one holds
    };
    std::int32_t handle = 0x00100070;
    for (const auto& c : cases)
    {
        if (c.missionSystem && !player->getSystem(20))
            player->attachSystem(&missions);
        Entity* npc = announce(record(Entity::NpcRecordSize, 2, handle++, "npc").at(51, c.config));
        ASSERT_NE(npc, nullptr);
        auto* view = static_cast<NiceMock<MockGameLiving>*>(npc->getView());
        // Creation and the visibility timer decide alike; without a row the timer leaves it.
        EXPECT_CALL(*view, setVisible(c.visible)).Times(c.config == 9999 ? 1 : 2);
        npc->refreshVisibility(true, true);
        npc->onTimer(Entity::TimerNpcVisibility);
        ::testing::Mock::VerifyAndClearExpectations(view);
        npc->release();
    }
    player->release();
}

TEST_F(EntityStateTest, AMiniGameOrAWatchedBattleHidesWhatIsNotInIt)
{
    RecordBuilder main = record(Entity::MainPlayerRecordSize, 1, kMain, "hero");
    Entity* player = announce(main, true);
    ASSERT_NE(player, nullptr);
    NiceMock<MockSmallGameSys> games;
    NiceMock<MockEntityBattleSceneSystem> battle;
    player->attachSystem(&games);
    player->attachSystem(&battle);
    Entity* fighter = announce(record(Entity::PlayerRecordSize, 1, 0x00100080, "fighter"));
    Entity* bystander = announce(record(Entity::PlayerRecordSize, 1, 0x00100081, "bystander"));
    ASSERT_TRUE(fighter && bystander);
    ON_CALL(battle, isInGrid(0x00100080)).WillByDefault(Return(true));
    const struct
    {
        const char* what;
        std::uint8_t game;
        bool watching;
        bool fighterVisible;
        bool bystanderVisible;
    } cases[] = {
        {"nothing running", 0, false, true, true},
        {"a mini game", 1, false, false, false},
        {"watching a battle", 0, true, true, false},
    };
    for (const auto& c : cases)
    {
        ON_CALL(games, getGameStateFlag()).WillByDefault(Return(c.game));
        ON_CALL(battle, isInSecondIdSet(kMain)).WillByDefault(Return(c.watching));
        for (auto [entity, visible] : {std::make_pair(fighter, c.fighterVisible), std::make_pair(bystander, c.bystanderVisible)})
        {
            auto* view = static_cast<NiceMock<MockGameLiving>*>(entity->getView());
            bool shown = true;
            ON_CALL(*view, setVisible(_)).WillByDefault([&shown](bool v) { shown = v; });
            entity->refreshVisibility(true, true);
            EXPECT_EQ(visible, shown) << c.what;
        }
    }
    fighter->release();
    bystander->release();
    player->release();
}

TEST_F(EntityStateTest, AliveEffectStartsOnlyWhenTheViewLacksIt)
{
    Entity* npc = announce(record(Entity::NpcRecordSize, 2, 0x00100070, "npc"));
    ASSERT_NE(npc, nullptr);
    auto* view = static_cast<NiceMock<MockGameLiving>*>(npc->getView());
    EXPECT_CALL(*view, hasAutoGroup(::testing::StrEq("New_NPC_Deathed")))
        .WillOnce(Return(false))
        .WillRepeatedly(Return(true));
    EXPECT_CALL(*view, playAutoGroup(::testing::StrEq("New_NPC_Deathed"))).Times(1);
    for (int i = 0; i < 3; ++i)
        npc->onTimer(Entity::TimerAlive);
    // Dead or in a battle scene: none.
    npc->getPropertySet()->setInt(13, 1);
    npc->onTimer(Entity::TimerAlive);
    npc->release();

    Entity* gate = announce(record(Entity::LogicObjRecordSize, 4, 0x00100071, "gate"));
    ASSERT_NE(gate, nullptr);
    auto* gateView = static_cast<NiceMock<MockGameLiving>*>(gate->getView());
    EXPECT_CALL(*gateView, playAutoGroup(_)).Times(0);
    gate->onTimer(Entity::TimerAlive);
    gate->release();
}

TEST(ClientEventNamesTest, TwoSeparateMapsOfExactNames)
{
    ClientEventNames::clear();
    for (int build = 0; build < 2; ++build)
    {
        ClientEventNames::buildGlobal();
        ClientEventNames::buildEntity();
    }
    EXPECT_EQ(ClientEventNames::globalCount(), 13u);
    EXPECT_EQ(ClientEventNames::entityCount(), 90u);
    const struct
    {
        const char* name;
        std::int32_t entity;
        std::int32_t global;
    } cases[] = {
        {"CLIENT_EVENTID_ENTITY_RELIVE", 4, -1},
        {"CLIENT_EVENTID_SKILL_CONTROL_GUARD_ACTION_FINISH", -1, 5},
        {"CLIENT_EVENTID_MAINPLAYER_PET_BATTLE_NOT_READY", 92, -1},
        {"CLIENT_EVENTID_GLOBAL_RESELECTOR_ACTOR", -1, 12},
        {"client_eventid_entity_relive", -1, -1},
        {"", -1, -1},
        {nullptr, -1, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ClientEventNames::findEntity(c.name), c.entity) << (c.name ? c.name : "null");
        EXPECT_EQ(ClientEventNames::findGlobal(c.name), c.global) << (c.name ? c.name : "null");
    }
}
