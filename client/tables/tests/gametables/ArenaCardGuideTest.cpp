#include "TableFixture.h"
#include "client/tables/ArenaCfg.h"
#include "client/tables/CNewGuildCfg.h"
#include "client/tables/CardCollectionCfg.h"
#include "tessel/memory/PoolNew.h"

#include <cstring>

namespace
{
std::vector<std::pair<int, int>> pairs(const std::vector<TableIntPair>& v)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& p : v)
        out.emplace_back(p.first, p.second);
    return out;
}

const char* typeNameOf(const void* object)
{
    return reinterpret_cast<const Tessel::TrackHeader*>(static_cast<const char*>(object) - Tessel::TrackHeaderSize)
        ->pDataType;
}

std::string cardRow(int id, const std::vector<int>& cards, const char* ids)
{
    std::string row = std::to_string(id) + ",name";
    for (int i = 0; i < 10; ++i)
    {
        if (i < static_cast<int>(cards.size()))
            row += "," + std::to_string(cards[i]) + ",a" + std::to_string(i) + ",b" + std::to_string(i);
        else
            row += ",0,,";
    }
    return row + "," + ids + "\n";
}
} // namespace

using GroupFour = TableFixture;

TEST_F(GroupFour, CardCollections)
{
    std::string header = "id,name";
    for (int i = 0; i < 10; ++i)
        header += ",c" + std::to_string(i) + ",t" + std::to_string(i) + ",u" + std::to_string(i);
    header += ",ids\nint,string";
    for (int i = 0; i < 10; ++i)
        header += ",int,string,string";
    header += ",string\n";
    CardCollectionCfg cards;
    cards.loadFrom(file("Card.csv", header + cardRow(1, {11, 12}, "7#8#9") + cardRow(2, {}, "7#") +
                                        cardRow(4, {1, 2, 3}, "") + cardRow(4, {5}, ""))
                       .c_str());
    const CardCollectionRecord* one = cards.findCollection(1);
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(12, one->cards[1].cardId);
    EXPECT_EQ("b1", one->cards[1].text2);
    EXPECT_EQ(0, one->cards[2].cardId);
    EXPECT_TRUE(one->cards[9].text1.empty());
    EXPECT_EQ((std::vector<std::int32_t>{7, 8, 9}), one->idList);
    EXPECT_EQ((std::vector<std::int32_t>{7}), cards.findCollection(2)->idList);
    EXPECT_EQ(0, cards.findCollection(4)->cards[1].cardId) << "nothing of the earlier row left";
    EXPECT_TRUE(cards.findCollection(4)->idList.empty());

    CardCollectionCfg none;
    none.loadFrom(missing().c_str());
    EXPECT_EQ(1, log.count("CardCollectionCfg::loadCardCollectionCfg " + missing() + "打开失败"));
    EXPECT_TRUE(none.getCollections()->empty());

    ICardCollectionCfg* a = createCardCollectionCfg();
    ICardCollectionCfg* b = createCardCollectionCfg();
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_NE(a, b);
    EXPECT_STREQ("CardCollectionCfg", typeNameOf(a));
    EXPECT_TRUE(a->getCollections()->empty());
    releaseCardCollectionCfg(a);
    releaseCardCollectionCfg(b);
}

