// The region table, the query scopes and the team-query requests, with doubles behind the registry.
#include "../../../../../tessel/tests/support/TableTestSupport.h"
#include "mocks/LineRecorder.h"
#include "mocks/MockedRegistry.h"
#include "client/scenesystems/region/RegionData.h"
#include "client/scenesystems/region/RegionManager.h"
#include "client/ui/IMainPlayerTeamUI.h"

#include <gmock/gmock.h>

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Return;

namespace
{
class MockTeamUI : public IMainPlayerTeamUI
{
public:
    MOCK_METHOD(void, updateTeamQueryTeams, (const std::vector<TeamQueryTeamEntry>& teams), (override));
    MOCK_METHOD(void, updateTeamQueryPlayers, (const std::vector<TeamQueryPlayerEntry>& players), (override));
    MOCK_METHOD(void, openTeamQuery, (), (override));
};

const char* const kRegionHeader = "id,name,parent,level,area,c5,c6,title,c8,revive,close\n"
                                  "int,string,int,int,int,int,int,int,string,string,string\n";
const char* const kQueryHeader = "name,id,p1,m1,p2,m2,p3,m3\nstring,int,string,string,string,string,string,string\n";

struct RegionTest : ::testing::Test
{
    std::string file(const char* name, const std::string& text) { return writeFile(dir.path / name, text); }
    std::string missing() const { return (dir.path / "none.csv").string(); }
    std::vector<std::uint8_t> bytes(std::initializer_list<int> list)
    {
        return std::vector<std::uint8_t>(list.begin(), list.end());
    }

    TempDir dir;
    LineRecorder log;
    MockedRegistry r;
    std::uint32_t now = 100000;
    RegionManager regions{r.provider, [this] { return now; }};
};
} // namespace

TEST(RegionDataRecord, FreshValuesAndPointsKeptAsSet)
{
    RegionData region;
    EXPECT_EQ(-1, region.getId());
    EXPECT_TRUE(region.getName().empty());
    EXPECT_EQ(0, region.getAreaType());
    EXPECT_EQ(2, region.getLevel());
    EXPECT_EQ(0, region.getParentId());
    EXPECT_TRUE(region.getColumn6Flag());
    EXPECT_FALSE(region.getColumn5Flag());
    EXPECT_TRUE(region.getColumn8Text().empty());
    region.setRevivePoint(RegionPoint{1001, -2, 32767, 5});
    const RegionPoint revive = region.getRevivePoint();
    EXPECT_EQ(1001, revive.mapId);
    EXPECT_EQ(-2, revive.x);
    EXPECT_EQ(32767, revive.y);
    EXPECT_EQ(5, revive.direction);
}

TEST_F(RegionTest, RegionRowsPointsAndDirections)
{
    regions.initializeFrom(file("RegionTable.csv", std::string(kRegionHeader) +
                                                       "7,old,0,1,0,0,1,1,,,\n"
                                                       "1,town,0,1,1,1,0,1,text,1001#35#-2,1001#35#40#右上\n"
                                                       "2,part,1,2,0,0,1,0,,1001#35,1001#35#40#下\n"
                                                       "3,far,0,1,0,0,1,1,,1001#70000#1,1001#35#40#北\n"
                                                       "4,bad,0,1,0,0,1,1,,,1001#35#40\n"
                                                       "7,new,0,1,0,0,1,1,,,1#2#3#左上\n")
                               .c_str(),
                           missing().c_str());
    IRegionData* town = regions.getRegion(1);
    ASSERT_NE(nullptr, town);
    EXPECT_STREQ("town", town->getName().c_str());
    EXPECT_EQ(1, town->getAreaType());
    EXPECT_TRUE(town->getColumn5Flag());
    EXPECT_FALSE(town->getColumn6Flag());
    EXPECT_TRUE(town->getShowTitle());
    EXPECT_STREQ("text", town->getColumn8Text().c_str());

    struct Case
    {
        std::int32_t id;
        RegionPoint revive;
        RegionPoint close;
    } cases[] = {
        {1, {1001, 35, -2, 0}, {1001, 35, 40, 5}},
        {2, {0, 0, 0, 0}, {1001, 35, 40, 2}},     // a two-piece revive point reads as zeros
        {3, {1001, 4464, 1, 0}, {1001, 35, 40, 2}}, // low 16 bits; a word that is no screen word
        {4, {0, 0, 0, 0}, {0, 0, 0, 2}},          // a close point without a direction
        {7, {0, 0, 0, 0}, {1, 2, 3, 7}},          // the later row of an id wins
    };
    for (const Case& c : cases)
    {
        IRegionData* region = regions.getRegion(c.id);
        ASSERT_NE(nullptr, region) << c.id;
        const RegionPoint revive = region->getRevivePoint();
        const RegionPoint close = region->getClosePoint();
        EXPECT_EQ(c.revive.mapId, revive.mapId) << c.id;
        EXPECT_EQ(c.revive.x, revive.x) << c.id;
        EXPECT_EQ(c.revive.y, revive.y) << c.id;
        EXPECT_EQ(c.close.mapId, close.mapId) << c.id;
        EXPECT_EQ(c.close.x, close.x) << c.id;
        EXPECT_EQ(c.close.y, close.y) << c.id;
        EXPECT_EQ(c.close.direction, close.direction) << c.id;
    }
    EXPECT_STREQ("new", regions.getRegion(7)->getName().c_str());
    EXPECT_TRUE(log.saw("RegionManager::createRegionFromCSV 读取[2]复活点有问题"));
    EXPECT_TRUE(log.saw("RegionManager::createRegionFromCSV 读取[4]默认关闭点有问题"));
    EXPECT_FALSE(log.saw("读取[0]"));
    EXPECT_EQ(nullptr, regions.getRegion(5));

    // The main player's region is its property 12.
    EXPECT_EQ(nullptr, regions.getCurrentRegion());
    MockEntity* player = r.announce(1, 0x00100005, true);
    player->props[12] = 3;
    EXPECT_EQ(regions.getRegion(3), regions.getCurrentRegion());
}

