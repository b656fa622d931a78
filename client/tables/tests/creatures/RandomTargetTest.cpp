// The random-mission target tables and their draws, with a scripted draw.
#include "CreatureFolder.h"
#include "client/item/IItemManager.h"
#include "client/item/ItemCfgRecord.h"
#include "client/tables/BiologyTableCfg.h"
#include "client/tables/RandomTargetCfg.h"

#include <deque>
#include <set>

namespace
{
struct KnownMonsters : BiologyTableCfg
{
    const MonsterCfgRecord* findMonster(std::int32_t id) override { return ids.count(id) ? &record : nullptr; }
    std::set<std::int32_t> ids;
    MonsterCfgRecord record;
};

struct KnownItems : IItemManager
{
    IItemObj* getItem(std::uint32_t) override { return nullptr; }
    bool loadItem(std::uint32_t, std::int32_t, std::int32_t, std::int32_t, std::uint16_t, std::uint8_t, std::int32_t,
                  std::uint8_t) override
    {
        return false;
    }
    bool setEquipData(std::uint32_t, std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t, std::uint16_t,
                      const EquipProperty*, const EquipGem*, std::uint32_t, std::uint8_t, std::uint32_t,
                      std::uint32_t, std::int8_t, std::int16_t) override
    {
        return false;
    }
    void destroyItem(std::uint32_t) override {}
    const ItemCfgRecord* getItemCfg(std::int32_t id) override { return ids.count(id) ? &record : nullptr; }
    std::set<std::int32_t> ids;
    ItemCfgRecord record;
};

const char* const kPosHeader = "id,map,p,p2,set\nint,int,string,string,int\n";
const char* const kCareerHeader = "id,lo,hi,ic,il,c29,l29,c31,i31,mc,mi,mm,c33,g33,gm33\n"
                                  "int,int,int,int,string,int,string,int,string,int,string,string,int,string,string\n";

class RandomTargets : public CreatureFolder
{
protected:
    RandomTargets()
    {
        table.setRoot(root());
        table.setBiologyTableCfg(&monsters);
        table.setItemManager([this] { return &items; });
        table.setDraw([this] {
            if (draws.empty())
                return 0;
            const int v = draws.front();
            draws.pop_front();
            ++drawn;
            return v;
        });
    }
    void mission(const char* file, const std::string& text) { put(std::string("GameConfig/csv/Mission/") + file, text); }

    RandomTargetCfg table;
    KnownMonsters monsters;
    KnownItems items;
    std::deque<int> draws;
    int drawn = 0;
};

RandomTargetResult marked()
{
    RandomTargetResult r;
    r.targetType = -1;
    r.recordId = -2;
    r.targetId = -3;
    r.position = 77;
    return r;
}

void expectUntouched(const RandomTargetResult& r, const char* what)
{
    EXPECT_EQ(-1, r.targetType) << what;
    EXPECT_EQ(-2, r.recordId) << what;
    EXPECT_EQ(-3, r.targetId) << what;
    EXPECT_EQ(77, r.position) << what;
}
} // namespace

