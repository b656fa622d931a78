// The creature tables on small folders of their own.
#include "CreatureFolder.h"
#include "client/tables/BiologyTableCfg.h"
#include "client/tables/MonsterAIMapCfg.h"

namespace
{
class BiologyTable : public CreatureFolder
{
protected:
    BiologyTable()
    {
        table.setRoot(root());
        table.setMapCfg([this] { return &maps; });
        table.setEntityPropertyCfg(&properties);
    }
    BiologyTableCfg table;
    FakeMapCfg maps;
    FakeProperties properties;
};

const char* const kPointHeader = "创建点ID,创建组ID,创建概率,模板ID,坐标,创建事件ID\n"
                                 "int,int,int,int,string,int\n";
} // namespace

TEST_F(BiologyTable, MonsterCellsAndTheirReports)
{
    putMonsters({
        {{0, "1001"}, {2, "灰狼"}, {15, "100#50"}, {34, "10#20"}, {33, "5#1;6"}, {56, "7#1#2;8"}, {9, "2"},
         {5, "2001#1.5;2002"}, {44, "7"}},
        // Nothing of the record before carries over.
        {{0, "1002"}, {15, "50#100"}, {34, "10"}, {9, "3"}},
        {{0, "1003"}, {15, "50"}},
        {{0, "1001"}, {2, "重复的狼"}},
    });
    table.loadMonsters(report);

    const MonsterCfgRecord* wolf = table.findMonster(1001);
    ASSERT_NE(nullptr, wolf);
    EXPECT_STREQ("灰狼", wolf->text2.c_str()) << "a repeated id keeps the first record";
    ASSERT_EQ(1u, wolf->moneyRange.size());
    EXPECT_EQ(50, wolf->moneyRange[0].upper);
    EXPECT_EQ(100, wolf->moneyRange[0].lower);
    EXPECT_EQ(10, wolf->armourBreakFirst);
    EXPECT_EQ(20, wolf->armourBreakSecond);
    const std::pair<int, int> weights[] = {{5, 100}, {6, 100}, {0, 100}, {0, 100}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(weights[i].first, wolf->weights33[i].value) << i;
        EXPECT_EQ(weights[i].second, wolf->weights33[i].weight) << i;
    }
    ASSERT_EQ(1u, wolf->groups56.size());
    EXPECT_EQ(7, wolf->groups56[0].first);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), wolf->groups56[0].rest);
    ASSERT_EQ(1u, wolf->models.size());
    EXPECT_EQ(2001, wolf->models[0].modelId);
    EXPECT_FLOAT_EQ(1.5f, wolf->models[0].value);
    EXPECT_EQ(2, wolf->kind9);
    EXPECT_EQ(1, wolf->flag44);
    EXPECT_EQ(10000, wolf->fixed196);
    EXPECT_EQ(0, wolf->removeAfterDeath) << "no column fills it";

    const MonsterCfgRecord* boar = table.findMonster(1002);
    ASSERT_NE(nullptr, boar);
    ASSERT_EQ(1u, boar->moneyRange.size());
    EXPECT_EQ(100, boar->moneyRange[0].upper);
    EXPECT_EQ(50, boar->moneyRange[0].lower);
    EXPECT_EQ(0, boar->armourBreakFirst) << "a fresh record keeps zeros";
    EXPECT_EQ(0, boar->armourBreakSecond);
    EXPECT_EQ(0, boar->kind9);
    EXPECT_EQ(1, log.count("10 破防伤害，是一个范围值，上下限。"));
    EXPECT_TRUE(table.findMonster(1003)->moneyRange.empty());

    EXPECT_EQ(1, reportCount("error:[Monster.csv][ID=1001]携带金钱:下限>上限\n"));
    EXPECT_EQ(1, reportCount("携带金钱")) << "50#100 is in order";
    EXPECT_EQ(1, reportCount("error:[GameConfig/csv/Biology/Monster.dbc][ID=1001]已经重复了!\n"));
}

