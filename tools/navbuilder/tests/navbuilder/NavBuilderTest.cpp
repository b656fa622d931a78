// Pictures, archives and node data of the navigation builder.
#include "navbuilder/NavBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
std::string openMap(int width, int height, int wallX = -1, int gapFrom = 0, int gapTo = -1)
{
    std::string text;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            text += (x == wallX && (y < gapFrom || y > gapTo)) ? '#' : '.';
        text += "\n";
    }
    return text;
}

bool hasNode(const NavBuilder::NodeData& d, int x, int y)
{
    return std::any_of(d.nodes.begin(), d.nodes.end(), [&](const NavBuilder::NodeRecord& n) { return n.x == x && n.y == y; });
}

TEST(NavBuilder, PicturesNeedEvenRowsOfKnownCells)
{
    struct Case
    {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {".#+\n*x.\n", true}, {".#+\r\n*x.\r\n\n", true}, {".#\n.\n", false},
        {".?\n..\n", false},  {"", false},                {"\n..\n", false},
    };
    for (const Case& c : cases)
    {
        NavBuilder::Picture p;
        std::string error;
        EXPECT_EQ(c.ok, NavBuilder::parsePicture(c.text, p, error)) << c.text;
        EXPECT_EQ(c.ok, error.empty()) << c.text;
    }
    NavBuilder::Picture p;
    std::string error;
    ASSERT_TRUE(NavBuilder::parsePicture(".#+\n*x.\n", p, error));
    EXPECT_EQ((std::vector<std::int32_t>{0x1, 0x0, 0x101, 0x2, 0x21, 0x1}), p.cells);
    const std::vector<char> archive = NavBuilder::mapArchive(p);
    ASSERT_EQ(12u + 4 * 6, archive.size());
    std::uint32_t header[3];
    std::memcpy(header, archive.data(), 12);
    EXPECT_EQ(36u, header[0]);
    EXPECT_EQ(3u, header[1]);
    EXPECT_EQ(2u, header[2]);
}

TEST(NavBuilder, EntrancesPairUpAcrossClusterBorders)
{
    NavBuilder::Picture p;
    std::string error;
    // One open border of 16 cells: a pair at each end.
    ASSERT_TRUE(NavBuilder::parsePicture(openMap(32, 16), p, error));
    NavBuilder::NodeData d = NavBuilder::buildNodeData(p);
    ASSERT_EQ(4u, d.nodes.size());
    EXPECT_TRUE(hasNode(d, 15, 0) && hasNode(d, 16, 0) && hasNode(d, 15, 15) && hasNode(d, 16, 15));
    // Two crossings at 10, and the two nodes of each cluster joined by the walk between them.
    ASSERT_EQ(4u, d.edges.size());
    int crossings = 0, inside = 0;
    for (const NavBuilder::EdgeRecord& e : d.edges)
    {
        if (e.cost == 10)
            ++crossings;
        else if (e.cost == 150 && e.x1 == e.x2)
            ++inside;
    }
    EXPECT_EQ(2, crossings);
    EXPECT_EQ(2, inside);

    // A gap of three cells in a wall on the border: one pair in its middle.
    ASSERT_TRUE(NavBuilder::parsePicture(openMap(32, 16, 16, 6, 8), p, error));
    d = NavBuilder::buildNodeData(p);
    ASSERT_EQ(2u, d.nodes.size());
    EXPECT_TRUE(hasNode(d, 15, 7) && hasNode(d, 16, 7));

    const std::vector<char> file = NavBuilder::nodeDataFile(d);
    ASSERT_EQ(8u + 4 * 2 + 12 * d.edges.size(), file.size());
    std::uint32_t counts[2];
    std::memcpy(counts, file.data(), 8);
    EXPECT_EQ(2u, counts[0]);
    EXPECT_EQ(d.edges.size(), counts[1]);
}
} // namespace
