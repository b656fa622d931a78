#include "EntitySupport.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/IEntityMountSystem.h"
#include "client/entity/IEntityUnionSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace
{
const std::int32_t kNpc = 0x00100002;
const std::int32_t kPlayer = 0x00100003;
const std::int32_t kMain = 0x00100001;

RecordBuilder npcRecord(std::int32_t handle = kNpc)
{
    return record(Entity::NpcRecordSize, 2, handle, "npc");
}

RecordBuilder playerRecord(std::int32_t handle = kPlayer)
{
    return record(Entity::PlayerRecordSize, 1, handle, "other");
}

Bytes prop(std::int32_t key, std::int32_t type)
{
    Bytes m;
    put(m, key);
    put(m, type);
    return m;
}

void fire(Entity& e, std::uint32_t id, const Bytes& m)
{
    e.getMsgServer()->fire(id, m.data(), static_cast<std::int32_t>(m.size()));
}

std::string block(Entity& e, std::int32_t key)
{
    char buffer[64] = {};
    const std::uint32_t n = e.getPropBytes(key, buffer, sizeof buffer);
    return std::string(buffer, n);
}

class EntityPropertyTest : public ::testing::Test, public EntityFixture
{
};
} // namespace

TEST_F(EntityPropertyTest, SettersTellOnlyRealChangesOfValuesTheSetStores)
{
    Entity* e = announce(npcRecord());
    ASSERT_NE(e, nullptr);
    EventLog changes(*e->getEventServer(), CLIENT_EVENTID_ENTITY_PROP_CHANGE);

    e->setPropInt(18, 5);
    e->setPropInt(18, 5);
    ASSERT_EQ(changes.records.size(), 1u);
    const auto level = changes.as<EntityPropChangeArgs>(0);
    EXPECT_EQ(level.handle, kNpc);
    EXPECT_EQ(level.key, 18);
    EXPECT_EQ(level.type, 1);
    EXPECT_EQ(level.oldValue.intValue, 0);
    EXPECT_EQ(level.newValue.intValue, 5);

    // Blocks always count; NaN equals nothing.
    e->setPropBytes(700, "ab", 2);
    e->setPropBytes(700, "ab", 2);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    e->setPropFloat(701, nan);
    e->setPropFloat(701, nan);
    EXPECT_EQ(changes.records.size(), 5u);

    // A store the set refuses (wrong type, key too large, block too long) tells nothing.
    e->setPropFloat(18, 1.0f);
    e->setPropString(18, "x");
    e->setPropInt(2048, 1);
    std::vector<std::uint8_t> huge(Entity::MaxBlockLength + 1, 1);
    e->setPropBytes(702, huge.data(), static_cast<std::uint32_t>(huge.size()));
    EXPECT_EQ(changes.records.size(), 5u);
    EXPECT_EQ(e->getPropInt(18, 0), 5);

    e->setPropString(703, "old");
    e->setPropString(703, "new");
    e->setPropInt64(704, 7);
    ASSERT_EQ(changes.texts.size(), 2u);
    EXPECT_EQ(changes.texts[1], std::make_pair(std::string("old"), std::string("new")));
    ASSERT_EQ(changes.int64s.size(), 1u);
    EXPECT_EQ(changes.int64s[0], std::make_pair(std::int64_t(0), std::int64_t(7)));
    e->release();
}

