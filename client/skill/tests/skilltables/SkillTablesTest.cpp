// The skill tables on small files of their own; Skill.dbc built with the .dbc writer.
#include "../../../../tessel/tests/support/TableTestSupport.h"
#include "client/battle/IEffectCfgParse.h"
#include "client/skill/CommonSkillCfg.h"
#include "client/skill/MenPaiSkill.h"
#include "client/skill/SkillAutoLearnCfg.h"
#include "client/skill/SkillCfg.h"
#include "client/skill/SkillPerformanceCfg.h"
#include "client/skill/SkillProficientCfg.h"
#include "client/skill/SkillUpgradeCfg.h"
#include "client/skill/WoundedStateActionCfg.h"
#include "client/skill/menPaiDes.h"
#include "dbcwriter/DbcWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
const std::set<int> kTextColumns = {1,  3,  4,  5,  9,  13, 27, 36, 44, 56, 58, 61, 62, 63, 64, 66,  71,  72,
                                    73, 74, 75, 83, 87, 88, 89, 90, 91, 95, 97, 99, 100, 101, 105, 106, 108};
const std::set<int> kFloatColumns = {39, 60, 68, 84, 86, 93, 102, 104};

using SkillRow = std::map<int, std::string>;

// A Skill.dbc of the given rows; cells not given stay null.
std::string writeSkillTable(const std::filesystem::path& path, const std::vector<SkillRow>& rows)
{
    Korv::DbcWriter dbc;
    for (int c = 0; c < 110; ++c)
        dbc.addField("c" + std::to_string(c), kTextColumns.count(c)    ? Korv::DbcWriter::String
                                               : kFloatColumns.count(c) ? Korv::DbcWriter::Float
                                                                        : Korv::DbcWriter::Int);
    for (const SkillRow& row : rows)
    {
        std::size_t r = dbc.addRecord();
        for (const auto& cell : row)
        {
            if (kTextColumns.count(cell.first))
                dbc.setString(r, cell.first, cell.second);
            else if (kFloatColumns.count(cell.first))
                dbc.setFloat(r, cell.first, std::stof(cell.second));
            else
                dbc.setInt(r, cell.first, std::stoi(cell.second));
        }
    }
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(dbc.write(path.string()));
    return path.string();
}

// A parser that takes every text as an effect of type 1.
struct AnyEffect : IEffectCfgParse
{
    bool parseEffectCfg(const char* text, EffectCfgRecord& out) override
    {
        texts.push_back(text);
        out.type = 1;
        out.text = text;
        return true;
    }
    std::vector<std::string> texts;
};

class SkillTables : public ::testing::Test
{
protected:
    std::string file(const char* name, const std::string& text) { return writeFile(dir.path / name, text); }

    TempDir dir;
    LogCapture log;
};
} // namespace

