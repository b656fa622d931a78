#include "../mocks/ByteWriter.h"
#include "../mocks/LineRecorder.h"
#include "../mocks/MockedRegistry.h"
#include "client/entity/EntityEventId.h"
#include "tessel/event/EventServerDelegateTemplate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using ::testing::_;
using ::testing::HasSubstr;
using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SizeIs;
using ::testing::StrEq;

namespace
{
// A module payload: the 4-byte head field, the type byte, then the record.
Bytes message(std::uint8_t type)
{
    return Bytes{0xDE, 0xAD, 0xBE, 0xEF, type};
}

class ModuleTest : public ::testing::Test
{
protected:
    ModuleTest() { r.provider.registerMsgHandlers(); }
    void handle(std::uint8_t module, const Bytes& payload)
    {
        r.provider.getMsgHandlerTable()->dispatch(0, module, 0, payload.data(),
                                                  static_cast<std::int32_t>(payload.size()));
    }
    MockedRegistry r;
};

using ItemMsgHandlerTest = ModuleTest;
using RegionMsgHandlerTest = ModuleTest;
} // namespace

TEST_F(ItemMsgHandlerTest, ARecordOfTheWrongLengthChangesNothing)
{
    LineRecorder log;
    EXPECT_CALL(r.items, destroyItem(_)).Times(0);
    Bytes destroy = message(36);
    put<std::uint32_t>(destroy, 7);
    destroy.push_back(0);
    handle(13, destroy);
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=5，实际长度=6."));

    handle(13, Bytes{1, 2, 3, 4});
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=5，实际长度=4."));
    // Type 40 is none of the item messages.
    EXPECT_CALL(r.items, getItem(_)).Times(0);
    handle(13, message(40));
}

TEST_F(ItemMsgHandlerTest, ACreationReplacesTheItemOfTheSameHandle)
{
    NiceMock<MockItemObj> old;
    Bytes create = message(35);
    put<std::uint32_t>(create, 0x42);
    put<std::int32_t>(create, 1001);
    create.resize(4 + 198, 0);
    create.push_back(3); // quality
    ASSERT_EQ(create.size(), 4u + 199u);
    {
        InSequence order;
        EXPECT_CALL(r.items, getItem(0x42u)).WillOnce(Return(&old));
        EXPECT_CALL(r.items, destroyItem(0x42u));
        EXPECT_CALL(r.items, loadItem(0x42u, 1001, 0, 0, 0, 0, 0, 3)).WillOnce(Return(true));
        EXPECT_CALL(r.items, setEquipData(0x42u, _, _, _, _, _, _, _, _, _, _, _, _, _));
    }
    LineRecorder log;
    handle(13, create);
    EXPECT_TRUE(log.saw("物品创建,物品ID[1001]，句柄[66]"));
}

TEST_F(ItemMsgHandlerTest, ItemValuesGoToTheItemOfTheHandle)
{
    NiceMock<MockItemObj> item;
    ON_CALL(r.items, getItem(9u)).WillByDefault(Return(&item));
    Bytes uses = message(28);
    put<std::uint32_t>(uses, 9);
    put<std::int32_t>(uses, 4);
    EXPECT_CALL(item, setUsesLeft(4));
    handle(13, uses);

    // Equipment values on an item that is no equipment are refused.
    Bytes state = message(48);
    put<std::uint32_t>(state, 9);
    put<std::uint32_t>(state, 5);
    LineRecorder log;
    handle(13, state);
    EXPECT_TRUE(log.saw("item 9 is no equipment"));
}