TEST_F(RegionTest, QueryScopesPositionsAndTheCurrentEntry)
{
    regions.initializeFrom(missing().c_str(),
                           file("Query.csv", std::string(kQueryHeader) + "east,1,town,1001#1002,field,1003,,1004\n"
                                                                         "west,2,port,2001,cut,,late,2002\n"
                                                                         "again,3,dock,1002,,,,\n")
                               .c_str());
    // The query table loads without the region table.
    EXPECT_TRUE(log.saw("RegionManager::initialize RegionTable.csv 区域表文件打开失败"));
    EXPECT_EQ(3u, regions.getQueryScopes().size());
    const RegionQueryScope* east = regions.getQueryScope(1);
    ASSERT_NE(nullptr, east);
    ASSERT_EQ(2u, east->positions.size());
    EXPECT_STREQ("field", east->positions[1].name.c_str());
    EXPECT_EQ(1, east->positions[1].index);
    EXPECT_THAT(east->positions[0].mapIds, ElementsAre(1001, 1002));
    ASSERT_EQ(1u, regions.getQueryScope(2)->positions.size()); // an empty map cell ends the row
    EXPECT_EQ(nullptr, regions.getQueryScope(9));

    EXPECT_EQ(nullptr, regions.getCurrentQueryEntry());
    MockEntity* player = r.announce(1, 0x00100005, true);
    struct Case
    {
        std::int32_t map;
        std::int32_t scope;
        std::uint8_t position;
    } cases[] = {{1001, 1, 0}, {1003, 1, 1}, {1002, 3, 0}, {2001, 2, 0}};
    for (const Case& c : cases)
    {
        player->props[4] = c.map;
        const RegionQueryMapEntry* entry = regions.getCurrentQueryEntry();
        ASSERT_NE(nullptr, entry) << c.map;
        EXPECT_EQ(c.scope, entry->scopeId) << c.map;
        EXPECT_EQ(c.position, entry->positionIndex) << c.map;
        EXPECT_EQ(c.map, entry->mapId) << c.map;
    }
    player->props[4] = 2002;
    EXPECT_EQ(nullptr, regions.getCurrentQueryEntry());
}