TEST_F(EntityPropertyTest, OnePropertyMessageStoresItsTypedValueAndRefusesBadKeys)
{
    Entity* e = announce(npcRecord());
    ASSERT_NE(e, nullptr);

    Bytes fits = prop(705, 134);
    put(fits, std::int32_t(3));
    fits.insert(fits.end(), {'a', 'b', 'c'});
    fire(*e, 18, fits);
    EXPECT_EQ(block(*e, 705), "abc");

    Bytes longer = prop(706, 134);
    put(longer, std::int32_t(4));
    longer.insert(longer.end(), {'a', 'b', 'c'});
    fire(*e, 18, longer);
    Bytes shorter = prop(706, 134);
    put(shorter, std::int32_t(2));
    shorter.insert(shorter.end(), {'a', 'b', 'c'});
    fire(*e, 18, shorter);
    EXPECT_EQ(e->getPropType(706), 0);

    Bytes text = prop(1, 133);
    text.insert(text.end(), {'h', 'i', 0});
    fire(*e, 18, text);
    EXPECT_EQ(e->getPropString(1, "").str(), "hi");
    Bytes unterminated = prop(1, 133);
    unterminated.insert(unterminated.end(), {'n', 'o'});
    fire(*e, 18, unterminated);
    EXPECT_EQ(e->getPropString(1, "").str(), "hi");

    LineRecorder log;
    for (std::int32_t key : {0, 2, 2048, -1})
    {
        Bytes m = prop(key, 1);
        put(m, std::int32_t(9));
        fire(*e, 18, m);
    }
    EXPECT_EQ(e->getPropInt(2, 0), 2);
    EXPECT_EQ(e->getPropInt(0, 0), kNpc);
    EXPECT_TRUE(log.saw("property key 2048 refused"));

    // A value cut short stores nothing in place of what was not sent.
    e->setPropInt(11, 40);
    Bytes cut = prop(11, 1);
    cut.push_back(1);
    fire(*e, 18, cut);
    EXPECT_EQ(e->getPropInt(11, 0), 40);
    e->release();
}

TEST_F(EntityPropertyTest, ABatchStopsAtAnUnknownTypeAndTakesAFinalBlock)
{
    Entity* e = announce(npcRecord());
    ASSERT_NE(e, nullptr);
    EventLog changes(*e->getEventServer(), CLIENT_EVENTID_ENTITY_PROP_CHANGE);

    fire(*e, 21, Bytes{0});
    EXPECT_TRUE(changes.records.empty());

    Bytes batch{3};
    put(batch, std::uint16_t(11));
    batch.push_back(1);
    put(batch, std::int32_t(77));
    put(batch, std::uint16_t(7));
    batch.push_back(3);
    put(batch, 2.5f);
    put(batch, std::uint16_t(707));
    batch.push_back(134);
    put(batch, std::int32_t(2));
    batch.insert(batch.end(), {'o', 'k'});
    fire(*e, 21, batch);
    EXPECT_EQ(e->getPropInt(11, 0), 77);
    EXPECT_EQ(e->getPropFloat(7, 0.0f), 2.5f);
    EXPECT_EQ(block(*e, 707), "ok");

    LineRecorder log;
    Bytes unknown{2};
    put(unknown, std::uint16_t(11));
    unknown.push_back(9);
    put(unknown, std::uint16_t(11));
    unknown.push_back(1);
    put(unknown, std::int32_t(5));
    fire(*e, 21, unknown);
    EXPECT_EQ(e->getPropInt(11, 0), 77);
    EXPECT_TRUE(log.saw("unknown value type 9 for key 11 ends the batch"));
    e->release();
}

TEST_F(EntityPropertyTest, StateBitsMessageSetsTheServerBitsAndAPlayersExtraByte)
{
    Entity* npc = announce(npcRecord());
    Entity* player = announce(playerRecord());
    ASSERT_NE(npc, nullptr);
    ASSERT_NE(player, nullptr);
    const Bytes bits{0x10, 0, 0, 0, 0xFE};
    fire(*npc, 24, bits);
    fire(*player, 24, bits);
    EXPECT_EQ(npc->getPropInt(91, 0), 16);
    EXPECT_EQ(npc->getPropType(318), 0);
    EXPECT_EQ(player->getPropInt(91, 0), 16);
    EXPECT_EQ(player->getPropInt(318, 0), -2);
    EXPECT_TRUE(player->testServerState(0x10));
    EXPECT_FALSE(player->testServerState(0x20));

    LineRecorder log;
    fire(*player, 24, Bytes{1, 0, 0, 0});
    EXPECT_EQ(player->getPropInt(91, 0), 16);
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=5，实际长度=4."));
    npc->release();
    player->release();
}

