#include "TableFixture.h"
#include "client/tables/ActiveSystemCfg.h"
#include "client/tables/BattleSceneRandomEventCfg.h"
#include "client/tables/DiscoveringTreasureAwardCfg.h"
#include "client/tables/DiscoveringTreasureCfg.h"
#include "client/tables/MouseInfoCfg.h"
#include "client/tables/PayCfg.h"

namespace
{
const char* const kSpotHeader = "a,b,c,d,e,f,g,h,i\nint,int,int,string,int,int,int,int,int\n";

std::string mouseRows(int from, int to, int skip = -1)
{
    std::string text = "t,a,b,c,n4,n5\nint,string,string,string,int,int\n";
    for (int i = from; i <= to; ++i)
        if (i != skip)
            text += std::to_string(i) + ",s" + std::to_string(i) + ",,," + std::to_string(i * 10) + ",0\n";
    return text;
}
} // namespace

using GroupOne = TableFixture;

TEST_F(GroupOne, TreasureSpotsStopAtABadPosition)
{
    struct Case
    {
        const char* cell;
        bool ok;
    } cases[] = {{"1#2#3", false}, {"7", false}, {"", false}, {"x#y", true}, {"5#6", true}};
    for (const Case& c : cases)
    {
        DiscoveringTreasureCfg spots;
        std::string path = file("Spot.csv", std::string(kSpotHeader) + "10,0,1,1#2,4,5,6,7,8\n" + "11,3,1," + c.cell +
                                                "\n" + "12,0,1,3#4\n");
        log.clear();
        EXPECT_EQ(c.ok, spots.create(path.c_str())) << c.cell;
        EXPECT_EQ(c.ok ? 3u : 1u, spots.size()) << c.cell;
        EXPECT_EQ(c.ok ? 0 : 1, log.count(std::string("m_nMapID[11] strPos[") + c.cell + "] error")) << c.cell;
    }
    DiscoveringTreasureCfg spots;
    ASSERT_TRUE(spots.create(file("Spot.csv", std::string(kSpotHeader) + "10,-1,1,1#2,4,5,6,7,8\n20,0,0,3#4\n21,,0,5#6\n")
                                 .c_str()));
    const TreasureSpotRecord* first = spots.findFirstByFlag(true);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(20, first->m_nMapID);
    EXPECT_EQ(3, first->posX);
    EXPECT_EQ(10, spots.findFirstByFlag(false)->m_nMapID);
    EXPECT_EQ(7, spots.findFirstByFlag(false)->param7);
    EXPECT_FALSE(spots.create(missing().c_str()));
    EXPECT_EQ(1, log.count("DiscoveringTreasureCfg::create [" + missing() + "]文件打开失败"));
}

TEST_F(GroupOne, TreasureAwardsKeepTheFirstLevel)
{
    DiscoveringTreasureAwardCfg awards;
    ASSERT_TRUE(awards.create(file("Award.csv", "l,a,b,c,d,e,f,g,h,i,j\nint,int,int,int,int,int,int,int,int,int,int\n"
                                                "1,5,6,7,8,9,10,11,12,13,14\n1,99\n")
                                  .c_str()));
    ASSERT_NE(nullptr, awards.findByLevel(1));
    EXPECT_EQ(5, awards.findByLevel(1)->awardValues[0]);
    EXPECT_EQ(14, awards.findByLevel(1)->awardValues[9]);
    EXPECT_EQ(1, log.count("DiscoveringTreasureAwardCfg::create m_nLevel:1 重复"));
    EXPECT_EQ(nullptr, awards.findByLevel(2));
}

TEST_F(GroupOne, ActivityCells)
{
    ActiveSystemCfg active;
    EXPECT_TRUE(active.getAll()->empty());
    ASSERT_TRUE(active.loadFrom(file("Active.csv", "id,v,list,pairs,content\nint,int,string,string,string\n"
                                                   "1,0,1##3,1:2#3:4;5:6#7:8,first\n"
                                                   "2,0,,1:2#3:4;5:6,second\n"
                                                   "1,0,,1:2:9#3:4,again\n")
                                        .c_str()));
    ASSERT_EQ(3u, active.getAll()->size());
    const ActiveRecord* one = active.findById(1);
    EXPECT_STREQ("first", one->content.c_str());
    EXPECT_EQ((std::vector<std::int32_t>{1, 0, 3}), one->numberList);
    ASSERT_EQ(2u, one->pairEntries.size());
    EXPECT_EQ(8, one->pairEntries[1].secondRight);
    EXPECT_EQ(1u, active.findById(2)->pairEntries.size());
    EXPECT_TRUE(active.findById(2)->numberList.empty());
    EXPECT_TRUE((*active.getAll())[2].pairEntries.empty());
    EXPECT_EQ(nullptr, active.findById(3));

    log.clear();
    EXPECT_FALSE(active.loadFrom(missing().c_str()));
    EXPECT_EQ(1, log.count("active.csv 打开失败!"));
    EXPECT_EQ(2, log.logger.lines.back().first) << "an information line, not an error";
}