TEST_F(RandomTargets, CellsPositionsAndLevelLookups)
{
    mission("RandomWorldPosition.csv", std::string(kPosHeader) + "1,5,10#20,1#2,1\n"
                                                                 "2,5,30#40,0#0,0\n"
                                                                 "1,5,50#60,0#0,-1\n"
                                                                 "3,6,7,8#9#10,0\n");
    mission("RandomCareerMission.csv", std::string(kCareerHeader) + "4,1,50,0,500;500#7;500#7##9\n"
                                                                    "2,10,20,0,,0,,0,,0,,,0,1#2;;3,1\n"
                                                                    "9,-1,100\n"
                                                                    "2,10,30\n");
    table.create();

    EXPECT_EQ(50, table.findWorldPos(1)->x) << "the later row of an id";
    std::vector<RandomWorldPos> all;
    EXPECT_TRUE(table.getWorldPositions(5, all));
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ(10, all[0].x);
    EXPECT_EQ(50, all[1].x) << "set 1 first, in file order; -1 belongs to set 1";
    EXPECT_EQ(30, all[2].x);
    EXPECT_FALSE(table.getWorldPositions(9, all));
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(nullptr, table.getRandomWorldPos(6, true)) << "map 6 has set-0 positions only";
    const RandomWorldPos* short1 = table.findWorldPos(3);
    EXPECT_EQ(7, short1->x) << "a cell of one piece reads that piece";
    EXPECT_EQ(0, short1->y);
    EXPECT_EQ(8, short1->x2) << "more than two pieces: the first two";
    EXPECT_EQ(9, short1->y2);
    EXPECT_EQ(2, log.count("RandomTargetCfg::initRandomWorldPosCfg ["));
    EXPECT_EQ(2, log.count("配置错误"));

    const CareerRandomTarget* low = table.findCareerTarget(5);
    ASSERT_NE(nullptr, low);
    ASSERT_EQ(2u, low->itemLists.size()) << "an entry of one piece is skipped";
    EXPECT_EQ((IntList{7}), low->itemLists[0].ids);
    EXPECT_EQ((IntList{7, 0, 9}), low->itemLists[1].ids);
    EXPECT_EQ(2, table.findCareerTarget(15)->id) << "overlapping levels take the smaller id";
    EXPECT_EQ(30, table.findCareerTarget(15)->maxLevel) << "the later row of an id replaces the earlier";
    EXPECT_EQ(nullptr, table.findCareerTarget(60)) << "-1 as a lowest level fits nothing";
    const CareerRandomTarget* two = table.findCareerTarget(25);
    EXPECT_TRUE(two->groups33.empty());
    EXPECT_EQ(nullptr, table.findRandomMission(1));
    EXPECT_TRUE(table.getRandomMissions().empty());
    EXPECT_EQ(nullptr, table.pickRandomMission(1, 1, false));
    EXPECT_EQ(0, drawn) << "no fitting mission draws nothing";
    EXPECT_EQ(1, log.count("RandomTargetCfg::initGhostKillRandomTargetCfg ["));
    EXPECT_EQ(1, log.count("RandomGhostKill.csv]文件打开失败"));
}

TEST_F(RandomTargets, CareerGroupsOfDifferentLengths)
{
    mission("RandomCareerMission.csv", std::string(kCareerHeader) + "1,1,9,0,,0,,0,,0,,,0,1#2;;3,1\n");
    table.create();
    const CareerRandomTarget* r = table.findCareerTarget(1);
    ASSERT_EQ(2u, r->groups33.size());
    EXPECT_EQ((IntList{1, 2}), r->groups33[0]);
    EXPECT_EQ((IntList{3}), r->groups33[1]);
    EXPECT_EQ(1u, r->groupMapIds33.size());
}

TEST_F(RandomTargets, DrawsThatFindNoTargetLeaveTheOutputAlone)
{
    mission("RandomWorldPosition.csv", std::string(kPosHeader) + "40,5,1#1,,0\n");
    mission("RandomCareerMission.csv", std::string(kCareerHeader) + "1,1,9\n"
                                                                    "2,10,19,0,,0,,0,,0,,,10000,8,5\n");
    mission("RandomZhiYuan.csv", "id,lo,hi,m,map\nint,int,int,string,string\n1,1,9,300,5\n");
    table.create();

    struct Case
    {
        std::uint32_t level;
        std::int32_t kind;
        std::deque<int> draws;
        const char* what;
    };
    const Case cases[] = {
        {5, 105, {9999}, "all chances 0"},
        {5, 104, {}, "an unknown kind"},
        {5, 114, {}, "an unknown kind"},
        {99, 105, {}, "no record of the level"},
        {15, 105, {0, 0, 0}, "the last band finds no place to stand"},
        {5, 111, {0, 0}, "the monster table does not know the monster"},
    };
    for (const Case& c : cases)
    {
        draws = c.draws;
        RandomTargetResult out = marked();
        EXPECT_FALSE(table.makeRandomTarget(c.level, c.kind, out, 5)) << c.what;
        expectUntouched(out, c.what);
    }
}