namespace
{
class MockUnionSystem : public MockSystemOf<IEntityUnionSystem>
{
public:
    MockUnionSystem() : MockSystemOf(39) {}
    MOCK_METHOD(void, setUnionId, (std::uint32_t low, std::uint32_t high), (override));
    MOCK_METHOD(void, setUnionValue, (std::uint16_t value), (override));
    MOCK_METHOD(void, setUnionName, (const std::uint16_t* units, std::int32_t count), (override));
};
} // namespace

TEST_F(EntityPropertyTest, UnionRecordGoesToTheUnionSystemOnlyAtItsLength)
{
    Entity* e = announce(playerRecord());
    ASSERT_NE(e, nullptr);
    ::testing::NiceMock<MockUnionSystem> unions;
    e->attachSystem(&unions);
    LineRecorder log;
    EXPECT_CALL(unions, setUnionId(_, _)).Times(0);
    fire(*e, 77, Bytes(47, 0));
    fire(*e, 77, Bytes(49, 0));
    ::testing::Mock::VerifyAndClearExpectations(&unions);
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=48，实际长度=47."));
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=48，实际长度=49."));

    Bytes record(48, 0);
    record[10] = 9;
    record[12] = 1;
    record[16] = 2;
    record[20] = 'U';
    EXPECT_CALL(unions, setUnionId(1u, 2u));
    EXPECT_CALL(unions, setUnionValue(9));
    EXPECT_CALL(unions, setUnionName(_, 11))
        .WillOnce([](const std::uint16_t* units, std::int32_t) { EXPECT_EQ(units[0], 'U'); });
    fire(*e, 77, record);
    EXPECT_CALL(unions, release());
    e->release();
}

TEST_F(EntityPropertyTest, SmallValuesCountdownAndOptionByte)
{
    Entity* e = announce(playerRecord());
    ASSERT_NE(e, nullptr);
    fire(*e, 132, Bytes{0xFF, 3});
    EXPECT_EQ(e->getExtraValue1(), -1);
    EXPECT_EQ(e->getExtraValue2(), 3);

    Bytes counters;
    for (std::int32_t v : {7, 1, 2, 3})
        put(counters, v);
    fire(*e, 133, counters);
    EXPECT_EQ(e->getCountdownSeconds(), 7);
    EXPECT_EQ(e->getCounterValue3(), 3);
    now += 5500;
    EXPECT_EQ(e->getCountdownSeconds(), 2);
    now += 60000;
    EXPECT_EQ(e->getCountdownSeconds(), 0);

    e->changeLockCount(false);
    EXPECT_EQ(e->getLockCount(), 0);

    e->setOptionFlag(1);
    e->setOptionFlag(1);
    ASSERT_EQ(registry.socket.sent.size(), 2u);
    EXPECT_EQ(registry.socket.sent[0], (std::vector<std::uint8_t>{0x02, 0x86, 0x01}));
    EXPECT_EQ(e->getOptionFlag(), 1);
    e->release();
}

TEST_F(EntityPropertyTest, AutoRecoverSettingActsForTheMainPlayerOnly)
{
    Entity* other = announce(playerRecord());
    ASSERT_NE(other, nullptr);
    Bytes m{1};
    put(m, std::int32_t(30));
    EXPECT_CALL(registry.itemWindows, setAutoRecover(true, 30)).Times(1);
    fire(*other, 131, m);

    RecordBuilder main = record(Entity::MainPlayerRecordSize, 1, kMain, "hero");
    EXPECT_CALL(registry.itemWindows, setAutoRecover(false, 0)).Times(1);
    Entity* player = announce(main, true);
    ASSERT_NE(player, nullptr);
    fire(*player, 131, m);
    other->release();
    player->release();
}

TEST_F(EntityPropertyTest, RebirthRankFollowsThePlayersLevel)
{
    const struct
    {
        std::int32_t kind;
        std::int32_t level;
        std::int32_t rank;
    } cases[] = {{1, 39, 0}, {1, 40, 6}, {1, 44, 6}, {1, 45, 7}, {2, 80, 0}};
    for (const auto& c : cases)
    {
        std::unique_ptr<Entity> e = bareEntity(registry.provider, c.kind, kNpc);
        e->getPropertySet()->setInt(18, c.level);
        EXPECT_EQ(e->getRebirthRank(), c.rank) << "kind " << c.kind << " level " << c.level;
    }
    std::unique_ptr<Entity> e = bareEntity(registry.provider, 1, kNpc);
    EXPECT_EQ(e->getCultivationLevel(6), 0);
}