TEST_F(SkillTables, SkillRowsCellsAndSkips)
{
    std::string path = writeSkillTable(dir.path / "Skill.dbc",
                                       {
                                           {{0, "0"}, {9, "1#1"}},
                                           {{0, "11"}, {1, "斩"}, {5, "1#5"}, {9, "2#3"}, {13, "远程"}, {48, "1"},
                                            {36, "1#10;4#5;9#1"}, {56, "2#4"}, {58, "1#2;3"}, {61, "5"},
                                            {62, "7#3"}, {63, "3#7#9"}, {66, "1001;2500#1002;1#2#3;1#2#3#4"},
                                            {88, "1#2#0.5;1#2"}, {90, "1#4#5;3#1;0"}, {100, "1#2;3"},
                                            {87, "1.5#2"}, {34, "3"}, {53, "13"}},
                                           {{0, "12"}, {9, "1#1"}, {13, "其他"}, {48, "1"}, {36, "1#10;2"},
                                            {34, "3"}, {53, "12"}},
                                           {{0, "13"}, {9, "1#1"}, {13, "其他"}, {48, "0"}, {56, "1#2#3"}},
                                           {{0, "11"}, {9, "1#1"}, {1, "later"}, {34, "3"}, {53, "15"}},
                                       });
    SkillCfg skills;
    ASSERT_TRUE(skills.create(path.c_str()));
    EXPECT_EQ(2u, skills.size()) << "id 0 skipped, proficiency skill with area 12 dropped";
    EXPECT_EQ(nullptr, skills.getSkillCfgItem(0));
    EXPECT_EQ(nullptr, skills.getSkillCfgItem(12));
    EXPECT_EQ(1, log.count("skillid:[12],熟练度技能区域必须是自设定的"));
    EXPECT_STREQ("later", skills.getSkillCfgItem(11)->name.c_str()) << "the later row of an id wins";

    // Row 13: unknown display type of a passive skill: melee without a line.
    const SkillCfgRecord* passive = skills.getSkillCfgItem(13);
    ASSERT_NE(nullptr, passive);
    EXPECT_EQ(0, passive->displayType);
    EXPECT_EQ(1, log.count("技能ID：12，显示技能显示类型,使用默认值近战"));
    EXPECT_EQ(0, log.count("技能ID：13，显示技能显示类型"));
    EXPECT_EQ(1, log.count("skillid:[13],攻击次数错误:1#2#3"));
    EXPECT_EQ(1, log.count("skillid:[12],属性配置错误:1#10;2"));

    SkillCfg first;
    std::string one = writeSkillTable(dir.path / "One.dbc",
                                      {{{0, "11"}, {1, "斩"}, {5, "1#5"}, {9, "2#3"}, {13, "远程"}, {48, "1"},
                                        {36, "1#10;4#5;9#1"}, {56, "2#4"}, {58, "1#2;3"}, {61, "5"}, {62, "7#3"},
                                        {63, "3#7#9"}, {66, "1001;2500#1002;1#2#3;1#2#3#4"}, {88, "1#2#0.5;1#2"},
                                        {90, "1#4#5;3#1;0"}, {100, "1#2;3"}, {87, "1.5#2"}}});
    log.clear();
    ASSERT_TRUE(first.create(one.c_str()));
    const SkillCfgRecord* r = first.getSkillCfgItem(11);
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("1/5", r->levelText.c_str());
    EXPECT_EQ(2, r->classification);
    EXPECT_EQ(3, r->level);
    EXPECT_EQ(1, r->displayType);
    EXPECT_EQ(10, r->earthPoints);
    EXPECT_EQ(5, r->firePoints);
    EXPECT_EQ(0, r->waterPoints);
    EXPECT_EQ(2, r->attackCountMin);
    EXPECT_EQ(4, r->attackCountMax);
    ASSERT_EQ(1u, r->column58Pairs.size());
    EXPECT_EQ(2, r->column58Pairs[0].second);
    EXPECT_EQ(1, r->column58Pairs[0].first);
    EXPECT_EQ(1, log.count("skillid:[11],属性配置错误:1#2;3"));

    struct TwoInt
    {
        std::int32_t min, max;
        const char* message;
        int lines;
    } twoInts[] = {
        {r->baseDamageMin, r->baseDamageMax, "skillid:[11],基础伤害上下限配置错误", 1},
        {r->breakDamageMin, r->breakDamageMax, "skillid:[11],破防伤害上下限配置错误", 1},
        {r->healMin, r->healMax, "skillid:[11],治疗上下限配置错误", 0},
        {r->spRecoverMin, r->spRecoverMax, "skillid:[11],sp恢复上下限配置错误", 0},
    };
    EXPECT_EQ(0, twoInts[0].min + twoInts[0].max) << "\"5\"";
    EXPECT_EQ(0, twoInts[1].min + twoInts[1].max) << "\"7#3\" inverted";
    EXPECT_EQ(3, twoInts[2].min);
    EXPECT_EQ(7, twoInts[2].max);
    EXPECT_EQ(0, twoInts[3].min + twoInts[3].max) << "empty cell";
    for (const TwoInt& t : twoInts)
        EXPECT_EQ(t.lines, log.count(t.message)) << t.message;
    EXPECT_EQ(1, log.count("SkillCfg::paraseTwoIntValue :[5],"));

    ASSERT_EQ(3u, r->column66List.size()) << "four parts dropped";
    EXPECT_EQ(10000, r->column66List[0].chance);
    EXPECT_EQ(1001, r->column66List[0].value);
    EXPECT_EQ(2500, r->column66List[1].chance);
    EXPECT_EQ(1002, r->column66List[1].value);
    EXPECT_EQ(3, r->column66List[2].kind);
    ASSERT_EQ(1u, r->column88List.size());
    EXPECT_EQ(0.5f, r->column88List[0].third);
    ASSERT_EQ(2u, r->column90List.size()) << "kind 3 dropped";
    EXPECT_EQ((std::vector<std::int32_t>{4, 5}), r->column90List[0].values);
    EXPECT_TRUE(r->column90List[1].values.empty());
    EXPECT_EQ(1u, r->column100Pairs.size());
    EXPECT_EQ((std::vector<float>{1.5f, 2.0f}), r->column87List);
}

