// The logic-object system against a registry of doubles, a real logic-object
// table and a small grid that keeps its cell flags.
#include "EntitySupport.h"
#include "LogicObjSupport.h"
#include "client/entities/LogicObjBlockMap.h"
#include "client/entities/LogicObjSystem.h"
#include "client/entities/LogicObjSystemCreater.h"
#include "client/scene/ISceneGird.h"
#include "client/tables/LogicObjCfgManager.h"

#include <gtest/gtest.h>

#include <map>

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;

namespace
{
const std::int32_t kMain = 0x00100001;
const std::int32_t kChest = 0x00100401;
const std::int32_t kBarrier = 0x00100402;

class FakeGrid : public ISceneGird
{
public:
    static const std::int32_t Size = 40;
    FakeGrid() : cells(Size * Size, 1) {}
    std::int32_t getWidth() const override { return Size; }
    std::int32_t getHeight() const override { return Size; }
    bool getCell(std::int32_t c, std::int32_t r, std::int32_t* v) const override
    {
        if (!inside(c, r))
            return false;
        *v = cells[c + Size * r];
        return true;
    }
    const std::vector<std::int32_t>& getCells() const override { return cells; }
    bool contains(const RoutePoint& p) const override { return inside(p.x, p.y); }
    void addDynamicBlock(std::int32_t, std::int32_t, std::int32_t) override {}
    void addOccupant(std::int32_t, std::int32_t, std::int32_t) override {}
    bool setTempBlock(std::int32_t c, std::int32_t r, std::uint8_t on) override { return flag(c, r, 0x10, on); }
    bool isBlocked(std::int32_t c, std::int32_t r) const override { return !inside(c, r) || (at(c, r) & 0x270); }
    bool setLogicObjectCell(std::int32_t c, std::int32_t r, std::uint8_t on) override { return flag(c, r, 0x100, on); }
    bool isBlockedWithObjects(std::int32_t c, std::int32_t r) const override
    {
        return !inside(c, r) || (at(c, r) & 0x370);
    }
    bool setExtraBlock(std::int32_t c, std::int32_t r, std::uint8_t on) override { return flag(c, r, 0x200, on); }

    std::int32_t at(std::int32_t c, std::int32_t r) const { return cells[c + Size * r]; }
    // The cells carrying the flag, as "x,y" in column order.
    std::vector<std::string> with(std::int32_t mask) const
    {
        std::vector<std::string> out;
        for (std::int32_t c = 0; c < Size; ++c)
            for (std::int32_t r = 0; r < Size; ++r)
                if (at(c, r) & mask)
                    out.push_back(std::to_string(c) + "," + std::to_string(r));
        return out;
    }
    std::vector<std::int32_t> cells;

private:
    static bool inside(std::int32_t c, std::int32_t r) { return c >= 0 && r >= 0 && c < Size && r < Size; }
    bool flag(std::int32_t c, std::int32_t r, std::int32_t f, std::uint8_t on)
    {
        if (!inside(c, r))
            return false;
        cells[c + Size * r] = on ? (cells[c + Size * r] | f) : (cells[c + Size * r] & ~f);
        return true;
    }
};

std::vector<std::string> square(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    std::vector<std::string> out;
    for (std::int32_t c = left; c <= right; ++c)
        for (std::int32_t r = top; r <= bottom; ++r)
            out.push_back(std::to_string(c) + "," + std::to_string(r));
    return out;
}

class LogicObjSystemTest : public ::testing::Test
{
protected:
    LogicObjSystemTest()
    {
        loadLogicObjTable(table);
        reg.provider.services().logicObjCfgManager = &manager;
        ON_CALL(reg.tables, getLogicObjCfg()).WillByDefault(Return(&table));
        ON_CALL(reg.scene, getGrid()).WillByDefault(Return(&grid));
        ON_CALL(reg.scene, currentMapId()).WillByDefault(Return(&mapId));
        ON_CALL(reg.gui, exists(_)).WillByDefault(Return(true));
        ON_CALL(reg.gui, setVisible(_, _))
            .WillByDefault([this](const char* name, bool visible) { shown[name] = visible; });
        ON_CALL(reg.gui, setProperty(_, _, _))
            .WillByDefault([this](const char* name, const char* property, const char* value) {
                properties[std::string(name) + "." + property] = value;
            });
        LogicObjSystem::setClock([this] { return now; });
        LogicObjBlockMap::shared().reset();

        player = reg.announce(1, kMain);
        player->view = &playerView;
        reg.provider.setMainPlayer(player);
        mainSystem = bind(*player, true);
    }
    ~LogicObjSystemTest() override
    {
        for (LogicObjSystem* system : systems)
            system->release();
        LogicObjSystem::setClock(nullptr);
        reg.provider.setMainPlayer(nullptr);
    }