TEST_F(ItemMsgHandlerTest, DurabilityRefreshesTheWindowThatShowsTheItem)
{
    NiceMock<MockEquipObj> equip;
    NiceMock<MockEquipmentSubSystem> worn;
    NiceMock<MockItemBagSubSystem> bag;
    ON_CALL(equip, getHandle()).WillByDefault(Return(9u));
    ON_CALL(r.items, getItem(9u)).WillByDefault(Return(&equip));
    r.onNewEntity = [&](MockEntity& e) { e.systems = {&worn, &bag}; };
    ASSERT_NE(r.announce(1, 0x00100005, true), nullptr);

    Bytes durability = message(31);
    put<std::uint32_t>(durability, 9);
    put<std::uint32_t>(durability, 0x10064);
    put<std::uint32_t>(durability, 0x1002A);
    EXPECT_CALL(equip, setDurabilityLimit(100)).Times(2);
    EXPECT_CALL(equip, setDurability(42)).Times(2);
    EXPECT_CALL(worn, isEquipped(9u)).WillOnce(Return(true)).WillOnce(Return(false));
    EXPECT_CALL(r.itemWindows, refreshEquipPage());
    handle(13, durability);

    EXPECT_CALL(bag, getCurrentPage()).WillOnce(Return(1));
    EXPECT_CALL(r.itemWindows, refreshBagPage(1));
    handle(13, durability);
}

TEST_F(ItemMsgHandlerTest, PlacingStopsWhereTheEntriesEnd)
{
    NiceMock<MockItemBagSubSystem> bag;
    r.onNewEntity = [&](MockEntity& e) { e.systems = {&bag}; };
    ASSERT_NE(r.announce(1, 0x00100005, true), nullptr);

    Bytes place = message(46);
    place.push_back(3); // three entries announced
    place.push_back(0); // the bag
    place.push_back(2); // page
    for (std::uint32_t handle : {0x70u, 0x71u})
    {
        place.push_back(static_cast<std::uint8_t>(handle - 0x70 + 4));
        put(place, handle);
    }
    {
        InSequence order;
        EXPECT_CALL(bag, setItemAtBySource(0x70u, 4, 0, 2));
        EXPECT_CALL(bag, setItemAtBySource(0x71u, 5, 0, 2));
        EXPECT_CALL(r.itemWindows, refreshBagPage(2));
    }
    handle(13, place);

    // A container above 3 ends the work.
    EXPECT_CALL(bag, setItemAtBySource(_, _, _, _)).Times(0);
    Bytes other = message(46);
    other.insert(other.end(), {1, 4, 0, 0x70, 0, 0, 0});
    handle(13, other);
}

TEST_F(ItemMsgHandlerTest, GemsTellTheMainPlayer)
{
    NiceMock<MockEquipObj> equip;
    ON_CALL(r.items, getItem(9u)).WillByDefault(Return(&equip));
    MockEntity* player = r.announce(1, 0x00100005, true);
    ASSERT_NE(player, nullptr);
    struct Seen : Tessel::ObjectHandleBase<Seen>
    {
        std::int32_t id = 0;
        std::int32_t onEvent(const Tessel::EventData* args)
        {
            std::memcpy(&id, args->data, sizeof(id));
            return 0;
        }
    } seen;
    Tessel::EventServerDelegatePtr holder(
        new Tessel::EventServerDelegateTemplate<Seen>(&Seen::onEvent, &seen));
    player->events.subscribe(EntityEventItemMessageApplied, &holder);

    Bytes gems = message(32);
    put<std::uint32_t>(gems, 9);
    gems.push_back(2);
    gems.resize(4 + 66, 0);
    EXPECT_CALL(equip, setGems(_, 2));
    handle(13, gems);
    EXPECT_EQ(seen.id, 0x00100005);
}

