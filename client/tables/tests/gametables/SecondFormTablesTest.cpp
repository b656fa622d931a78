#include "TableFixture.h"
#include "client/tables/BattleDeathPunishCfg.h"
#include "client/tables/GoblinCfg.h"
#include "client/tables/JijiRulvLingCfg.h"
#include "client/tables/MonsterJoinAttack.h"
#include "client/tables/MonsterRefreshOneCfg.h"
#include "client/tables/PVPHuoDongCfg.h"
#include "client/tables/QTECfg.h"
#include "client/tables/ReliveCfg.h"
#include "client/tables/Type1MonsterCfg.h"
#include "client/tables/UnionQiangDaoCfg.h"
#include "client/tables/YaoWanRefreshCfg.h"

using GroupFive = TableFixture;

TEST_F(GroupFive, PvpSettingsAndAwards)
{
    std::string awards = file("Awards.csv", "lo,hi,a\nint,int,int\n1,10,100\n5,20,200\n30,40,300\n");
    std::string settings = file("Pvp.csv", "a,b,c,d,e,f,g,h\nstring,string,string,string,string,string,int,string\n"
                                           "1#2#3;4#5#6;7#8,1#2##3#,4:5,1:2:3,6:7,1#2#3#4,9,1:2#3#4:5:6#7:8\n"
                                           "9#9#9\n");
    PVPHuoDongCfg pvp;
    ASSERT_TRUE(pvp.loadFrom(settings.c_str(), awards.c_str()));
    const PvpActivityConfig& c = pvp.getConfig();
    EXPECT_EQ(2u, c.entries.size()) << "a two-piece entry is skipped; row 1 is ignored";
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 0, 3}), c.numbers);
    EXPECT_EQ(4, c.pair1.first);
    EXPECT_EQ(0, c.pair2.first) << "three pieces leave the pair";
    EXPECT_EQ(7, c.pair3.second);
    EXPECT_EQ(4, c.quad[3]);
    EXPECT_EQ(9, c.single);
    EXPECT_EQ(2u, c.pairs.size());
    EXPECT_EQ(100, pvp.findAward(5)->columns[2]) << "overlapping ranges: the earlier row";
    EXPECT_EQ(100, pvp.findAward(10)->columns[2]);
    EXPECT_EQ(200, pvp.findAward(20)->columns[2]);
    EXPECT_EQ(nullptr, pvp.findAward(25));

    PVPHuoDongCfg noAwards;
    EXPECT_TRUE(noAwards.loadFrom(settings.c_str(), missing().c_str())) << "the awards are optional";
    EXPECT_EQ(nullptr, noAwards.findAward(5));
    EXPECT_EQ(1, log.count("XiuLianCfg::create [" + missing() + "]文件打开失败"));
    PVPHuoDongCfg none;
    EXPECT_FALSE(none.loadFrom(missing().c_str(), awards.c_str()));
    EXPECT_EQ(nullptr, none.findAward(5)) << "the awards are not read";
}

TEST_F(GroupFive, SmallBattleTables)
{
    QTECfg qte;
    EXPECT_EQ(5, qte.getValue(1));
    ASSERT_TRUE(qte.create(file("Nuqi.csv", "k,v\nint,int\n1,10\n2,0\n1,11\n").c_str()));
    EXPECT_EQ(11, qte.getValue(1));
    EXPECT_EQ(0, qte.getValue(2));
    EXPECT_EQ(5, qte.getValue(3));
    EXPECT_FALSE(qte.create(missing().c_str()));
    EXPECT_EQ(1, log.count("QTECfg::create [" + missing() + "]文件打开失败"));

    BattleDeathPunishCfg punish;
    ASSERT_TRUE(punish.loadFrom(file("Punish.csv", "k,a,b\nint,int,int\n3,1,2\n3,4,5\n").c_str()));
    EXPECT_EQ(4, punish.getPunish(3).first);
    EXPECT_EQ(5, punish.getPunish(3).second);
    EXPECT_EQ(0, punish.getPunish(4).first + punish.getPunish(4).second);
    EXPECT_FALSE(punish.loadFrom(missing().c_str()));
    EXPECT_EQ(1, log.count("BattleDeathPunishCfg::load [" + missing() + "]文件打开失败"));

    MonsterJoinAttack join;
    ASSERT_TRUE(join.create(file("Join.csv", "k,v\nint,int\n7,1\n7,2\n").c_str()));
    EXPECT_EQ(7, join.findEntry(7)->key);
    EXPECT_EQ(2, join.findEntry(7)->value);
    EXPECT_EQ(nullptr, join.findEntry(8));
    EXPECT_FALSE(join.create(nullptr));
    EXPECT_EQ(1, log.count("MonsterJoinAttack::create fileName NULL"));

    ReliveCfg relive;
    EXPECT_EQ(nullptr, relive.findRelive(5));
    ASSERT_TRUE(relive.create(file("Relive.csv", "id,a,b\nint,int,int\n5,1,2\n5,3,4\n").c_str()));
    const ReliveRecord* r = relive.findRelive(5);
    EXPECT_EQ(5, r->reliveId);
    EXPECT_EQ(3, r->value1);
    EXPECT_EQ(4, r->value2);
}