    // A system bound as the entity's creation would bind it.
    LogicObjSystem* bind(MockEntity& entity, bool asMainPlayer, bool* result = nullptr)
    {
        auto* system = new LogicObjSystem(reg.provider);
        const bool ok = asMainPlayer ? system->create(entity.getId(), nullptr, 0)
                                     : system->createObserver(entity.getId(), nullptr, 0);
        if (result)
            *result = ok;
        entity.attachSystem(system);
        system->onCreated();
        systems.push_back(system);
        return system;
    }
    // A logic object of a table row with a view.
    LogicObjSystem* object(std::int32_t handle, std::int32_t tableId, bool* result = nullptr)
    {
        MockEntity* entity = reg.announce(4, handle);
        entity->props[151] = tableId;
        entity->view = &objectView;
        return bind(*entity, false, result);
    }
    static void send(MockEntity& entity, const Bytes& payload)
    {
        entity.getMsgServer()->fire(LogicObjSystem::MsgId, payload.data(), static_cast<std::int32_t>(payload.size()));
    }
    MockEntity& entityOf(std::int32_t handle) { return *static_cast<MockEntity*>(findEntityByHandle(handle)); }
    static Bytes block(std::int32_t x, std::int32_t y, std::int32_t tableId, std::uint8_t on)
    {
        Bytes b{7};
        put(b, x);
        put(b, y);
        put(b, tableId);
        b.push_back(on);
        return b;
    }

    MockedRegistry reg;
    LogicObjCfg table;
    LogicObjCfgManager manager{&table};
    FakeGrid grid;
    std::int32_t mapId = 1001;
    NiceMock<MockGameLiving> playerView;
    NiceMock<MockGameLiving> objectView;
    MockEntity* player = nullptr;
    LogicObjSystem* mainSystem = nullptr;
    std::vector<LogicObjSystem*> systems;
    std::map<std::string, bool> shown;
    std::map<std::string, std::string> properties;
    std::uint32_t now = 50000;
    LineRecorder lines;
};
} // namespace

TEST(LogicObjStartUp, TheStepRegistersOneCreatorForLogicObjectsThenOneForTheMainPlayer)
{
    MockedRegistry reg;
    LineRecorder lines;
    int made = 0;
    reg.provider.setLogicObjCreatorSource([&]() -> IEntitySystemCreator* {
        ++made;
        return new LogicObjSystemCreater(reg.provider);
    });
    reg.provider.loadLogicObjModule();
    EXPECT_EQ(2, made);
    EXPECT_NE(nullptr, reg.provider.getLogicObjCfgManager());
    for (std::int32_t kind : {4, 1})
    {
        const auto& creators = reg.provider.entityCreator().getCreators(kind);
        ASSERT_EQ(1u, creators.size()) << kind;
        EXPECT_EQ(std::string("LogicObjSystemCreater"), creators[0]->getName().c_str());
        IEntitySystem* system = creators[0]->create();
        ASSERT_NE(nullptr, system);
        EXPECT_EQ(21, system->getSystemKind());
        system->release();
    }
    EXPECT_TRUE(lines.saw("GlobalProvider::init logicItem加载开始"));
    EXPECT_TRUE(lines.saw("GlobalProvider::init logicItem加载结束"));

    MockedRegistry bare;
    bare.provider.loadLogicObjModule();
    EXPECT_TRUE(bare.provider.entityCreator().getCreators(4).empty());
    EXPECT_TRUE(lines.saw("no LogicObjSystemCreater for entity kind 4"));
}

TEST_F(LogicObjSystemTest, ObjectsEnterTheManagerShowTheirPromptAndLeaveOnRelease)
{
    EXPECT_CALL(objectView, playAutoGroup(StrEq("glow"))).Times(1);
    LogicObjSystem* chest = object(kChest, 2);
    EXPECT_TRUE(chest->isActive());
    EXPECT_EQ(table.getLogicObj(2), manager.getLogicObjByEntityID(kChest));
    EXPECT_EQ(1u, entityOf(kChest).getMsgServer()->subscriberCount(42));
    EXPECT_TRUE(chest->canOperate());
    EXPECT_EQ(2, chest->getOperatingRange());

    // A condition keeps the object dark until the server activates it.
    LogicObjSystem* locked = object(kChest + 1, 3);
    EXPECT_FALSE(locked->isActive());
    EXPECT_FALSE(locked->canOperate());
    ::testing::Mock::VerifyAndClearExpectations(&objectView);
    EXPECT_CALL(objectView, playAutoGroup(StrEq("glow")));
    send(entityOf(kChest + 1), {0, 1});
    EXPECT_TRUE(locked->isActive());
    EXPECT_CALL(objectView, stopAutoGroup(StrEq("glow")));
    send(entityOf(kChest + 1), {0, 0});
    EXPECT_FALSE(locked->isActive());

    // The main player's system has no entry: its release leaves the manager alone.
    mainSystem->release();
    systems.erase(systems.begin());
    EXPECT_NE(nullptr, manager.getLogicObjByEntityID(kChest));
    chest->release();
    systems.erase(std::find(systems.begin(), systems.end(), chest));
    EXPECT_EQ(nullptr, manager.getLogicObjByEntityID(kChest));
    EXPECT_EQ(0u, entityOf(kChest).getMsgServer()->subscriberCount(42));
}

