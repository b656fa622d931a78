#include "../../../../tessel/tests/support/TableTestSupport.h"
#include "client/battle/BattleSceneCfg.h"

#include <gtest/gtest.h>

namespace
{
using Ints = std::vector<std::int32_t>;

Ints ints(const BattleSceneIntGroup& g)
{
    Ints out{g.head};
    out.insert(out.end(), g.values.begin(), g.values.end());
    return out;
}

// A data row of 64 cells, the given ones set.
std::string row(std::initializer_list<std::pair<int, const char*>> cells)
{
    std::vector<std::string> c(64);
    c[14] = "0#0";
    for (const auto& cell : cells)
        c[cell.first] = cell.second;
    std::string line;
    for (std::size_t i = 0; i < c.size(); ++i)
        line += (i ? "," : "") + c[i];
    return line + "\n";
}

std::string header()
{
    std::string names, types;
    for (int i = 0; i < 64; ++i)
    {
        names += (i ? ",c" : "c") + std::to_string(i);
        types += i ? ",string" : "int";
    }
    return names + "\n" + types + "\n";
}
} // namespace

TEST(BattleSceneCells, IntListsAndIdLists)
{
    const std::pair<const char*, Ints> intCases[] = {{"1#2#", {1, 2}}, {"1##2", {1, 0, 2}}, {"", {}}, {"x#-3", {0, -3}}};
    for (const auto& c : intCases)
    {
        Ints out{9};
        EXPECT_TRUE(BattleSceneCfg::paraseIntList(c.first, out));
        Ints expected{9};
        expected.insert(expected.end(), c.second.begin(), c.second.end());
        EXPECT_EQ(out, expected) << c.first;
    }

    BattleSceneIntGroup group;
    EXPECT_TRUE(BattleSceneCfg::paraseIdAndList("7;1#2", group));
    EXPECT_EQ(ints(group), (Ints{7, 1, 2}));
    for (const char* bad : {"7", "7;1;2", ""})
    {
        BattleSceneIntGroup kept{4, {5}};
        EXPECT_FALSE(BattleSceneCfg::paraseIdAndList(bad, kept)) << bad;
        EXPECT_EQ(ints(kept), (Ints{4, 5})) << bad;
    }

    std::vector<BattleSceneIntGroup> lists;
    EXPECT_TRUE(BattleSceneCfg::paraseIdLists("3#10#11;;4", lists));
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(ints(lists[0]), (Ints{3, 10, 11}));
    EXPECT_EQ(ints(lists[1]), (Ints{4}));
}

TEST(BattleSceneCells, ResultList)
{
    std::vector<BattleSceneCondition> out;
    EXPECT_TRUE(BattleSceneCfg::paraseResultList("击杀#1001#1002;逃跑;捕捉#2001;投降#5", out));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, 0);
    EXPECT_EQ(out[0].values, (Ints{1001, 1002}));
    EXPECT_EQ(out[1].kind, 1);
    EXPECT_EQ(out[1].values, (Ints{2001}));
    EXPECT_EQ(out[2].kind, -1) << "an unknown word has no kind";
}

TEST(BattleSceneCells, NpcLists)
{
    struct Case
    {
        const char* cell;
        bool ok;
        std::vector<Ints> slots;
        const char* line;
    };
    const Case cases[] = {
        {"(1203?#501)(2001#502)", true, {{12030, 12039, 501}, {2001, 2001, 502}}, nullptr},
        {"(1#501)(2#601)", false, {}, "npc配置错误,阵法ID不一致[(1#501)(2#601)]"},
        {"(1#501)(2#501)", false, {}, "npc配置错误，位置重叠[(1#501)(2#501)]"},
        {"(1#512)", false, {}, "npc配置错误[(1#512)]"},
        {"(1#501)(#502)", false, {{1, 1, 501}}, "npc配置错误[(1#501)(#502)]"},
        {"(1#501)(2)", false, {{1, 1, 501}}, "npc配置错误[(1#501)(2)]"},
        {"", true, {}, nullptr},
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        std::vector<BattleSceneNpcSlot> out;
        EXPECT_EQ(BattleSceneCfg::paraseNPCList(c.cell, out), c.ok) << c.cell;
        std::vector<Ints> got;
        for (const BattleSceneNpcSlot& s : out)
            got.push_back({s.lowNpcId, s.highNpcId, s.position});
        EXPECT_EQ(got, c.slots) << c.cell;
        EXPECT_EQ(log.total(), c.line ? 1 : 0) << c.cell;
        if (c.line)
            EXPECT_EQ(log.count(std::string("BattleSceneCfg::paraseNPCList ") + c.line), 1) << c.cell;
    }
}