TEST_F(RegionTest, ListRequestsAreThrottledToOneIn5Seconds)
{
    r.announce(1, 0x00100005, true);
    regions.appendTeamList(std::vector<TeamQueryTeamEntry>(2));
    regions.requestTeamList(0x01020304, 7);
    ASSERT_EQ(1u, r.socket.sent.size());
    EXPECT_EQ(bytes({2, 37, 0, 4, 3, 2, 1, 7, 0, 0, 0}), r.socket.sent[0]);
    EXPECT_TRUE(regions.getTeamList().empty());

    now += 4999;
    regions.appendTeamList(std::vector<TeamQueryTeamEntry>(1));
    EXPECT_CALL(r.tips, show(_, _, _, _, _, _, _, _)).Times(0);
    regions.requestTeamList(1, 1);
    EXPECT_TRUE(regions.getTeamList().empty());
    regions.appendPlayerList(std::vector<TeamQueryPlayerEntry>(1));
    ::testing::Mock::VerifyAndClearExpectations(&r.tips);
    EXPECT_CALL(r.tips, show(0x00100005, 1962, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    regions.requestPlayerList(1, 1);
    EXPECT_TRUE(regions.getPlayerList().empty());
    EXPECT_EQ(1u, r.socket.sent.size());

    now += 1;
    regions.requestPlayerList(2, 3);
    ASSERT_EQ(2u, r.socket.sent.size());
    EXPECT_EQ(bytes({2, 37, 1, 2, 0, 0, 0, 3, 0, 0, 0}), r.socket.sent[1]);

    // Listing switches are not throttled.
    regions.setSeekingTeamListed(true);
    regions.setRecruitingListed(false);
    ASSERT_EQ(4u, r.socket.sent.size());
    EXPECT_EQ(bytes({2, 37, 2, 1}), r.socket.sent[2]);
    EXPECT_EQ(bytes({2, 37, 3, 0}), r.socket.sent[3]);
}

TEST_F(RegionTest, MessagesAreCutAtAWholeCharacter)
{
    r.announce(1, 0x00100005, true);
    // 20 two-byte characters: 40 bytes, sent as the first 15 and a zero.
    std::string chinese;
    for (int i = 0; i < 20; ++i)
        chinese += "\xD6\xD0";
    regions.setRecruitMessage(Tessel::String(chinese));
    // An odd start would leave half a character at byte 30.
    regions.setSeekingMessage(Tessel::String("a" + chinese));
    ASSERT_EQ(2u, r.socket.sent.size());
    for (const auto& message : r.socket.sent)
        ASSERT_EQ(34u, message.size());
    EXPECT_EQ(bytes({2, 37, 4}), std::vector<std::uint8_t>(r.socket.sent[0].begin(), r.socket.sent[0].begin() + 3));
    EXPECT_EQ(chinese.substr(0, 30), std::string(r.socket.sent[0].begin() + 3, r.socket.sent[0].begin() + 33));
    EXPECT_EQ(0, r.socket.sent[0][33]);
    EXPECT_EQ(5, r.socket.sent[1][2]);
    EXPECT_EQ("a" + chinese.substr(0, 28), std::string(reinterpret_cast<const char*>(&r.socket.sent[1][3])));
    EXPECT_EQ(chinese, regions.getRecruitMessage().str());

    EXPECT_CALL(r.tips, show(0x00100005, 1063, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    regions.setSeekingMessage(Tessel::String(""));
    EXPECT_EQ(2u, r.socket.sent.size());
    EXPECT_EQ("a" + chinese, regions.getSeekingMessage().str());
}

TEST_F(RegionTest, ResultListsGoToTheTeamWindow)
{
    ::testing::NiceMock<MockTeamUI> team;
    std::vector<TeamQueryTeamEntry> teams(2);
    teams[0].id = 1;
    teams[1].id = 2;
    // Without the team window the lists still fill and the lack is logged.
    regions.appendTeamListAndShow(teams);
    EXPECT_EQ(2u, regions.getTeamList().size());
    EXPECT_TRUE(log.saw("RegionManager::appendTeamListAndShow no team window"));

    ON_CALL(r.windows, getMainPlayerTeamUI()).WillByDefault(Return(&team));
    EXPECT_CALL(team, openTeamQuery());
    regions.clearTeamList(true);
    EXPECT_CALL(team, updateTeamQueryTeams(::testing::SizeIs(3)));
    regions.appendTeamList({teams[0]});
    regions.appendTeamListAndShow(teams);
    EXPECT_CALL(team, updateTeamQueryPlayers(::testing::SizeIs(1)));
    regions.clearPlayerList();
    regions.appendPlayerListAndShow(std::vector<TeamQueryPlayerEntry>(1));
    regions.clearQueryResults();
    EXPECT_TRUE(regions.getTeamList().empty());
    EXPECT_TRUE(regions.getPlayerList().empty());
}

TEST(TeamQueryEntryText, FieldsEndAtTheirSizeWithoutATerminator)
{
    TeamQueryPlayerEntry entry{};
    std::memset(entry.name, 'n', sizeof entry.name);
    std::memset(entry.message, 'm', sizeof entry.message);
    EXPECT_EQ(std::string(21, 'n'), queryEntryText(entry.name));
    EXPECT_EQ(std::string(31, 'm'), queryEntryText(entry.message));
    std::strcpy(entry.name, "abc");
    EXPECT_EQ("abc", queryEntryText(entry.name));
}