TEST_F(LogicObjSystemTest, AnUnknownTableIdIsRefusedAndTheObjectGetsNoMessages)
{
    bool bound = true;
    LogicObjSystem* stray = object(kBarrier, 99, &bound);
    EXPECT_FALSE(bound);
    EXPECT_TRUE(lines.saw("LogicObjCfg::getLogicObj: No such logicobj[id=99]"));
    EXPECT_TRUE(lines.saw("LogicObjSystem::createObserver addLogicObjByEntityID() failed!"));
    EXPECT_EQ(0u, entityOf(kBarrier).getMsgServer()->subscriberCount(42));
    EXPECT_FALSE(stray->canOperate());
    EXPECT_EQ(65535, stray->getOperatingRange()) << "-1 read as 16 bits";
}

TEST_F(LogicObjSystemTest, MessagesOfTheWrongLengthAreLoggedAndChangeNothing)
{
    LogicObjSystem* locked = object(kChest, 3);
    send(entityOf(kChest), {0, 1, 0});
    EXPECT_TRUE(lines.saw("数据长度不正确，需求长度=2，实际长度=3."));
    EXPECT_FALSE(locked->isActive());
    send(entityOf(kChest), {7, 1, 0, 0, 0});
    EXPECT_TRUE(lines.saw("需求长度=14，实际长度=5."));
    EXPECT_TRUE(grid.with(0x300).empty());
}

TEST_F(LogicObjSystemTest, OperateIsRefusedInBattleDeadForOtherModesAndWhileInactive)
{
    object(kChest, 2);
    object(kChest + 1, 3);
    object(kChest + 2, 4);
    const struct
    {
        const char* what;
        std::int32_t handle;
        std::int32_t battle;
        std::int32_t life;
    } cases[] = {
        {"in a battle", kChest, 7, 0},
        {"dead", kChest, 0, 1},
        {"inactive", kChest + 1, 0, 0},
        {"operated some other way", kChest + 2, 0, 0},
    };
    EXPECT_CALL(reg.timeAxis, setTimer(_, _, _, _, _)).Times(0);
    for (const auto& c : cases)
    {
        player->props[9] = c.battle;
        player->props[13] = c.life;
        auto* system = static_cast<LogicObjSystem*>(entityOf(c.handle).getSystem(21));
        EXPECT_FALSE(system->operate()) << c.what;
        EXPECT_FALSE(system->isOperating()) << c.what;
    }
    EXPECT_TRUE(reg.socket.sent.empty());
}

TEST_F(LogicObjSystemTest, OperateSendsTheRequestAndRunsTheProgressForOneAndAHalfSeconds)
{
    LogicObjSystem* chest = object(kChest, 2);
    EXPECT_CALL(reg.timeAxis, setTimer(0, _, 5, StrEq("LogicItemUI"), 360)).Times(2);
    ASSERT_TRUE(chest->operate());
    properties.clear();
    now += 500;
    ASSERT_TRUE(chest->operate());
    const Bytes request{0x08, 0x29, 0x01, 0x01, 0x04, 0x10, 0x00, 0x01, 0x00, 0x10, 0x00};
    ASSERT_EQ(2u, reg.socket.sent.size());
    EXPECT_EQ(request, reg.socket.sent[0]);
    EXPECT_EQ(request, reg.socket.sent[1]);
    EXPECT_TRUE(shown["LogicItemOperating"]);
    EXPECT_EQ("0.0", properties["LogicItemOperating/Progress.CurrentProgress"]) << "restarted";

    const struct
    {
        std::uint32_t after;
        const char* progress;
    } ticks[] = {{750, "0.500000"}, {1500, "1.000000"}};
    for (const auto& t : ticks)
    {
        now = 50500 + t.after;
        chest->onTimer(0);
        EXPECT_EQ(t.progress, properties["LogicItemOperating/Progress.CurrentProgress"]) << t.after;
        EXPECT_TRUE(chest->isOperating());
    }
    EXPECT_CALL(reg.timeAxis, killTimer(0, _));
    now = 50500 + 1501;
    chest->onTimer(0);
    EXPECT_FALSE(chest->isOperating());
    EXPECT_FALSE(shown["LogicItemOperating"]);
    EXPECT_EQ("0.0", properties["LogicItemOperating/Progress.CurrentProgress"]);
}