TEST_F(GroupFive, ActivityBattleRanges)
{
    std::string battle = file("Battle.csv", "r,v\nstring,string\n1#10,101#102#103\n11#20,\n1#20,5\nbad,6\n");
    std::string rewards = file("Reward.csv", "id,p1,p2,p3,p4,v5,v6,q1,q2,q3,q4\n"
                                             "int,string,string,string,string,int,int,string,string,string,string\n"
                                             "1,1#2,3#4,5#6,7#8,9,10,1#1,2#2,3#3,4#4\n"
                                             "2,1#2,3#4,5,7#8\n");
    JijiRulvLingCfg jiji;
    ASSERT_TRUE(jiji.createFrom(battle.c_str(), rewards.c_str()));
    ASSERT_NE(nullptr, jiji.findBattleRange(10));
    EXPECT_EQ(3u, jiji.findBattleRange(10)->values.size());
    EXPECT_EQ(11, jiji.findBattleRange(11)->minValue);
    EXPECT_TRUE(jiji.findBattleRange(11)->values.empty());
    EXPECT_EQ(1, jiji.findBattleRange(7)->minValue) << "overlapping ranges: the first";
    EXPECT_EQ(nullptr, jiji.findBattleRange(21));
    EXPECT_EQ(0, jiji.findBattleRange(0)->minValue) << "a bad bound cell gives 0#0, not the row before's";
    EXPECT_EQ(6, jiji.findBattleRange(0)->values[0]);
    EXPECT_EQ(6, jiji.findReward(1)->firstPairs[2].second);
    EXPECT_EQ(0, jiji.findReward(2)->firstPairs[2].first) << "a one-piece pair cell gives 0, not the row before's";
    EXPECT_EQ(nullptr, jiji.findReward(3));

    JijiRulvLingCfg noRewards;
    EXPECT_FALSE(noRewards.createFrom(battle.c_str(), missing().c_str()));
    EXPECT_NE(nullptr, noRewards.findBattleRange(5)) << "the ranges stay";
    EXPECT_EQ(1, log.count("JijiRulvLingCfg::create 文件打开失败" + missing()));

    UnionQiangDaoCfg bandits;
    EXPECT_EQ(0, bandits.getRefresh()->value0);
    EXPECT_TRUE(bandits.getRefresh()->values.empty());
    ASSERT_TRUE(bandits.createFrom(battle.c_str(), file("Refresh.csv", "a,b,c,d\nint,string,string,float\n"
                                                                       "10,x,1#2,1.5\n20,y,3,2.5\n")
                                                       .c_str()));
    EXPECT_EQ(10, bandits.getRefresh()->value0);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), bandits.getRefresh()->values);
    EXPECT_EQ(1.5f, bandits.getRefresh()->factor);
    UnionQiangDaoCfg noBattle;
    EXPECT_FALSE(noBattle.createFrom(missing().c_str(), missing().c_str()));
    EXPECT_EQ(1, log.count("UnionQiangDaoCfg::create 文件打开失败" + missing()));
}

TEST_F(GroupFive, RefreshTablesHoldNothing)
{
    GoblinCfg goblin;
    MonsterRefreshOneCfg one;
    YaoWanRefreshCfg yaowan;
    Type1MonsterCfg type1;
    EXPECT_TRUE(goblin.create());
    EXPECT_TRUE(one.create());
    EXPECT_TRUE(yaowan.create());
    EXPECT_TRUE(type1.create());
    for (std::int32_t id : {0, 1, -1, 100000})
    {
        EXPECT_EQ(nullptr, goblin.findGoblinEntry(id));
        EXPECT_EQ(nullptr, goblin.findGoblinEntry2(id));
        EXPECT_EQ(nullptr, goblin.findGoblinEntry3(id));
        EXPECT_EQ(nullptr, one.findMonsterRefreshEntry(id));
        EXPECT_EQ(nullptr, one.findMonsterRefreshEntry2(id));
        EXPECT_EQ(nullptr, yaowan.findYaoWanRefreshEntry(id));
        EXPECT_EQ(nullptr, type1.findType1MonsterEntry(id));
    }
    EXPECT_TRUE(goblin.getGoblinTable().empty());
    EXPECT_TRUE(yaowan.getYaoWanRefreshTable().empty());
    EXPECT_TRUE(type1.getType1MonsterTable().empty());
    EXPECT_EQ(0, log.total()) << "nothing to log";
}