TEST_F(BiologyTable, HealthChecksAndEffectsGoOnlyToAReport)
{
    FakeEffects effects;
    table.setEffectCfgParse(&effects);
    putMonsters({{{0, "5"}, {21, "10"}, {22, "20"}, {23, "30"}, {24, "1"}, {25, "2"}, {26, "9"}, {27, "3"},
                  {20, "a;bad"}}});
    table.loadMonsters(report);
    const char* const lines[] = {
        "error:[Monster.csv][ID=5]HP上限 < 当前HP \n", "error:[Monster.csv][ID=5]最低HP > 当前HP \n",
        "error:[Monster.csv][ID=5]最低HP > HP上限 \n", "error:[Monster.csv][ID=5]SP上限 < 当前SP \n",
        "error:[Monster.csv][5]伤害上限 < 伤害下限 \n",
        "error:[GameConfig/csv/Biology/Monster.dbc][ID=5][错误效果=a;bad]\n"};
    for (const char* line : lines)
        EXPECT_EQ(1, reportCount(line)) << line;
    ASSERT_EQ(1u, table.findMonster(5)->effects.size());
    EXPECT_EQ(10, table.findMonster(5)->hpMax) << "stored all the same";

    // Without a report nothing of it is written or logged.
    BiologyTableCfg quiet;
    quiet.setRoot(root());
    log.clear();
    quiet.loadMonsters(nullptr);
    EXPECT_EQ(0, log.count("HP")) << "the checks go to the report only";
    EXPECT_NE(nullptr, quiet.findMonster(5));
}

TEST_F(BiologyTable, CreationPointsEventsAndGroups)
{
    maps.add(7, "wood");
    put("GameConfig/csv/Biology/wood/CreateBiology.csv",
        std::string(kPointHeader) + "1,5,30,11,120 0 340,7\n"
                                    "2,5,30,12,120 340,7\n"
                                    "3,5,30,13,1 2 3,0\n"
                                    "4,6,50,14,0 0 0,7\n"
                                    "5,6,50,15,0 0 0,0\n"
                                    "6,0,10,16,0 0 0,0\n");
    table.loadCreatePoints(report);

    const CreatePointRecord* first = table.findCreatePoint(7, 1);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(120, first->x);
    EXPECT_EQ(340, first->y);
    EXPECT_EQ(7, first->mapId);
    EXPECT_EQ(0, table.findCreatePoint(7, 2)->x) << "two pieces leave the row's own zeros";

    const CreateEventGroup* event = table.findCreateEvent(7, 7);
    ASSERT_NE(nullptr, event);
    EXPECT_EQ(5, event->groupId);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 4}), event->pointIds);
    EXPECT_EQ(14, event->templateId) << "the last row's template";
    EXPECT_EQ(1, reportCount("error:地图ID = 7: 创建事件ID=7错误对应上创建组ID=6\n"));
    EXPECT_EQ(1, log.count("创建事件ID=7错误对应上创建组ID=6"));

    EXPECT_EQ(3, reportCount("error:地图ID = 7 :生物创建组ID=5，出错误，概率之和不等于100%，此时等于=90\n"));
    EXPECT_EQ(3, reportCount("概率之和不等于100%")) << "group 6 adds up and group 0 takes no part";
    EXPECT_EQ(3, log.count("概率之和不等于100%，此时等于=90"));

    const CreateGroup group = table.getCreateGroup(7, 6);
    EXPECT_EQ(7, group.mapId);
    EXPECT_EQ(2u, group.members.size());
    const CreateGroup none = table.getCreateGroup(8, 5);
    EXPECT_TRUE(none.members.empty());
    EXPECT_EQ(0, none.mapId);
    EXPECT_EQ(nullptr, table.findCreateEvent(8, 7));
    EXPECT_EQ(16, table.findCreatePointByTemplate(7, 16)->templateId);
}

TEST_F(BiologyTable, AllFourEventTablesAndMixedCaseHeaders)
{
    maps.add(3, "vale");
    put("GameConfig/csv/Biology/vale/CreateBiology.csv",
        "创建点id,创建组ID,创建概率,模板ID,创建事件ID,删除事件ID,开始刷新事件ID,停止刷新事件ID\n"
        "int,int,int,int,int,int,int,int\n"
        "9,0,0,4,1,2,3,4\n");
    table.create(report);
    EXPECT_NE(nullptr, table.findCreatePoint(3, 9)) << "the letters of a header in another case";
    EXPECT_NE(nullptr, table.findCreateEvent(3, 1));
    EXPECT_NE(nullptr, table.findDeleteEvent(3, 2));
    EXPECT_NE(nullptr, table.findStartRefreshEvent(3, 3));
    EXPECT_NE(nullptr, table.findStopRefreshEvent(3, 4));
    EXPECT_EQ(table.getStartRefreshEventTables(), table.getStartRefreshEventTables2());
    EXPECT_EQ(nullptr, table.findSpareEntry(3, 9));
    EXPECT_TRUE(table.getSpareTables()->entries.empty());
    // The vale has no templates or paths: each missing file is named with its full path.
    EXPECT_EQ(1, reportCount("error:[GameConfig/csv/Biology/vale/Template.csv]打开失败!\n"));
    EXPECT_EQ(1, reportCount("error:[GameConfig/csv/Biology/vale/path.csv]打开失败!\n"));
    EXPECT_EQ(1, log.count("GameConfig/csv/Biology/vale/Template.csv 打开失败"));
}

