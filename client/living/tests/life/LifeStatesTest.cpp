#include "EventTape.h"
#include "LivingFakes.h"
#include "client/entity/EntityEventId.h"
#include "client/living/EntityLifeFSM.h"
#include "client/ui/IMainPlayerReliveBoxUI.h"

#include <gtest/gtest.h>

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace
{
class MockReliveBox : public IMainPlayerReliveBoxUI
{
public:
    MOCK_METHOD(void, show, (bool visible), (override));
};

// A player (the main player unless told otherwise) with a mock view over a fake model.
struct LifeTest : ::testing::Test
{
    LifeTest()
    {
        ON_CALL(w.registry.windows, getMainPlayerReliveBoxUI()).WillByDefault(Return(&box));
        ON_CALL(view, getModelView()).WillByDefault(Return(&model));
        w.models.rows[1].lateTexts[0] = "PC_Death";
    }
    MockEntity& player(bool isMain = true)
    {
        MockEntity& e = isMain ? w.mainPlayer() : w.entity(1);
        e.view = &view;
        return e;
    }
    std::string deadState(MockEntity& e) { return "EntityDeadActionEntityID" + std::to_string(e.props[0]); }
    std::string reliveState(MockEntity& e) { return "EntityLifeStatePlayReliveAction" + std::to_string(e.props[0]); }

    LivingWorld w;
    NiceMock<MockGameLiving> view;
    FakeModel model{"model"};
    NiceMock<MockReliveBox> box;
};
} // namespace

TEST_F(LifeTest, DieWithoutActionAndACreatedDeadPlayerFireNothing)
{
    MockEntity& e = player();
    EventTape tape(e.events, {CLIENT_EVENTID_ENTITY_DEAD, CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH});
    EntityLifeFSM fsm(w.registry.provider);
    EXPECT_CALL(view, playAutoGroup(::testing::StrEq("New_PC_Death0"))).Times(1);
    fsm.init(e.props[0], true);
    EXPECT_TRUE(fsm.isDead());

    EntityLifeFSM other(w.registry.provider);
    other.init(e.props[0], false);
    EXPECT_CALL(view, hideBloodBar()).Times(0);
    other.die(false);
    EXPECT_TRUE(other.isDead());
    EXPECT_FALSE(other.isDeadActionPlaying());
    EXPECT_TRUE(tape.entries.empty());
    EXPECT_TRUE(w.display.groups.created.empty());
}

TEST_F(LifeTest, TheDeadActionPlaysOnceStartsEveryStageAndOpensTheReliveBoxAtItsEnd)
{
    MockEntity& e = player();
    EventTape tape(e.events, {CLIENT_EVENTID_ENTITY_DEAD, CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH});
    EntityLifeFSM fsm(w.registry.provider);
    fsm.init(e.props[0], false);
    EXPECT_CALL(view, hideBloodBar()).Times(1);
    fsm.die(true);
    ASSERT_EQ(w.display.groups.created, (std::vector<std::string>{deadState(e) + "<-PC_Death"}));
    FakeGroupState* state = w.display.groups.state(deadState(e));
    ASSERT_NE(state, nullptr);
    for (FakeStage& stage : state->stages)
    {
        EXPECT_EQ(stage.starts, 1);
        ASSERT_EQ(stage.parameters.size(), 1u);
        ASSERT_EQ(stage.parameters[0].sources.size(), 1u);
        EXPECT_EQ(stage.parameters[0].sources[0].wrapper, &model);
        EXPECT_TRUE(stage.parameters[0].targets.empty());
    }
    EXPECT_TRUE(fsm.isDeadActionPlaying());
    EXPECT_EQ(tape.count(CLIENT_EVENTID_ENTITY_DEAD), 1);

    // The property says dead once more while the action plays: no second event.
    fsm.die(true);
    EXPECT_EQ(tape.count(CLIENT_EVENTID_ENTITY_DEAD), 1);

    EXPECT_CALL(box, show(true)).Times(1);
    w.display.groups.finish(deadState(e));
    EXPECT_FALSE(fsm.isDeadActionPlaying());
    ASSERT_EQ(tape.entries.size(), 2u);
    EXPECT_EQ(tape.entries[1].id, CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH);
    EXPECT_EQ(tape.entries[1].words, (std::vector<std::int32_t>{e.props[0]}));
}

TEST_F(LifeTest, ASuppressedDeadActionStillTellsTheDeathButNoFinish)
{
    MockEntity& e = player();
    NiceMock<MockEntityBattleSceneSystem> battle;
    ON_CALL(battle, isCoverBlocked()).WillByDefault(Return(true));
    e.systems.push_back(&battle);
    EventTape tape(e.events, {CLIENT_EVENTID_ENTITY_DEAD, CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH});
    EntityLifeFSM fsm(w.registry.provider);
    fsm.init(e.props[0], false);
    EXPECT_CALL(box, show(_)).Times(0);
    fsm.die(true);
    EXPECT_EQ(tape.count(CLIENT_EVENTID_ENTITY_DEAD), 1);
    EXPECT_EQ(tape.count(CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH), 0);
    EXPECT_TRUE(w.display.groups.created.empty());
    EXPECT_FALSE(fsm.isDeadActionPlaying());
}