TEST_F(EntityPropertyTest, OwnChangesDriveBattleEventsLevelWindowsAndTheView)
{
    RecordBuilder main = record(Entity::MainPlayerRecordSize, 1, kMain, "hero");
    Entity* player = announce(main, true);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(views.size(), 1u);
    EventLog enter(*player->getEventServer(), CLIENT_EVENTID_ENTITY_ENTER_BATTLE_STATE);
    EventLog leave(*player->getEventServer(), CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_STATE);
    EventLog globalEnter(*registry.provider.getEventServer(), 6);

    player->setPropInt(9, 12);
    player->setPropInt(9, 0);
    ASSERT_EQ(enter.records.size(), 1u);
    EXPECT_EQ(enter.as<std::int32_t>(0), kMain);
    EXPECT_EQ(leave.records.size(), 1u);
    EXPECT_EQ(globalEnter.records.size(), 1u);

    EXPECT_CALL(*views[0], playAction(::testing::StrEq("Sky_UI_shengji"))).Times(2);
    EXPECT_CALL(registry.gui, setProperty(::testing::StrEq("MinMapPanelBtn4"), ::testing::StrEq("Disabled"),
                                          ::testing::StrEq("False")));
    EXPECT_CALL(registry.gui, setProperty(::testing::StrEq("MinMapPanelBtn4"), ::testing::StrEq("Disabled"),
                                          ::testing::StrEq("True")));
    player->setPropInt(18, 20);
    player->setPropInt(18, 19);

    EXPECT_CALL(*views[0], setScale(2.0f, 2.0f, 2.0f));
    player->setPropFloat(89, 2.0f);
    player->release();
}

TEST_F(EntityPropertyTest, ReleaseTellsBothServersAndLogsThePlayer)
{
    Entity* player = announce(playerRecord());
    ASSERT_NE(player, nullptr);
    EventLog destroyed(*player->getEventServer(), CLIENT_EVENTID_ENTITY_DESTROY);
    EventLog global(*registry.provider.getEventServer(), 3);
    LineRecorder log;
    registry.provider.entityFactory().removeEntity(kPlayer, true);
    EXPECT_EQ(destroyed.records.size(), 1u);
    ASSERT_EQ(global.records.size(), 1u);
    EXPECT_EQ(global.as<std::int32_t>(0), kPlayer);
    EXPECT_TRUE(log.saw("Entity::release 销毁玩家:other,entityID:1048579"));
}

namespace
{
class MockMountSystem : public MockSystemOf<IEntityMountSystem>
{
public:
    MockMountSystem() : MockSystemOf(62) {}
    MOCK_METHOD(IMountObject*, getMountObject, (), (override));
    MOCK_METHOD(IGameLiving*, getMountLiving, (), (override));
    MOCK_METHOD(void, applyPendingRide, (), (override));
    MOCK_METHOD(void, rebindRider, (), (override));
};
} // namespace

TEST_F(EntityPropertyTest, MovesGoThroughTheMountWhileRidingAndScaleChangesRebindTheRider)
{
    Entity* e = announce(playerRecord());
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(views.size(), 1u);
    ::testing::NiceMock<MockMountSystem> mount;
    ::testing::NiceMock<MockGameLiving> mountView;
    e->attachSystem(&mount);
    const EntityWorldPoint target{3.5f, 0.0f, 4.5f};

    EXPECT_CALL(*views[0], moveTo(_, 2.0f, 1, true)).Times(1);
    e->moveToPoint(target, 2.0f, 1, true);
    ON_CALL(mount, getMountLiving()).WillByDefault(Return(&mountView));
    EXPECT_CALL(mountView, moveTo(_, 3.0f, 1, true)).Times(1);
    e->moveToPoint(target, 3.0f, 1, true);

    EXPECT_CALL(mount, rebindRider()).Times(1);
    e->setPropFloat(89, 1.25f);
    e->release();
}