TEST_F(BiologyTable, TemplatesAndPaths)
{
    maps.add(2, "hill");
    put("GameConfig/csv/Biology/hill/Template.csv", "模板ID,生物ID,刷新时间1\nint,string,int\n"
                                                     "1,3001#60;3002#40,5\n"
                                                     "2,3001;3002,6\n"
                                                     "3,,7\n");
    put("GameConfig/csv/Biology/hill/path.csv", "a,b,c,d,n,p\nint,int,int,string,int,string\n"
                                                 "4,1,2,x,3,\n"
                                                 ",,,,,10 0 20\n"
                                                 ",,,,,30 0 40\n"
                                                 ",,,,,50 60\n"
                                                 "5,0,0,y,0,\n"
                                                 "6,0,0,z,2,\n"
                                                 ",,,,,70000 0 1\n"
                                                 ",,,,,-5 0 -7\n");
    table.loadTemplates(report);
    table.loadPaths(report);

    const BiologyTemplateRecord* weighted = table.findTemplate(2, 1);
    ASSERT_EQ(2u, weighted->biologies.size());
    EXPECT_EQ(60, weighted->biologies[0].weight);
    EXPECT_EQ(3002, weighted->biologies[1].biologyId);
    const BiologyTemplateRecord* plain = table.findTemplate(2, 2);
    ASSERT_EQ(2u, plain->biologies.size());
    EXPECT_EQ(100, plain->biologies[0].weight);
    EXPECT_EQ(100, plain->biologies[1].weight);
    EXPECT_TRUE(table.findTemplate(2, 3)->biologies.empty());
    EXPECT_NE(nullptr, table.findTemplateWithBiology(2, 3002));
    EXPECT_EQ(nullptr, table.findTemplateWithBiology(2, 9));

    const MovePathRecord* three = table.findPath(2, 4);
    ASSERT_NE(nullptr, three);
    EXPECT_EQ(1, three->pathValue1);
    EXPECT_EQ(2, three->pathValue2);
    ASSERT_EQ(2u, three->points.size()) << "the two-piece row counts but adds nothing";
    EXPECT_EQ(30, MovePathRecord::pointX(three->points[1]));
    EXPECT_EQ(40, MovePathRecord::pointY(three->points[1]));
    EXPECT_TRUE(table.findPath(2, 5)->points.empty()) << "the next header follows at once";
    const MovePathRecord* far = table.findPath(2, 6);
    ASSERT_NE(nullptr, far);
    ASSERT_EQ(1u, far->points.size()) << "70000 does not fit 16 bits";
    EXPECT_EQ(-5, MovePathRecord::pointX(far->points[0]));
    EXPECT_EQ(-7, MovePathRecord::pointY(far->points[0]));
    EXPECT_EQ(1, log.count("70000"));
}

TEST_F(BiologyTable, MapFoldersThatCannotStandInAPathAreRefused)
{
    const char* const bad[] = {"", "/etc", "..", "a/b", "a\\b", "C:x"};
    int id = 1;
    for (const char* folder : bad)
        maps.add(id++, folder);
    maps.add(id, "good");
    put("GameConfig/csv/Biology/good/Template.csv", "模板ID,生物ID\nint,string\n1,5\n");
    table.loadTemplates(report);
    EXPECT_NE(nullptr, table.findTemplate(id, 1));
    EXPECT_EQ(1u, table.getTemplateTables()->entries.size());
    EXPECT_EQ(6, log.count("不能用作路径"));
    EXPECT_EQ(0, reportCount("打开失败")) << "no path was built from them";
}

