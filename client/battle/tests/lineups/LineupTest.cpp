#include "../../../../tessel/tests/support/TableTestSupport.h"
#include "client/battle/LineupMgr.h"
#include "client/battle/LineupSystemCfg.h"

#include <gtest/gtest.h>

namespace
{
using Ints = std::vector<std::int32_t>;

Ints fields(const LineupPosition& p)
{
    return {p.screenX, p.screenY, p.facing, p.row, p.column, p.serverDirection};
}

// A line-up row: twelve places on the two 1-based rows, x = base + place.
std::string lineupRow(int id, int rowA, int rowB, int base, int rowC = 0)
{
    std::string line = std::to_string(id) + ",name";
    for (int p = 0; p < 12; ++p)
    {
        int row = p < 6 ? rowA : (rowC && p == 11 ? rowC : rowB);
        int direction = row == 1 ? 2 : 1;
        line += ",\"" + std::to_string(base + p) + ",20,3," + std::to_string(row) + "," + std::to_string(p % 6 + 1) +
                "," + std::to_string(direction) + "\"";
    }
    return line + "\n";
}

const char* const Header = "id,name,p1,p2,p3,p4,p5,p6,p7,p8,p9,p10,p11,p12\n"
                           "int,string,string,string,string,string,string,string,string,string,string,string,string,string\n";
} // namespace

TEST(LineupCfg, PositionCells)
{
    struct Case
    {
        const char* text;
        bool ok;
        Ints parsed;
        const char* line;
    };
    const Case cases[] = {
        {"100,200,3,1,1,2,", true, {100, 200, 3, 0, 0, 1}, nullptr},
        {"-5,-7,3,2,6,1", true, {0, 0, 3, 1, 5, 0}, nullptr},
        {"1,2,,3,1,2", true, {1, 2, 0, 2, 0, 1}, nullptr},
        {"100,200,3,1,1", false, {}, ",100,200,3,1,1"},
        {"100,200,3,1,1,2,7", false, {}, ",100,200,3,1,1,2,7"},
        {"1,1,3,0,1,2", false, {}, "，所在排配置错误"},
        {"1,1,3,5,1,2", false, {}, "，所在排配置错误"},
        {"1,1,3,1,0,2", false, {}, "，所在列配置错误"},
        {"1,1,3,1,7,2", false, {}, "，所在列配置错误"},
        {"1,1,3,1,1,0", false, {}, "，服务器初始方向配置错误"},
        {"1,1,3,1,1,5", false, {}, "，服务器初始方向配置错误"},
        {"1,1,3,2,1,2", false, {}, "，服务器初始方向配置错误"},
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        LineupPosition p{9, 9, 9, 9, 9, 9};
        EXPECT_EQ(LineupCfg::parasePos(c.text, p), c.ok) << c.text;
        EXPECT_EQ(fields(p), (c.ok ? c.parsed : Ints{9, 9, 9, 9, 9, 9})) << c.text;
        EXPECT_EQ(log.total(), c.ok ? 0 : 1) << c.text;
        if (c.line)
            EXPECT_EQ(log.count(std::string("LineupCfg::parasePos 位置配置错误") + c.line), 1) << c.text;
    }
}