TEST_F(RegionMsgHandlerTest, ListLengthsFollowTheirCount)
{
    LineRecorder log;
    Bytes teams = message(7);
    put<std::uint32_t>(teams, 1);
    put<std::uint32_t>(teams, 2);
    teams.push_back(0);
    teams.resize(4 + 136, 'x');
    EXPECT_CALL(r.regions, appendTeamList(SizeIs(2)));
    handle(12, teams);

    // A count whose entries would wrap a 32-bit length is refused, not wrapped.
    Bytes wrapping = message(7);
    put<std::uint32_t>(wrapping, 1);
    put<std::uint32_t>(wrapping, 0x04104105u); // 0x04104105 * 63 + 10 wraps to 69 in 32 bits
    wrapping.push_back(0);
    wrapping.resize(4 + 69, 0);
    EXPECT_CALL(r.regions, appendTeamList(_)).Times(0);
    handle(12, wrapping);
    EXPECT_TRUE(log.saw("实际长度=69."));

    Bytes players = message(8);
    put<std::uint32_t>(players, 0);
    put<std::uint32_t>(players, 0);
    EXPECT_CALL(r.regions, clearPlayerList());
    handle(12, players);

    Bytes clear = message(7);
    put<std::uint32_t>(clear, 0);
    put<std::uint32_t>(clear, 0);
    clear.push_back(1);
    EXPECT_CALL(r.regions, clearTeamList(true));
    handle(12, clear);
}

TEST_F(RegionMsgHandlerTest, EnteringARegionShowsItsNameAndKind)
{
    MockEntity* player = r.announce(1, 0x00100005, true);
    ASSERT_NE(player, nullptr);
    // Regions 4 and 5 belong to group 1; region 9 stands alone with no title.
    NiceMock<MockRegionData> safe4(4, 0, 2, 1, true);
    NiceMock<MockRegionData> battle5(5, 1, 2, 1, true);
    NiceMock<MockRegionData> alone9(9, 0, 1, 0, false);
    ON_CALL(r.regions, getRegion(4)).WillByDefault(Return(&safe4));
    ON_CALL(r.regions, getRegion(5)).WillByDefault(Return(&battle5));
    ON_CALL(r.regions, getRegion(9)).WillByDefault(Return(&alone9));

    auto entered = [](std::uint16_t from, std::uint16_t to, const char* name)
    {
        Bytes m = message(6);
        put(m, from);
        put(m, to);
        char field[42] = {};
        std::strncpy(field, name, 20);
        m.insert(m.end(), field, field + 42);
        return m;
    };
    EXPECT_CALL(r.tips, show(0x00100005, 3709, _, _, _, _, _, _));
    EXPECT_CALL(r.titlePanel, showTitle(_, _)).Times(0);
    EXPECT_CALL(r.miniMap, setTitle2(StrEq("<font name=\"Font1\" color=\"#ff0000\" ></font>")));
    handle(12, entered(4, 5, "港口"));
    EXPECT_EQ(player->props[12], 5);
    ::testing::Mock::VerifyAndClearExpectations(&r.miniMap);

    EXPECT_CALL(r.tips, show(_, _, _, _, _, _, _, _)).Times(0);
    EXPECT_CALL(r.miniMap, setTitle1(HasSubstr("小镇")));
    handle(12, entered(5, 9, "小镇"));

    LineRecorder log;
    Bytes longer = entered(5, 9, "x");
    longer.push_back(0);
    handle(12, longer);
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=47，实际长度=48."));
}

TEST_F(RegionMsgHandlerTest, ANewGroupWithATitleShowsTheBanner)
{
    ASSERT_NE(r.announce(1, 0x00100005, true), nullptr);
    NiceMock<MockRegionData> battle(7, 1, 1, 0, true);
    ON_CALL(r.regions, getRegion(7)).WillByDefault(Return(&battle));
    Bytes m = message(6);
    put<std::uint16_t>(m, 3);
    put<std::uint16_t>(m, 7);
    Bytes texts(42, 'a'); // no terminators: the texts end with their fields
    m.insert(m.end(), texts.begin(), texts.end());
    const std::string name(21, 'a');
    EXPECT_CALL(r.titlePanel,
                showTitle(StrEq("<font name=\"Font7\" color=\"#f4cd17\" >" + name + "</font>"),
                          StrEq("<font name=\"Font3\" color=\"#ff0000\" >" + name +
                                "</font><font name=\"Font3\" color=\"#ff0000\" >(战斗区域)</font>")));
    handle(12, m);
}