TEST_F(BiologyTable, AIRulesActionsAndChances)
{
    put("GameConfig/csv/AI/AI.csv",
        "AIID,执行内容2概率,执行内容1,执行内容1概率,执行内容2,自身实体属性判断,合击判断,敌友关系,回合数条件,"
        "敌方目标数量,攻击前排概率\n"
        "int,int,string,int,string,string,int,int,string,string,int\n"
        "1,6000,释放技能#1001;对话#你好;替换生物#2002;跳舞#1,3000,释放技能#7,等级#万分比#1#2,3,5,3#5,3,10\n"
        "2,,,,,无名#定值#1#2,,1,,,\n"
        "1,,,,,,,,,,\n"
        "3,,释放技能#1,0,释放技能#2,,,,,,\n");
    put("GameConfig/csv/AI/AISpeek.csv", "id,a,b,c,d\nint,string,string,string,string\n7,x,y,z,w\n7,p,q\n");
    table.loadAI(report);
    table.loadSpeeches(report);

    const MonsterAIRecord* ai = table.findAI(1);
    ASSERT_NE(nullptr, ai);
    const std::vector<AIAction>& first = ai->actionGroups.at(0);
    ASSERT_EQ(3u, first.size()) << "the unknown word adds nothing";
    EXPECT_EQ(0, first[0].kind);
    EXPECT_EQ(1001, first[0].value);
    EXPECT_EQ(1, first[1].kind);
    EXPECT_STREQ("你好", first[1].text.c_str());
    EXPECT_EQ(2, first[2].kind);
    EXPECT_EQ(2002, first[2].value);
    for (const AIAction& a : first)
        EXPECT_EQ(3000, a.chance);
    EXPECT_EQ(6000, ai->actionGroups.at(1)[0].chance) << "a chance column before its actions still applies";
    EXPECT_EQ(1, ai->actionGroups.at(1)[0].groupIndex);
    EXPECT_EQ(18, ai->selfPropertyCheck.propertyKey) << "the property table's key, also with a report";
    EXPECT_EQ(1, ai->selfPropertyCheck.mode);
    EXPECT_EQ(0, ai->jointAttack);
    EXPECT_EQ(0, ai->relation);
    EXPECT_EQ((std::vector<std::int32_t>{3, 5}), ai->roundRange);
    EXPECT_TRUE(ai->enemyCountRange.empty());
    EXPECT_EQ(-1, table.findAI(2)->selfPropertyCheck.propertyKey);
    EXPECT_EQ(2, table.findAI(2)->selfPropertyCheck.mode);

    EXPECT_EQ(1, reportCount("error:[GameConfig/csv/AI/AI.csv][ID=1]概率总和不等于10000.此时等于=9000\n"));
    EXPECT_EQ(1, reportCount("error:[GameConfig/csv/AI/AI.csv][ID=1]已经重复了!\n"));
    EXPECT_EQ(1, reportCount("概率总和")) << "chances of 0 report nothing";
    EXPECT_EQ(0, reportCount("攻击前排概率")) << "relation 5 is stored as an enemy";
    EXPECT_STREQ("p", table.findSpeech(7)->texts[0].c_str());
    EXPECT_STREQ("", table.findSpeech(7)->texts[2].c_str()) << "the later row replaces the texts";
}

TEST_F(BiologyTable, MissingFilesAreReportedAndCreateStillSucceeds)
{
    maps.add(1, "none");
    EXPECT_TRUE(table.create(report));
    const char* const lines[] = {"error:[Monster.csv]打开失败:GameConfig/csv/Biology/Monster.dbc\n",
                                 "error:[GameConfig/csv/AI/AI.csv]打开失败!\n",
                                 "error:[GameConfig/csv/AI/AISpeek.csv]打开失败!\n",
                                 "error:[GameConfig/csv/Biology/MonsterMutual.csv]打开失败!\n",
                                 "error:[GameConfig/csv/Biology/none/CreateBiology.csv]打开失败!\n"};
    for (const char* line : lines)
        EXPECT_EQ(1, reportCount(line)) << line;
    EXPECT_EQ(1, log.count("GameConfig/csv/Biology/Monster.dbc 打开失败!"));
    EXPECT_TRUE(table.getMonsterMap()->empty());
}