TEST_F(SkillTables, BadClassificationStopsTheLoad)
{
    struct Case
    {
        const char* cell;
        const char* message;
    } cases[] = {{"1", "技能ID：21，分类和等级配置错误"}, {nullptr, "技能ID：21，没有配置分类和等级"}};
    for (const Case& c : cases)
    {
        SkillRow bad{{0, "21"}};
        if (c.cell)
            bad[9] = c.cell;
        std::string path = writeSkillTable(dir.path / "Bad.dbc", {{{0, "20"}, {9, "1#1"}}, bad, {{0, "22"}, {9, "1#1"}}});
        SkillCfg skills;
        EXPECT_FALSE(skills.create(path.c_str()));
        EXPECT_NE(nullptr, skills.getSkillCfgItem(20)) << "rows before stay";
        EXPECT_EQ(nullptr, skills.getSkillCfgItem(22)) << "rows after are not read";
        EXPECT_EQ(1, log.count(c.message));
    }
    SkillCfg skills;
    EXPECT_FALSE(skills.create(nullptr));
    EXPECT_EQ(1, log.count("SkillCfg::create fileName NULL"));
    const std::string missing = (dir.path / "none.dbc").string();
    EXPECT_FALSE(skills.create(missing.c_str()));
    EXPECT_EQ(1, log.count("SkillCfg::create [" + missing + "]文件打开失败"));
}

TEST_F(SkillTables, EffectCellsGoThroughTheParser)
{
    std::string path = writeSkillTable(dir.path / "Effect.dbc",
                                       {{{0, "31"}, {9, "1#1"}, {71, "加血#10"}, {73, "加蓝#5"}, {97, "x"}, {106, "y"}}});
    SkillCfg without;
    ASSERT_TRUE(without.create(path.c_str()));
    EXPECT_TRUE(without.getSkillCfgItem(31)->effects.empty());
    EXPECT_EQ(1, log.count("没有效果解析器"));

    AnyEffect parser;
    SkillCfg with(&parser);
    ASSERT_TRUE(with.create(path.c_str()));
    const SkillCfgRecord* r = with.getSkillCfgItem(31);
    ASSERT_EQ(2u, r->effects.size()) << "empty cells add nothing, the next is still read";
    EXPECT_STREQ("加蓝#5", r->effects[1].text.c_str());
    EXPECT_EQ(1u, r->effects97.size());
    EXPECT_EQ(1u, r->effects105.size());
    EXPECT_EQ(4u, parser.texts.size());
    EXPECT_EQ(1, log.count("没有效果解析器")) << "one line per load without a parser";
}

TEST_F(SkillTables, UpgradeAndProficiency)
{
    SkillUpgradeCfg upgrades;
    ASSERT_TRUE(upgrades.create(file("Up.csv", "id,lv,pt,silver,req,name,row,a,b\n"
                                               "int,int,int,int,int,string,int,int,int\n"
                                               "5,2,1,100,10,二级,502\n"
                                               "5,3,2,200,20,三级,503\n"
                                               "5,3,2,300,20,三级改,504\n")
                                          .c_str()));
    ASSERT_NE(nullptr, upgrades.getSkillUpgradeCfgItem(5, 3));
    EXPECT_EQ(504, upgrades.getSkillUpgradeCfgItem(5, 3)->cfgSkillId);
    EXPECT_EQ(nullptr, upgrades.getSkillUpgradeCfgItem(5, 4));
    EXPECT_EQ(2u, upgrades.getAllItems().size());
    EXPECT_FALSE(upgrades.create(nullptr));
    EXPECT_EQ(1, log.count("SkillUpgradeCfg::create fileName NULL"));

    SkillProficientCfg proficiency;
    EXPECT_EQ(0, proficiency.getMaxId());
    ASSERT_TRUE(proficiency.create(file("Prof.csv", "id,kind,key,skill,value,text\n"
                                                    "int,int,int,int,int,string\n"
                                                    "40,7,1,1,1,x\n"
                                                    "3,2,9,301,1,a\n"
                                                    "4,2,9,302,1,b\n")
                                           .c_str()));
    EXPECT_EQ(40, proficiency.getMaxId());
    EXPECT_EQ(nullptr, proficiency.getSkillProficientCfgItem(40, 1));
    EXPECT_EQ(302, proficiency.getSkillProficientCfgItemByKey(9, 2)->skillId);
    EXPECT_EQ(301, proficiency.getSkillProficientCfgItem(3, 2)->skillId);
    EXPECT_EQ(nullptr, proficiency.getSkillProficientCfgItem(3, 0));
    EXPECT_EQ(nullptr, proficiency.getSkillProficientCfgItemByKey(9, 7));
    EXPECT_EQ(1, log.count("invalid type [0]"));
    EXPECT_EQ(1, log.count("invalid type [7]"));
}