TEST(BattleSceneCfgTable, RowsAndCells)
{
    TempDir dir;
    LogCapture log;
    std::string text = header();
    text += row({{0, "7001"}, {2, "old"}});
    text += row({{0, "7001"}, {2, "battle7001"}, {5, "a#b;c;d#e"}, {8, "(1203?#501)(2001#502)"}, {10, "击杀#1"},
                 {12, "3#4"}, {14, "30#20"}, {16, "1#2;5"}, {18, "增加经验加成#500;不存在#1;位置"}, {21, "2"},
                 {23, "2"}, {24, "5&7#1;8%6"}, {26, "9;1#2"}, {27, "9"}, {31, "1#2;3"}, {63, "77"}});
    text += row({{0, "7002"}, {14, "50"}});
    BattleSceneCfg table;
    ASSERT_TRUE(table.create(writeFile(dir.path / "BattleScene.csv", text).c_str()));

    const BattleSceneInfo* s = table.find(7001);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sceneFile.str(), "battle7001") << "a repeated id keeps the later row";
    EXPECT_TRUE(s->textsA.empty());
    ASSERT_EQ(s->textsB.size(), 2u);
    EXPECT_EQ(s->textsB[1].str(), "e");
    EXPECT_EQ(s->npcSlots.size(), 2u);
    EXPECT_EQ(s->pair12[1], 4);
    EXPECT_EQ(s->sneakAttackChance, 30);
    EXPECT_EQ(s->sneakAttackedChance, 20);
    ASSERT_EQ(s->randomEvents.size(), 1u);
    EXPECT_EQ(s->randomEvents[0], std::make_pair(1, 2));
    ASSERT_EQ(s->effects18.size(), 2u) << "refused definitions are dropped";
    EXPECT_EQ(s->effects18[0].type, 278);
    EXPECT_EQ(s->effects18[1].type, 100);
    EXPECT_TRUE(s->flag21);
    EXPECT_FALSE(s->flag23);
    ASSERT_EQ(s->friendlyNpcs.count(5), 1u);
    ASSERT_EQ(s->friendlyNpcs.at(5).size(), 1u);
    EXPECT_EQ(s->friendlyNpcs.at(5)[0].npcId, 7);
    EXPECT_EQ(s->friendlyNpcs.at(5)[0].prop, 1);
    EXPECT_EQ(ints(s->groups26[0]), (Ints{9, 1, 2}));
    EXPECT_EQ(ints(s->groups26[1]), (Ints{0})) << "a group that does not split has head 0";
    ASSERT_EQ(s->groupLists31[0].size(), 2u);
    EXPECT_EQ(s->ints46[17], 77);
    EXPECT_EQ(log.count("随机事件[1#2;5]"), 1);
    EXPECT_EQ(log.count("战斗环境配置友方NPC错误格式"), 2) << "the entry 8 and the group 6";

    // A bad sneak-attack cell keeps its row with both chances 0, and says so.
    const BattleSceneInfo* kept = table.find(7002);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->sneakAttackChance, 0);
    EXPECT_EQ(kept->sneakAttackedChance, 0);
    EXPECT_EQ(log.count("BattleSceneCfg::paraseField n配置错误,偷袭和被偷袭概率[50]"), 1);
    EXPECT_EQ(table.find(1), nullptr);
}

TEST(BattleSceneCfgTable, MissingFileAndNullPath)
{
    TempDir dir;
    LogCapture log;
    BattleSceneCfg table;
    EXPECT_FALSE(table.create(nullptr));
    EXPECT_EQ(log.count("BattleSceneCfg::create fileName NULL"), 1);
    const std::string path = (dir.path / "none.csv").string();
    EXPECT_FALSE(table.create(path.c_str()));
    EXPECT_EQ(log.count("BattleSceneCfg::create [" + path + "]文件打开失败"), 1);
}