TEST_F(BiologyTable, InteractionEntries)
{
    FakeEffects effects;
    table.setEffectCfgParse(&effects);
    const std::string header = "id,a,b,c,f4,f5,e1,e2,e3,e4,e5,e6,e7\n"
                               "int,string,string,string,int,int,string,string,string,string,string,string,string\n";
    put("GameConfig/csv/Biology/MonsterMutual.csv",
        header + "12,老人,,,3,0,对话图标#交谈{等级#10}{打开交互界面#3},{职业#剑士#1;职业#法师#1;物品#100#2#3},"
                 "x{等级#10;}{},x{;等级#10}{},对话图标#交谈{}{打开交互界面#3},商店图标#买卖,{}{bad;完成任务#9}\n");
    table.loadMutuals(report);
    const MonsterMutualRecord* m = table.findMutual(12);
    ASSERT_NE(nullptr, m);
    EXPECT_TRUE(m->flag4);
    EXPECT_FALSE(m->flag5);

    const MutualEntry& talk = m->entries[0];
    EXPECT_STREQ("RadorAviz_01.jiaohu_tubiao_duihua", talk.icon.c_str());
    EXPECT_STREQ("交谈", talk.title.c_str());
    ASSERT_EQ(1u, talk.conditions.size());
    EXPECT_EQ(4, talk.conditions[0].kind);
    EXPECT_EQ(10, talk.conditions[0].argB);
    ASSERT_EQ(1u, talk.actions.size());
    EXPECT_EQ(3, talk.actions[0].kind);
    EXPECT_STREQ("3", talk.actions[0].argument.c_str());
    EXPECT_STREQ("打开交互界面#3", talk.actions[0].text.c_str());
    EXPECT_EQ(1u, talk.effects.size()) << "the action also goes to the effect parser";

    struct Cond
    {
        int kind, a, b, c;
    };
    const std::vector<std::pair<int, std::vector<Cond>>> conditions = {
        {1, {{5, 1, 1, 0}, {5, 1, 0, 0}, {0, 3, 2, 100}}},
        {2, {{4, 0, 10, 0}}},
        {3, {{100, 0, 0, 0}, {4, 0, 10, 0}}},
    };
    for (const auto& c : conditions)
    {
        const auto& got = m->entries[c.first].conditions;
        ASSERT_EQ(c.second.size(), got.size()) << c.first;
        for (std::size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_EQ(c.second[i].kind, got[i].kind) << c.first << "/" << i;
            EXPECT_EQ(c.second[i].a, got[i].argA) << c.first << "/" << i;
            EXPECT_EQ(c.second[i].b, got[i].argB) << c.first << "/" << i;
            EXPECT_EQ(c.second[i].c, got[i].argC) << c.first << "/" << i;
        }
    }
    EXPECT_EQ(1, reportCount("error:[GameConfig/csv/Biology/MonsterMutual.csv][ID=12][职业填写错误]\n"));
    EXPECT_EQ(1, log.count("[ID=12][职业填写错误]"));

    const MutualEntry& emptyBraces = m->entries[4];
    EXPECT_TRUE(emptyBraces.conditions.empty());
    ASSERT_EQ(1u, emptyBraces.actions.size()) << "empty condition braces keep the actions";
    EXPECT_EQ(3, emptyBraces.actions[0].kind);

    const MutualEntry& bare = m->entries[5];
    EXPECT_STREQ("RadorAviz_01.jiaohu_tubiao_shangdian", bare.icon.c_str());
    EXPECT_TRUE(bare.conditions.empty());
    EXPECT_TRUE(bare.actions.empty());

    const MutualEntry& refused = m->entries[6];
    ASSERT_EQ(2u, refused.actions.size());
    EXPECT_EQ(2, refused.actions[1].kind);
    EXPECT_EQ(1u, refused.effects.size());
    EXPECT_EQ(1, reportCount("[ID=12][错误效果=bad]\n"));
    for (int i = 7; i < MonsterMutualRecord::kEntries; ++i)
        EXPECT_TRUE(m->entries[i].icon.empty() && m->entries[i].actions.empty()) << i;

    // A later row of an id replaces the earlier.
    put("GameConfig/csv/Biology/MonsterMutual.csv", header + "12,先来的\n13,\n12,后来的\n");
    BiologyTableCfg again;
    again.setRoot(root());
    again.loadMutuals(report);
    EXPECT_STREQ("后来的", again.findMutual(12)->text1.c_str());
    EXPECT_EQ(1, reportCount("error:[GameConfig/csv/Biology/MonsterMutual.csv][ID=12]已经重复了!\n"));
}

TEST(MonsterAIMap, AnswersNothingAndNamesItselfWhenTheFileIsMissing)
{
    LogCapture log;
    MonsterAIMapCfg table;
    EXPECT_EQ(nullptr, table.find(1));
    EXPECT_FALSE(table.createFrom("/nonexistent/AiSkillGroup.csv"));
    EXPECT_EQ(1, log.count("MonsterAIMapCfg::create /nonexistent/AiSkillGroup.csv 文件打开失败"));
    EXPECT_EQ(nullptr, table.find(1));
}