TEST_F(GroupOne, MouseStatesAndTheirCopies)
{
    MouseInfoCfg mouse;
    EXPECT_EQ(nullptr, mouse.getByStateType(0));
    ASSERT_TRUE(mouse.create(file("Mouse.csv", mouseRows(0, 30)).c_str()));
    for (int type = 28; type <= 33; ++type)
    {
        EXPECT_STREQ("s0", mouse.getByStateType(type)->text1.c_str()) << type;
        EXPECT_EQ(type, mouse.getByStateType(type)->m_nStateType);
    }
    EXPECT_STREQ("s10", mouse.getByStateType(34)->text1.c_str());
    EXPECT_EQ(110, mouse.getByStateType(35)->number4);
    EXPECT_EQ(nullptr, mouse.getByStateType(36));
    EXPECT_EQ(nullptr, mouse.getByStateType(-1));

    MouseInfoCfg lacking;
    EXPECT_FALSE(lacking.create(file("Mouse.csv", mouseRows(0, 27, 5)).c_str()));
    EXPECT_EQ(1, log.count("MouseInfoCfg::create m_vItems[i].m_nStateType[-1] not set"));
    EXPECT_EQ(-1, lacking.getByStateType(5)->m_nStateType);

    for (int bad : {36, -1})
    {
        MouseInfoCfg broken;
        log.clear();
        EXPECT_FALSE(broken.create(file("Mouse.csv", mouseRows(0, 27) + std::to_string(bad) + ",x\n").c_str()));
        EXPECT_EQ(1, log.count("MouseInfoCfg::create m_nStateType[" + std::to_string(bad) + "] error"));
        EXPECT_EQ(-1, broken.getByStateType(28)->m_nStateType) << "the copies are not made";
    }
}

TEST_F(GroupOne, RandomEventKinds)
{
    struct Case
    {
        const char* cell;
        int skill, target;
    } cases[] = {{"武器技能#范围", 3, 1}, {"通用技能", 2, 2}, {"", 0, 2}, {"单体", 0, 2},
                 {"职业技能#单体#x", 1, 0}, {"怒气技能#其他", 4, 2}};
    for (const Case& c : cases)
    {
        std::uint8_t skill = 9, target = 9;
        BattleSceneRandomEventCfg::parseKinds(c.cell, skill, target);
        EXPECT_EQ(c.skill, skill) << c.cell;
        EXPECT_EQ(c.target, target) << c.cell;
    }
    BattleSceneRandomEventCfg events;
    ASSERT_TRUE(events.create(file("Event.csv", "id,d,t,l3,v4,v5,k,v7,l8,l9\n"
                                                "int,string,string,string,int,int,string,int,string,string\n"
                                                "7,first,,5#6#7,1,2,武器技能#范围,3,1,2\n"
                                                "7,later,,8,0,0,,0,,9#10\n")
                                      .c_str()));
    const RandomEventRecord* e = events.findById(7);
    ASSERT_NE(nullptr, e);
    EXPECT_STREQ("later", e->description.c_str());
    EXPECT_EQ((std::vector<std::int32_t>{8}), e->list3);
    EXPECT_TRUE(e->list8.empty());
    EXPECT_EQ((std::vector<std::int32_t>{9, 10}), e->list9);
    EXPECT_EQ(0, e->skillKind);
    EXPECT_EQ(nullptr, events.findById(8));
    EXPECT_FALSE(events.create(nullptr));
    EXPECT_EQ(1, log.count("BattleSceneRandomEventCfg::create fileName NULL"));
}

TEST_F(GroupOne, PayCostsAndRepeatedIds)
{
    struct Case
    {
        const char* cell;
        std::vector<std::pair<int, int>> costs;
    } cases[] = {{"1001#2;1002", {{1001, 2}, {0, 0}}}, {"1001#2#5", {{1001, 2}}}, {"1001#2;", {{1001, 2}}}, {"", {}}};
    for (const Case& c : cases)
    {
        std::vector<PayItemCost> out;
        PayCfg::parseCosts(c.cell, out);
        std::vector<std::pair<int, int>> got;
        for (const auto& cost : out)
            got.emplace_back(cost.itemId, cost.count);
        EXPECT_EQ(c.costs, got) << c.cell;
    }
    PayCfg pay;
    ASSERT_TRUE(pay.create(file("Pay.csv", "id,n,d,v3,c,v5,alt\nint,string,int,int,string,int,string\n"
                                           "8,first,10,0,6001#1,0,6002#2\n8,second,20\n")
                               .c_str()));
    ASSERT_NE(nullptr, pay.getPayCfgItem(8));
    EXPECT_STREQ("first", pay.getPayCfgItem(8)->name.c_str());
    EXPECT_EQ(2, pay.getPayCfgItem(8)->altItemCosts[0].count);
    EXPECT_EQ(1, log.count("PayCfg::create nID:8 重复"));
    EXPECT_EQ(nullptr, pay.getPayCfgItem(9));
    EXPECT_EQ(nullptr, pay.getPayCfgItem(9));
    EXPECT_EQ(2, log.count("PayCfg::getPayCfgItem nID:9 不存在")) << "one line per call";
}