TEST_F(RandomTargets, CareerBandsFallThrough)
{
    mission("RandomWorldPosition.csv", std::string(kPosHeader) + "40,5,1#1,,1\n41,6,1#1,,1\n");
    mission("RandomCareerMission.csv",
            std::string(kCareerHeader) + "1,1,9,10000,10000#701,0,10000#801,0,,0,,,0,,\n"
                                         "2,10,19,0,,0,,3000,,5000,300#301,6,2000,8#9,6\n");
    table.create();

    // Unknown items hand over to the type-29 band, which r already lies under.
    draws = {5000, 0, 0, 0, 0};
    RandomTargetResult out;
    ASSERT_TRUE(table.makeRandomTarget(3, 105, out, 5));
    EXPECT_EQ(29, out.targetType);
    EXPECT_EQ(801, out.targetId);
    EXPECT_EQ(1, out.recordId);

    items.ids = {701};
    draws = {5000, 0, 0};
    ASSERT_TRUE(table.makeRandomTarget(3, 105, out, 5));
    EXPECT_EQ(30, out.targetType);
    EXPECT_EQ(701, out.targetId);

    // r 4000: the empty type-31 band is passed, the monster band places monster 301 on the mission's map.
    monsters.ids = {301};
    draws = {4000, 1, 0};
    ASSERT_TRUE(table.makeRandomTarget(12, 105, out, 5));
    EXPECT_EQ(32, out.targetType);
    EXPECT_EQ(301, out.targetId);
    EXPECT_EQ(40, out.position);

    // An unknown monster hands over to the type-33 band on the group's map.
    draws = {4000, 0, 0, 1, 0};
    ASSERT_TRUE(table.makeRandomTarget(12, 105, out, 5));
    EXPECT_EQ(33, out.targetType);
    EXPECT_EQ(9, out.targetId);
    EXPECT_EQ(41, out.position);
}

TEST_F(RandomTargets, GhostKillChoosesTheSetByItsChance)
{
    mission("RandomWorldPosition.csv", std::string(kPosHeader) + "10,5,1#1,,1\n20,5,1#1,,0\n");
    mission("RandomGhostKill.csv", "id,lo,hi,m,map,c\nint,int,int,string,string,int\n"
                                   "1,1,9,300,5,0\n2,10,19,300,5,10000\n");
    table.create();
    monsters.ids = {300};
    const std::pair<std::uint32_t, int> cases[] = {{5, 20}, {15, 10}};
    for (const auto& c : cases)
        for (int s : {0, 9999})
        {
            draws = {0, 0, s, 0};
            RandomTargetResult out;
            ASSERT_TRUE(table.makeRandomTarget(c.first, 106, out, 0)) << c.first << " " << s;
            EXPECT_EQ(35, out.targetType);
            EXPECT_EQ(c.second, out.position) << c.first << " " << s;
        }
}

TEST_F(RandomTargets, TreasureKinds)
{
    mission("RandomWorldPosition.csv", std::string(kPosHeader) + "10,5,1#1,,1\n");
    mission("RandomTreasureFind.csv", "id,lo,hi,a,b,c,d,e,f,g,h\n"
                                      "int,int,int,string,string,string,string,string,string,string,string\n"
                                      "1,1,9,501,65537,502,5,503,5,,\n");
    table.create();
    struct Case
    {
        std::int32_t kind;
        std::deque<int> draws;
        bool drawn;
        std::int32_t type, id;
        std::uint16_t position;
    };
    const Case cases[] = {
        {108, {4999, 0, 0}, true, 31, 501, 1},
        {108, {5000, 0, 0, 0}, true, 32, 502, 10},
        {109, {0, 0, 0}, true, 32, 503, 10},
        {110, {}, false, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        draws = c.draws;
        RandomTargetResult out;
        EXPECT_EQ(c.drawn, table.makeRandomTarget(3, c.kind, out, 0)) << c.kind;
        EXPECT_EQ(c.type, out.targetType) << c.kind;
        EXPECT_EQ(c.id, out.targetId) << c.kind;
        EXPECT_EQ(c.position, out.position) << c.kind;
    }
}