TEST_F(SkillTables, PerformanceCells)
{
    std::string cols = "id,note,head,pre,face,move,dist,moveAct,speed,ap,a,af,hit,e1,e2,e3,back,backAct,backSpeed";
    for (int i = 19; i <= 36; ++i)
        cols += ",r" + std::to_string(i);
    cols += ",delay\nint,string,int,string,int,int,string,string,float,string,string,string,int,string,string,"
            "string,int,string,float";
    for (int i = 19; i <= 36; ++i)
        cols += ",string";
    cols += ",string\n";
    std::string path = file("Perf.csv", cols +
                                            "7,,1,p1#p2,1,1,2.5,,0,,,,2,fx_a;fx_b#screencenterpos,fx_a#SomewhereElse,"
                                            "fx_a#AttackerPos#1;fx_c#EnemyFriendCenterPos,0,,0,a#b;c#d,a#b,a;b;c\n"
                                            "8,,0,,0,0,1#2#3\n"
                                            "8,,0,,0,0,4\n");
    SkillPerformanceCfg perf;
    ASSERT_TRUE(perf.create(path.c_str()));
    const SkillPerformanceRecord* p = perf.getSkillPerformanceCfgItem(7);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ((std::vector<Tessel::String>{"p1", "p2"}), p->preActions);
    EXPECT_EQ((std::vector<float>{2.5f, 0.0f}), p->moveDistances);
    EXPECT_FALSE(p->hitOnEffect) << "only 1 is true";
    ASSERT_EQ(2u, p->attackActionPreEffect.size());
    EXPECT_EQ(AttackerPos, p->attackActionPreEffect[0].position);
    EXPECT_EQ(ScreenCenterPos, p->attackActionPreEffect[1].position);
    ASSERT_EQ(1u, p->attackActionEffect.size());
    EXPECT_EQ(AttackerPos, p->attackActionEffect[0].position);
    ASSERT_EQ(1u, p->attackActionFinEffect.size());
    EXPECT_EQ(EnemyFriendCenterPos, p->attackActionFinEffect[0].position);
    EXPECT_EQ(1, log.count("SkillPerformanceCfg::parseAttackEffectString error"));
    EXPECT_EQ((std::vector<Tessel::String>{"c", "d"}), p->playerReactions[0].secondTexts);
    EXPECT_EQ(2u, p->playerReactions[1].firstTexts.size());
    EXPECT_TRUE(p->playerReactions[1].secondTexts.empty());
    EXPECT_TRUE(p->playerReactions[2].firstTexts.empty());
    EXPECT_EQ((std::vector<float>{4.0f, 0.0f}), perf.getSkillPerformanceCfgItem(8)->moveDistances)
        << "the later row wins";
    EXPECT_EQ(nullptr, perf.getSkillPerformanceCfgItem(9));
}

