#include "../../../../tessel/tests/support/TempFolder.h"
#include "client/scene/CMap.h"
#include "standin/MoveChecker.h"
#include "standin/WorldScenario.h"

#include <gtest/gtest.h>

#include <cstring>

using Standin::Bytes;
using Standin::MoveChecker;
using Standin::WorldScenario;

namespace
{
template <class T> void put(Bytes& b, T v)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    b.insert(b.end(), p, p + sizeof v);
}

template <class T> T at(const Bytes& b, std::size_t offset)
{
    T value;
    std::memcpy(&value, b.data() + offset, sizeof value);
    return value;
}

// A 32 x 32 map archive, walkable but for column 10.
std::string writeGrid(const std::string& folder)
{
    CMap* map = CMap::create();
    MapHeader header{12 + 4 * 32 * 32, 32, 32};
    map->resize(header);
    for (std::uint32_t y = 0; y < 32; ++y)
        for (std::uint32_t x = 0; x < 32; ++x)
        {
            const std::int32_t cell = x == 10 ? 0 : 1;
            map->setCellAt(x, y, &cell);
        }
    const std::string path = folder + "/1001.map";
    EXPECT_TRUE(map->saveAs(path.c_str()));
    map->release();
    return "1001.map";
}

Bytes pathRequest(std::uint32_t scene, const std::vector<std::pair<float, float>>& points)
{
    Bytes b{2, 0, 0};
    put(b, scene);
    b.push_back(0);
    b.push_back(static_cast<std::uint8_t>(points.size()));
    for (const auto& p : points)
    {
        put(b, static_cast<std::uint16_t>(p.first * 100));
        put(b, static_cast<std::uint16_t>(p.second * 100));
    }
    return b;
}
} // namespace

TEST(WorldScenarioTest, MovementLinesBecomeEntityMessages)
{
    WorldScenario w;
    int line = 0;
    ASSERT_TRUE(w.parse("at 100 walk 0x00100202 2.5 30.5,25.5 32,25 33.25,26\n"
                        "at 200 walk8 0x00100202 1 30,25 31,25\n"
                        "at 300 stand 0x00100202 3 33 26 1\n"
                        "at 400 limit 0x00100001 4\n"
                        "at 500 turn 0x00100202 6\n"
                        "at 600 speed 0x00100202 3.5\n"
                        "at 700 walkeffect 0x00100202 2\n"
                        "at 800 statemask 0x00100202 0x30\n"
                        "at 900 timequery\n"
                        "at 950 encounterend\n"
                        "at 990 encountercount 7\n"
                        "at 999 2/1 0x00100202 07\n"
                        "grid 1001 maps/1001.map\n"
                        "refuse-paths\n",
                        &line))
        << line;
    ASSERT_EQ(w.timed.size(), 12u);
    const Bytes head{2, 1, 0x02, 0x02, 0x10, 0x00};
    const Bytes& walk = w.timed[0].message;
    EXPECT_EQ(Bytes(walk.begin(), walk.begin() + 6), head);
    EXPECT_EQ(walk[6], 1);
    EXPECT_EQ(at<float>(walk, 7), 2.5f);
    EXPECT_EQ(walk[11], 3);
    ASSERT_EQ(walk.size(), 12u + 12u);
    EXPECT_EQ(at<std::uint16_t>(walk, 12), 3050);
    EXPECT_EQ(at<std::uint16_t>(walk, 22), 2600);
    EXPECT_EQ(w.timed[1].message[6], 8);
    EXPECT_EQ(Bytes(w.timed[2].message.begin() + 6, w.timed[2].message.end()),
              (Bytes{2, 3, 0xE4, 0x0C, 0x28, 0x0A, 1}));
    EXPECT_EQ(w.timed[3].message, (Bytes{2, 1, 1, 0, 0x10, 0, 3, 4, 0, 0, 0}));
    EXPECT_EQ(Bytes(w.timed[4].message.begin() + 6, w.timed[4].message.end()), (Bytes{10, 6}));
    EXPECT_EQ(at<float>(w.timed[5].message, 7), 3.5f);
    EXPECT_EQ(Bytes(w.timed[6].message.begin() + 6, w.timed[6].message.end()), (Bytes{25, 2, 0, 0, 0}));
    EXPECT_EQ(Bytes(w.timed[7].message.begin(), w.timed[7].message.begin() + 2), (Bytes{2, 79}));
    EXPECT_EQ(Bytes(w.timed[7].message.begin() + 6, w.timed[7].message.end()), (Bytes{1, 0x30, 0, 0, 0}));
    EXPECT_EQ(w.timed[8].message, (Bytes{2, 1, 1, 0, 0x10, 0, 15}));
    EXPECT_EQ(w.timed[9].message.back(), 29);
    EXPECT_EQ(Bytes(w.timed[10].message.begin() + 6, w.timed[10].message.end()), (Bytes{30, 7, 0, 0, 0}));
    EXPECT_EQ(w.timed[11].message.back(), 7);
    ASSERT_EQ(w.grids.size(), 1u);
    EXPECT_EQ(w.grids[0].first, 1001);
    EXPECT_EQ(w.grids[0].second, "maps/1001.map");
    EXPECT_TRUE(w.refusePaths);

    for (const char* bad : {"at 1 walk 0x00100202 2\n", "at 1 walk 0x00100202 2 3;4\n", "at 1 stand 0x00100202 9 1 1 0\n",
                            "at 1 walkeffect 0x00100202 3\n", "at 1 timequery 5\n", "at 1 speed 5 1\n",
                            "at 1 walk 0x00100202 2 700,1\n", "grid x a.map\n"})
    {
        WorldScenario bad_;
        EXPECT_FALSE(bad_.parse(bad)) << bad;
    }
}