TEST_F(GroupFour, ArenaTables)
{
    file("Arena/ArenaLevel.csv", "id,n,a,b,c,f5,v6,f7,f8,f9,slaves\nint,string,int,int,int,float,int,float,float,float,int\n"
                                 "1,lv,2,3,4,0.5,6,0.7,0.8,0.9,10\n");
    file("Arena/ArenaExp.csv", "id,a,b,c,d,f5,e,f7\nint,int,int,int,int,float,int,float\n1,1,2,3,4,12.9,6,-3.7\n"
                               "2,0,0,0,0,3e10,0,-3e10\n");
    file("Arena/ArenaRule.csv", "id,a,b,c,d,f,buffs,g,h\nint,int,int,int,int,float,string,int,int\n"
                                "1,0,0,0,0,0,5#100;6#200,7,8\n2,0,0,0,0,0,5#100#7\n3,0,0,0,0,0,\n");
    file("Arena/ArenaActor.csv", "c0,c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,l14,l15\n"
                                 "int,int,int,int,int,int,int,int,int,int,int,int,int,int,string,string\n"
                                 "9,1,2,3,4,5,6,7,8,9,10,11,12,13,1#2,3\n");
    file("Arena/ArenaPet.csv", "id,t1,pet,t3,v4,list\nint,string,int,string,int,string\n"
                               "5,a,300,b,4,1#2\n5,c,301,d,4,\n");
    file("Arena/ArenaRobot.csv", "id,v1,name,v3,v4,v5,v6,attr,v8\nint,int,string,int,int,int,int,string,int\n"
                                 "1,0,r1,0,0,0,0,风#30;水#12,8\n"
                                 "2,0,r2,0,0,0,0,风#30#1,8\n"
                                 "3,0,r3,0,0,0,0,雷#5;火#7;雷#9,8\n");
    ArenaCfg arena;
    arena.loadFrom((dir.path / "Arena/").string());
    EXPECT_EQ(10, arena.findLevel(1)->value10);
    EXPECT_EQ(0.5f, arena.findLevel(1)->value5);
    EXPECT_EQ(12, arena.findExp(1)->values[5]);
    EXPECT_EQ(-3, arena.findExp(1)->values[7]);
    // Floats no int holds clamp as int cells do.
    EXPECT_EQ(INT32_MAX, arena.findExp(2)->values[5]);
    EXPECT_EQ(INT32_MIN, arena.findExp(2)->values[7]);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{100, 5}, {200, 6}}), pairs(arena.findRule(1)->additionalBuffs));
    EXPECT_EQ(7, arena.findRule(1)->value7);
    EXPECT_EQ(nullptr, arena.findRule(2)) << "a bad buff group leaves its row out";
    ASSERT_NE(nullptr, arena.findRule(3)) << "and the rows after it still load";
    EXPECT_TRUE(arena.findRule(3)->additionalBuffs.empty());
    EXPECT_EQ(1, log.count("ArenaCfg::loadArenaRuleCfg 1行:7列|附加buff【5#100#7】配置错误"));
    EXPECT_EQ(13, arena.findActor(9)->value13);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), arena.findActor(9)->list14);
    EXPECT_EQ(301, arena.findPet(5)->value2);
    EXPECT_TRUE(arena.findPet(5)->list5.empty()) << "the second row replaces the first whole";
    EXPECT_EQ((std::vector<std::pair<int, int>>{{26, 30}, {28, 12}}), pairs(arena.findRobot(1)->naturalAttributes));
    EXPECT_EQ(nullptr, arena.findRobot(2));
    EXPECT_EQ(1, log.count("ArenaCfg::loadArenaRobotCfg 1行:8列|自然属性【风#30#1】配置错误"));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{27, 7}, {27, 9}}), pairs(arena.findRobot(3)->naturalAttributes))
        << "an unknown first name is left out; a later one keeps the key before it";
    EXPECT_EQ(1, log.count("元素【雷】未知"));
    EXPECT_EQ(8, arena.findRobot(3)->value8);

    ArenaCfg empty;
    empty.loadFrom((dir.path / "Nowhere/").string());
    EXPECT_EQ(1, log.count("ArenaCfg::loadArenaLevelCfg " + (dir.path / "Nowhere/ArenaLevel.csv").string() + "打开失败"));
    EXPECT_EQ(6, log.count((dir.path / "Nowhere/").string()));
    EXPECT_TRUE(empty.getPetMap().empty());

    IArenaCfg* a = createArenaCfg();
    IArenaCfg* b = createArenaCfg();
    ASSERT_NE(nullptr, a);
    EXPECT_NE(a, b);
    EXPECT_STREQ("ArenaCfg", typeNameOf(a));
    EXPECT_TRUE(a->getLevelMap().empty());
    releaseArenaCfg(a);
    releaseArenaCfg(b);
}