TEST_F(SkillTables, SectCommonAutoLearnAndWounded)
{
    MenPaiSkill sect;
    EXPECT_FALSE(sect.create((dir.path / "none.csv").c_str()));
    EXPECT_EQ(1, log.count("CommonSkillCfg::create [" + (dir.path / "none.csv").string() + "]文件打开失败"));
    ASSERT_TRUE(sect.create(file("Sect.csv", "a,b,c,d,e,f,g,h,i,j,k,l,m,n\n"
                                             "int,int,string,string,string,int,int,int,int,int,int,string,string,string\n"
                                             "4,1,x,,,2,9,10,8,90,100,100#5,,7\n"
                                             "4,1,y,,,2,9,10,8,90,100,1#2,3#4,\n")
                                    .c_str()));
    const SectSkillRecord* s = sect.getSectSkillRecord(4, 1, 2);
    ASSERT_NE(nullptr, s);
    EXPECT_STREQ("y", s->name.c_str());
    ASSERT_EQ(2u, s->costs.size());
    EXPECT_EQ(9, s->costs[1].kind);
    EXPECT_EQ(90, s->column9);
    EXPECT_EQ(100, s->column10);
    EXPECT_EQ(nullptr, sect.getSectSkillRecord(4, 1, 3));
    EXPECT_EQ(nullptr, sect.getSectSkillRecord(4, 2, 2));

    menPaiDes des;
    ASSERT_TRUE(des.create(file("Des.csv", "a,b,c,d\nint,int,string,string\n4,0,t,first\n4,0,t,second\n").c_str()));
    EXPECT_STREQ("first", des.getSectDescription(4, 0).description.c_str());
    EXPECT_EQ(0, des.getSectDescription(4, 5).sectId);
    EXPECT_TRUE(des.getSectDescription(4, 5).description.empty());

    CommonSkillCfg common;
    ASSERT_TRUE(common.create(file("Common.csv", "a,b,c,d,e\nint,int,string,int,int\n9,1,a\n8,1,b\n9,3,c\n9,2,d\n")
                                  .c_str()));
    ASSERT_EQ(2u, common.getGroups().size());
    const CommonSkillGroup& nine = common.getGroups().front();
    EXPECT_EQ(9, nine.skillId);
    EXPECT_EQ(3, nine.maxLevel);
    ASSERT_EQ(3u, nine.records.size());
    EXPECT_STREQ("d", nine.records.back().text.c_str());

    SkillAutoLearnCfg learn;
    std::string autoPath = file("Auto.csv", "lv,c1,e1,c2,e2,c3,e3,c4,e4\n"
                                            "int,int,string,int,string,int,string,int,string\n"
                                            "10,4,2001#1;2002#1#2003#1,2,3001#1,5,2001#1#5,8,\n");
    ASSERT_TRUE(learn.create(autoPath.c_str()));
    const ISkillAutoLearnCfg::ItemList* items = learn.getItems(4, 10);
    ASSERT_NE(nullptr, items);
    ASSERT_EQ(2u, items->size());
    EXPECT_EQ(2001, (*items)[0]->skillId);
    EXPECT_EQ(0, (*items)[0]->fromSkillId);
    EXPECT_EQ(2003, (*items)[1]->skillId);
    ISkillAutoLearnCfg::ItemList follow;
    learn.getFollowUps(4, 10, 2002, 1, follow);
    ASSERT_EQ(1u, follow.size());
    EXPECT_EQ((*items)[1], follow[0]);
    learn.getFollowUps(4, 10, 2002, 2, follow);
    EXPECT_EQ(1u, follow.size());
    EXPECT_EQ(nullptr, learn.getItems(2, 10)) << "career 2 ignored";
    EXPECT_EQ(nullptr, learn.getItems(8, 10)) << "empty entries";
    EXPECT_EQ(nullptr, learn.getItems(5, 10)) << "three pieces skipped";
    EXPECT_EQ(1, log.count("SkillAutoLearnCfg::create [" + autoPath + "] level[10] career[5]，配置错误"));

    WoundedStateActionCfg wounded;
    ASSERT_TRUE(wounded.create(file("Wounded.csv", "id,act\nint,string\n3,a#b#\n4,#a\n3,c\n5\n6,a#b#\n").c_str()));
    EXPECT_EQ((std::vector<Tessel::String>{"c"}), wounded.getWoundedStateAction(3)->actions);
    EXPECT_EQ((std::vector<Tessel::String>{"", "a"}), wounded.getWoundedStateAction(4)->actions);
    EXPECT_TRUE(wounded.getWoundedStateAction(5)->actions.empty());
    EXPECT_EQ((std::vector<Tessel::String>{"a", "b"}), wounded.getWoundedStateAction(6)->actions);
    EXPECT_EQ(nullptr, wounded.getWoundedStateAction(7));
    EXPECT_FALSE(wounded.create(nullptr));
    EXPECT_EQ(1, log.count("WoundedStateActionCfg::create fileName NULL"));
}