TEST(MoveCheckerTest, PathsOnFreeCellsNearTheHeldPlaceAreAcceptedOthersGetAStand)
{
    TempFolder folder("movecheck");
    ASSERT_TRUE(folder.ok());
    WorldScenario w;
    ASSERT_TRUE(w.parse("main 1001 5.5 5.5 1 1 4 10 100 0\ngrid 1001 " + writeGrid(folder.path()) + "\n"));
    std::vector<std::string> problems;
    MoveChecker checker;
    ASSERT_TRUE(checker.setWorld(w, folder.path(), [&](const std::string& p) { problems.push_back(p); }));
    std::vector<Bytes> sent;
    const auto send = [&](const Bytes& m) { sent.push_back(m); };

    const struct
    {
        const char* what;
        Bytes request;
        bool accepted;
    } cases[] = {
        {"free, first point within 2 cells", pathRequest(1001, {{6.2f, 5.5f}, {8, 5}, {9, 7}}), true},
        {"first point 3 cells away", pathRequest(1001, {{12.5f, 7.5f}, {13, 7}}), false},
        {"through the blocked column", pathRequest(1001, {{9.5f, 7.5f}, {10, 7}, {11, 7}}), false},
        {"another scene", pathRequest(1002, {{9.5f, 7.5f}, {8, 7}}), false},
        {"one point", pathRequest(1001, {{9.5f, 7.5f}}), false},
    };
    for (const auto& c : cases)
    {
        sent.clear();
        const float beforeX = checker.heldX();
        checker.onRequest(c.request, send);
        if (c.accepted)
        {
            EXPECT_TRUE(sent.empty()) << c.what;
            EXPECT_EQ(checker.heldX(), 9.0f) << c.what;
        }
        else
        {
            ASSERT_EQ(sent.size(), 1u) << c.what;
            EXPECT_EQ(sent[0].size(), 13u) << c.what;
            EXPECT_EQ(sent[0][6], 2) << c.what;
            EXPECT_EQ(at<std::uint16_t>(sent[0], 8), static_cast<std::uint16_t>(beforeX * 100)) << c.what;
            EXPECT_EQ(checker.heldX(), beforeX) << c.what;
        }
    }

    // After a map change paths are checked in the new scene from the new place.
    checker.enterMap(1002, 7, 3.5f, 3.5f);
    sent.clear();
    checker.onRequest(pathRequest(1001, {{9.5f, 7.5f}, {8, 7}}), send);
    EXPECT_EQ(sent.size(), 1u) << "the old scene";
    sent.clear();
    checker.onRequest(pathRequest(7, {{3.5f, 3.5f}, {4, 4}}), send);
    EXPECT_TRUE(sent.empty()) << "the new scene, no grid to check against";
    EXPECT_EQ(checker.heldX(), 4.0f);
    checker.enterMap(1001, 1001, 9.0f, 7.0f);

    // 12 moves the held place; 26 gets 27 with the nearest free cell.
    Bytes stop{2, 0, 12};
    put(stop, std::uint32_t(1001));
    stop.push_back(3);
    put(stop, std::uint16_t(1050));
    put(stop, std::uint16_t(720));
    checker.onRequest(stop, send);
    EXPECT_FLOAT_EQ(checker.heldX(), 10.5f);
    sent.clear();
    Bytes blocked{2, 0, 26};
    put(blocked, std::uint32_t(1001));
    checker.onRequest(blocked, send);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][6], 27);
    EXPECT_EQ(at<std::int32_t>(sent[0], 7), 1001);
    // A free cell next to (10, 7): off the blocked column.
    EXPECT_EQ(std::abs(at<std::int32_t>(sent[0], 11) - 10), 1);
    EXPECT_LE(std::abs(at<std::int32_t>(sent[0], 15) - 7), 1);
    EXPECT_TRUE(problems.empty());

    // The time answer must match this clock within a second.
    Bytes time{2, 0, 16};
    put(time, checker.nowMs());
    checker.onRequest(time, send);
    EXPECT_TRUE(problems.empty());
    Bytes late{2, 0, 16};
    put(late, checker.nowMs() + 5000);
    checker.onRequest(late, send);
    EXPECT_EQ(problems.size(), 1u);
    checker.onRequest({2, 0, 16, 1}, send);
    EXPECT_EQ(problems.size(), 2u);
}