TEST_F(LifeTest, WithoutGroupsOrStagesTheActionsCountAsPlayedAtOnce)
{
    w.mainPlayer();
    for (bool withGroups : {false, true})
    {
        w.display.withGroups = withGroups;
        w.display.groups.stageCount = 0;
        MockEntity& e = player(false);
        EventTape tape(e.events, {CLIENT_EVENTID_ENTITY_DEAD, CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH,
                                  CLIENT_EVENTID_ENTITY_RELIVE, CLIENT_EVENTID_ENTITY_PLAY_RELIVE_ACTION_FINISH});
        EntityLifeFSM fsm(w.registry.provider);
        fsm.init(e.props[0], false);
        fsm.die(true);
        EXPECT_FALSE(fsm.isDeadActionPlaying());
        fsm.relive();
        EXPECT_FALSE(fsm.isReliveActionPlaying());
        std::vector<std::uint32_t> ids;
        for (const auto& entry : tape.entries)
            ids.push_back(entry.id);
        EXPECT_EQ(ids, (std::vector<std::uint32_t>{CLIENT_EVENTID_ENTITY_DEAD, CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH,
                                                   CLIENT_EVENTID_ENTITY_RELIVE,
                                                   CLIENT_EVENTID_ENTITY_PLAY_RELIVE_ACTION_FINISH}))
            << withGroups;
        // The empty state is not left behind.
        EXPECT_EQ(w.display.groups.state(deadState(e)), nullptr);
    }
}

TEST_F(LifeTest, ReliveStopsTheDeadActionPlaysTheReliveActionAndShowsTheHpInBattle)
{
    MockEntity& e = player();
    e.props[9] = 7;
    e.props[11] = 250;
    EventTape tape(e.events, {CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH, CLIENT_EVENTID_ENTITY_RELIVE,
                              CLIENT_EVENTID_ENTITY_PLAY_RELIVE_ACTION_FINISH});
    EntityLifeFSM fsm(w.registry.provider);
    fsm.init(e.props[0], false);
    fsm.relive(); // alive: nothing
    EXPECT_TRUE(tape.entries.empty());
    fsm.die(true);
    EXPECT_CALL(box, show(false)).Times(1);
    EXPECT_CALL(view, addFloatingText(::testing::StrEq("+:250"), 1, false, false, _, 0)).Times(1);
    fsm.relive();
    EXPECT_FALSE(fsm.isDead());
    EXPECT_FALSE(fsm.isDeadActionPlaying());
    EXPECT_EQ(w.display.groups.state(deadState(e)), nullptr);
    EXPECT_EQ(model.count("stop New_PC_Death0"), 1);
    EXPECT_EQ(w.display.groups.created.back(), reliveState(e) + "<-New_PC_Deathed0");
    EXPECT_TRUE(fsm.isReliveActionPlaying());
    ASSERT_EQ(tape.entries.size(), 2u);
    EXPECT_EQ(tape.entries[0].id, CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH);
    EXPECT_EQ(tape.entries[1].id, CLIENT_EVENTID_ENTITY_RELIVE);
    w.display.groups.finish(reliveState(e));
    EXPECT_FALSE(fsm.isReliveActionPlaying());
    EXPECT_EQ(tape.count(CLIENT_EVENTID_ENTITY_PLAY_RELIVE_ACTION_FINISH), 1);
}

TEST_F(LifeTest, PlayDeathActionOnALivingMachinePlaysAndLogs)
{
    LineRecorder log;
    MockEntity& e = player();
    EntityLifeFSM fsm(w.registry.provider);
    fsm.init(e.props[0], false);
    EXPECT_TRUE(fsm.playDeathAction());
    EXPECT_TRUE(fsm.isDeadActionPlaying());
    EXPECT_FALSE(fsm.isDead());
    EXPECT_TRUE(log.saw("EntityLifeFSM::playDeathAction  entityID:" + std::to_string(e.props[0]) +
                        ",lifeState is life "));
}

TEST_F(LifeTest, TheReliveRequestIsSevenLittleEndianBytes)
{
    std::vector<std::uint8_t> sent;
    EXPECT_CALL(w.registry.socket, send(_, 7))
        .WillOnce(
            [&](const void* data, std::int32_t length)
            {
                const auto* bytes = static_cast<const std::uint8_t*>(data);
                sent.assign(bytes, bytes + length);
                return length;
            });
    EntityLifeFSM fsm(w.registry.provider);
    fsm.sendReliveRequest(0x00100005);
    EXPECT_EQ(sent, (std::vector<std::uint8_t>{0x02, 0x16, 0x02, 0x05, 0x00, 0x10, 0x00}));
}