TEST_F(LogicObjSystemTest, WithoutTheWindowOperateSaysSoAndStillSends)
{
    LogicObjSystem* chest = object(kChest, 2);
    ON_CALL(reg.gui, exists(_)).WillByDefault(Return(false));
    EXPECT_TRUE(chest->operate());
    EXPECT_TRUE(lines.saw("no window LogicItemOperating"));
    EXPECT_EQ(1u, reg.socket.sent.size());
}

TEST_F(LogicObjSystemTest, EndOfOperatingHidesTheWindowEvenWhenNothingRuns)
{
    EXPECT_CALL(reg.timeAxis, killTimer(0, _));
    send(*player, {9});
    EXPECT_FALSE(shown.at("LogicItemOperating"));
    EXPECT_EQ("0.0", properties["LogicItemOperating/Progress.CurrentProgress"]);
}

TEST_F(LogicObjSystemTest, BlocksCoverTheAreaAndOverlapsStayUntilTheirLastObjectIsFreed)
{
    // Object 1 on (10, 10) blocks columns 9..11 and rows 9..11 for walking.
    send(*player, block(10, 10, 1, 1));
    EXPECT_EQ(square(9, 9, 11, 11), grid.with(0x200));
    EXPECT_TRUE(grid.with(0x100).empty());
    send(*player, block(11, 10, 1, 1));
    EXPECT_EQ(square(9, 9, 12, 11), grid.with(0x200));

    // Freeing the first keeps what the second still covers.
    send(*player, block(10, 10, 1, 0));
    EXPECT_EQ(square(10, 9, 12, 11), grid.with(0x200));
    send(*player, block(11, 10, 1, 0));
    EXPECT_TRUE(grid.with(0x200).empty());

    // A marker's cells only stop routes; an area at the edge keeps to the grid.
    send(*player, block(0, 39, 5, 1));
    EXPECT_EQ(square(0, 39, 0, 39), grid.with(0x100));
    send(*player, block(0, 39, 5, 0));
    EXPECT_TRUE(grid.with(0x100).empty());

    // An id the table does not know blocks nothing.
    send(*player, block(5, 5, 77, 1));
    EXPECT_TRUE(grid.with(0x300).empty());
    EXPECT_TRUE(lines.saw("No such logicobj[id=77]"));
}

TEST_F(LogicObjSystemTest, ABlockListMustHoldEveryEntryItCounts)
{
    auto list = [](std::uint32_t count, std::vector<std::int32_t> entries) {
        Bytes b{8};
        put(b, count);
        for (std::int32_t v : entries)
            put(b, v);
        return b;
    };
    const struct
    {
        const char* what;
        Bytes payload;
        const char* line;
    } refused[] = {
        {"three counted, one present", list(3, {1, 10, 10}), "需求长度=41，实际长度=17."},
        {"a count that wraps 32 bits", list(0x40000000u, {}), "需求长度=2147483647，实际长度=5."},
        {"no count", Bytes{8, 1}, "需求长度=5，实际长度=2."},
    };
    for (const auto& c : refused)
    {
        send(*player, c.payload);
        EXPECT_TRUE(lines.saw(c.line)) << c.what;
        EXPECT_TRUE(grid.with(0x300).empty()) << c.what;
    }
    send(*player, list(0, {}));
    EXPECT_TRUE(grid.with(0x300).empty());
    send(*player, list(2, {1, 10, 10, 5, 20, 20}));
    EXPECT_EQ(square(9, 9, 11, 11), grid.with(0x200));
    EXPECT_EQ(square(20, 20, 20, 20), grid.with(0x100));
}

TEST_F(LogicObjSystemTest, ACountedBlockStartsAgainOnAnotherMap)
{
    send(*player, block(10, 10, 1, 1));
    // The new map's grid is fresh; its object frees its own cells.
    grid.cells.assign(grid.cells.size(), 1);
    mapId = 1002;
    send(*player, block(10, 10, 1, 1));
    send(*player, block(10, 10, 1, 0));
    EXPECT_TRUE(grid.with(0x200).empty());
}

TEST_F(LogicObjSystemTest, ThePlayersActionPlaysOnTheMainPlayersView)
{
    object(kChest, 2);
    EXPECT_CALL(playerView, playAction(StrEq("open_box")));
    send(entityOf(kChest), {5});
    // The main player's own system has no record: the lookup line, nothing played.
    send(*player, {5});
    EXPECT_TRUE(lines.saw("onServerMsgEntityOperatePlayAction getLogicObjByEntityID(1048577) failed!"));
}