TEST(LineupCfg, TablesKeepTwoRowLineups)
{
    TempDir dir;
    LogCapture log;
    std::string text = Header;
    text += lineupRow(1, 3, 2, 100);
    text += lineupRow(2, 1, 1, 100);    // one row
    text += lineupRow(3, 1, 2, 100, 3); // three rows
    text += lineupRow(300, 1, 2, 400);  // stored as 44
    std::string bad = lineupRow(5, 1, 2, 100);
    bad.replace(bad.find("100,20,3,1,1,2"), 14, "100,20,3,0,1,2");
    text += bad;
    LineupCfg table;
    ASSERT_TRUE(table.create(writeFile(dir.path / "lineup.csv", text).c_str()));
    ASSERT_NE(table.getLineup(1), nullptr);
    EXPECT_EQ(table.getLineup(1)->firstRow, 2);
    EXPECT_EQ(table.getLineup(1)->secondRow, 1);
    EXPECT_EQ(table.getLineup(2), nullptr);
    EXPECT_EQ(table.getLineup(3), nullptr);
    ASSERT_NE(table.getLineup(44), nullptr);
    EXPECT_EQ(table.getLineup(44)->positions[0].screenX, 400);
    EXPECT_EQ(table.getLineup(5), nullptr);
    EXPECT_EQ(log.count("LineupCfg::create id:5位置配置错误"), 1);
    EXPECT_EQ(log.count("LineupCfg::"), 2) << "the bad cell and its line-up; the one- and three-row line-ups are silent";

    ASSERT_NE(table.findPosition(1, 1, 2), nullptr);
    EXPECT_EQ(table.findPosition(1, 1, 2)->screenX, 108);
    EXPECT_EQ(table.findPosition(1, 4, 0), nullptr);
    EXPECT_EQ(table.findPosition(1, 0, 6), nullptr);
    EXPECT_FALSE(table.rowsDisjoint(1, 44)) << "rows {2,1} and {0,1}";
    EXPECT_FALSE(table.rowsDisjoint(1, 1));
    EXPECT_FALSE(table.rowsDisjoint(1, 9));
}

TEST(LineupMgr, PlacesByResolutionMode)
{
    TempDir dir;
    const std::string a = writeFile(dir.path / "a.csv", std::string(Header) + lineupRow(1, 1, 2, 100));
    const std::string c = writeFile(dir.path / "c.csv", std::string(Header) + lineupRow(1, 3, 4, 700));
    int mode = 0;
    std::vector<std::pair<float, float>> asked;
    LineupMgr lineups([&] { return mode; },
                      [&](float sx, float sy, float& x, float& y) {
                          asked.emplace_back(sx, sy);
                          x = sx * 2;
                          y = sy * 3;
                          return true;
                      });
    EXPECT_FALSE(lineups.load(a.c_str(), (dir.path / "none.csv").string().c_str(), c.c_str()))
        << "the second table is missing";

    LineupScreenPos p = lineups.getLineupPos(1, 0, 1);
    EXPECT_FLOAT_EQ(p.x, 202.0f);
    EXPECT_FLOAT_EQ(p.y, 60.0f);
    EXPECT_EQ(p.direction, 3);

    mode = 2; // only the third table answers, though the first has the place
    p = lineups.getLineupPos(1, 0, 1);
    EXPECT_FLOAT_EQ(p.x, 1024.0f);
    EXPECT_FLOAT_EQ(p.y, 1152.0f);
    EXPECT_EQ(p.direction, 1);
    p = lineups.getLineupPos(1, 2, 1);
    EXPECT_FLOAT_EQ(p.x, 1402.0f);
    EXPECT_EQ(p.direction, 3);

    mode = 1; // the missing table
    p = lineups.getLineupPos(1, 0, 1);
    EXPECT_FLOAT_EQ(p.x, 1024.0f);
    EXPECT_EQ(p.direction, 1);
    EXPECT_NE(lineups.getLineupCfg().getLineup(1), nullptr);
}

TEST(LineupSystemCfg, ListsAndEightBitIds)
{
    TempDir dir;
    LogCapture log;
    const std::string path = writeFile(dir.path / "LineupSystem.csv",
                                       "id,t,b2,i3,b4,b5,l6,l7,l8,l9,l10\n"
                                       "int,string,int,int,int,int,string,string,string,string,string\n"
                                       "3,first,258,7,1,2,\"1,2,,3\",\"4,\",,5,6\n"
                                       "259,second,1,1,1,1,,,,,\n");
    LineupSystemCfg table;
    ASSERT_TRUE(table.create(path.c_str()));
    const LineupSystemInfo* info = table.find(3);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text1.str(), "first");
    EXPECT_EQ(info->byte2, 2);
    EXPECT_EQ(info->list6, (Ints{1, 2, 0, 3}));
    EXPECT_EQ(info->list7, (Ints{4}));
    EXPECT_TRUE(info->list8.empty());
    EXPECT_EQ(info->list10, (Ints{6}));
    EXPECT_EQ(log.count("LineupSystemCfg::create [" + path + "] id配置重复:3"), 1);
    EXPECT_FALSE(table.create(nullptr));
    EXPECT_EQ(log.count("LineupSystemCfg::create fileName NULL"), 1);
}