TEST_F(GroupFour, GuideEventsCoordinatesAndFlags)
{
    struct EventCase
    {
        const char* cell;
        int source;
        const char* name;
        const char* param;
    } events[] = {{"cegui#Clicked#MainPanel/Bag", 1, "Clicked", "MainPanel/Bag"},
                  {"global#1001", 2, "", "1001"},
                  {"Clicked", 0, "", "Clicked"},
                  {"CEGUI#x#y", 0, "x", "y"},
                  {"entity#a#b#c", 3, "a", "c"},
                  {"", 0, "", ""}};
    for (const EventCase& e : events)
    {
        std::uint8_t source = 0;
        std::string name, param;
        CNewGuildCfg::parseEvent(e.cell, source, name, param);
        EXPECT_EQ(e.source, source) << e.cell;
        EXPECT_EQ(e.name, name) << e.cell;
        EXPECT_EQ(e.param, param) << e.cell;
    }

    const std::string header = "节点id,事件id,节点坐标,是否需要开启新手引导,是否完成新手引导,激活运行脚本\n"
                               "int,int,string,int,int,string\n";
    CNewGuildCfg guide;
    guide.loadFrom(file("Guide.csv", header + "1,0,100#200#30,,2,print('x')\n"
                                              "2,0,100#200#5#6,2,1\n"
                                              "3,0,100#200,0\n"
                                              "4,3,100#200#30\n"
                                              "5,0,42\n")
                       .c_str());
    std::int32_t x = -1, y = -1;
    ASSERT_TRUE(guide.getNodePosition(1, &x, &y));
    EXPECT_EQ(100, x);
    EXPECT_EQ(200, y);
    EXPECT_FALSE(guide.getNodePosition(4, &x, &y)) << "no event-0 row";
    EXPECT_FALSE(guide.getNodePosition(9, &x, &y));

    // Lookups by the kind of table held: nothing is the client's table yet.
    const NewGuildCfgItem* one = guide.findByNodeAndEvent(1, 0);
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(30, one->posLast);
    EXPECT_FALSE(one->needGuide) << "an empty cell reads as 0";
    EXPECT_FALSE(one->guideDone) << "2 is not done";
    EXPECT_EQ("print('x')", one->activateScript) << "kept as text";
    const NewGuildCfgItem* two = guide.findByNodeAndEvent(2, 0);
    EXPECT_EQ(5, two->posThird);
    EXPECT_EQ(6, two->posLast);
    EXPECT_TRUE(two->needGuide);
    EXPECT_TRUE(two->guideDone);
    const NewGuildCfgItem* three = guide.findByNodeAndEvent(3, 0);
    EXPECT_EQ(0, three->posY);
    EXPECT_EQ(200, three->posLast);
    EXPECT_FALSE(three->needGuide);
    const NewGuildCfgItem* four = guide.findByNodeAndEvent(4, 3);
    EXPECT_EQ(0, four->posX + four->posY + four->posLast + four->posThird) << "coordinates only on event 0";
    EXPECT_EQ(42, guide.findByNodeAndEvent(5, 0)->posLast);
    EXPECT_TRUE(guide.hasNodeEvent(4, 3));
    EXPECT_EQ(nullptr, guide.findByEvent(3)) << "not the client's table";

    CNewGuildCfg noColumn;
    noColumn.loadFrom(file("Guide2.csv", "节点id,事件id\nint,int\n1,0\n").c_str());
    EXPECT_TRUE(noColumn.findByNodeAndEvent(1, 0)->needGuide) << "the column is absent";

    log.clear();
    CNewGuildCfg missingGuide;
    missingGuide.loadFrom(missing().c_str());
    EXPECT_EQ(1, log.count("CNewGuildCfg::load [" + missing() + "]文件打开失败"));
    EXPECT_FALSE(missingGuide.hasNodeEvent(1, 0));
}
