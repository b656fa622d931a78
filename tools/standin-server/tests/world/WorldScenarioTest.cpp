#include "standin/WorldScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using Standin::Bytes;
using Standin::WorldScenario;

namespace
{
template <class T> T at(const Bytes& b, std::size_t offset)
{
    T value;
    std::memcpy(&value, b.data() + offset, sizeof value);
    return value;
}
} // namespace

TEST(WorldScenarioTest, EntityLinesBecomeCreationRecordsOfTheirKind)
{
    WorldScenario w;
    int line = 0;
    ASSERT_TRUE(w.parse("# a world\n"
                        "main 1001 20.5 21.5 3 1.5 4 12 300 0\n"
                        "player 0x00100101 archer 1001 24.5 20.5 2 7\n"
                        "npc 1049089 elder 1001 18.5 22.5 1001 77 0 90 0\n"
                        "monster 0x00100202 wolf 1001 30.5 25.5 2001 2001 0 0 0\n"
                        "pet 0x00100301 pup 1001 25.5 21.5 2001 0x00100101\n"
                        "logic 0x00100401 chest 1001 22.5 18.5 1001 1 0 0 45\n",
                        &line));
    const struct
    {
        std::uint8_t kind;
        std::size_t size;
        std::int32_t handle;
        const char* name;
    } cases[] = {{1, 120, 0x00100101, "archer"}, {2, 140, 0x00100201, "elder"}, {2, 140, 0x00100202, "wolf"},
                 {3, 151, 0x00100301, "pup"},    {4, 80, 0x00100401, "chest"}};
    ASSERT_EQ(w.entities.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
    {
        const Bytes& r = w.entities[i];
        EXPECT_EQ(r[0], cases[i].kind);
        EXPECT_EQ(r.size(), cases[i].size);
        EXPECT_EQ(at<std::int32_t>(r, 1), cases[i].handle);
        EXPECT_STREQ(reinterpret_cast<const char*>(&r[5]), cases[i].name);
    }
    EXPECT_EQ(w.entities[0][47], 7);
    EXPECT_EQ(at<std::int32_t>(w.entities[1], 51), 77);
    EXPECT_EQ(at<std::int32_t>(w.entities[1], 83), 90);
    EXPECT_EQ(at<std::int32_t>(w.entities[3], 81), 0x00100101);
    EXPECT_EQ(at<std::int32_t>(w.entities[4], 68), 45);
    EXPECT_EQ(at<std::uint16_t>(w.entities[4], 76), 21) << "the logic-object system's section";

    const Bytes main = w.mainPlayerRecord("a-name-longer-than-twenty");
    ASSERT_EQ(main.size(), 605u);
    EXPECT_EQ(at<std::int32_t>(main, 1), WorldScenario::MainPlayerHandle);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&main[5])), "a-name-longer-than-t");
    EXPECT_EQ(at<std::uint16_t>(main, 30), 1001);
    EXPECT_EQ(at<float>(main, 36), 21.5f);
    EXPECT_EQ(at<std::uint16_t>(main, 45), 12);
    EXPECT_EQ(at<std::int32_t>(main, 114), 3);
    EXPECT_EQ(main[241], 0);
    EXPECT_EQ(at<std::uint16_t>(main, 585), 1);
    // The movement sections: the main player's clock, limit and speed; the others' speed.
    EXPECT_EQ(at<std::uint16_t>(main, 587), 12);
    EXPECT_EQ(at<float>(main, 597), 4.0f);
    EXPECT_EQ(at<std::uint16_t>(w.entities[2], 132), 1);
    EXPECT_EQ(at<float>(w.entities[2], 136), 2.0f);
    EXPECT_EQ(at<std::uint16_t>(main, 601), 21);
}

TEST(WorldScenarioTest, TimedLinesCarryTheirWholeMessage)
{
    WorldScenario w;
    ASSERT_TRUE(w.parse("at 2000 2/18 0x00100101 1200000001000000\nat 10 0/10 65536\n"));
    ASSERT_EQ(w.timed.size(), 2u);
    EXPECT_EQ(w.timed[0].afterMs, 2000u);
    EXPECT_EQ(w.timed[0].message, (Bytes{2, 18, 0x01, 0x01, 0x10, 0x00, 0x12, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(w.timed[1].message, (Bytes{0, 10, 1, 0, 0, 0, 1, 0}));
}

TEST(WorldScenarioTest, ARegionLineSendsTheRegionChangeRightAfterTheEntry)
{
    WorldScenario w;
    ASSERT_TRUE(w.parse("region 0x0165\n"));
    ASSERT_EQ(w.timed.size(), 1u);
    EXPECT_EQ(w.timed[0].afterMs, 0u);
    const Bytes& m = w.timed[0].message;
    // Module 12, the head field, type 6, previous region 0, then the two empty texts.
    ASSERT_EQ(m.size(), 2u + 4u + 47u);
    EXPECT_EQ(Bytes(m.begin(), m.begin() + 11), (Bytes{12, 0, 0, 0, 0, 0, 6, 0, 0, 0x65, 0x01}));
    EXPECT_EQ(std::count(m.begin() + 11, m.end(), 0), 42);
}

TEST(WorldScenarioTest, AMapChangeLineSendsTheMapChangeAtItsTime)
{
    WorldScenario w;
    ASSERT_TRUE(w.parse("mapchange 1002 0x102 4 20 6 6000\n"));
    ASSERT_EQ(w.timed.size(), 1u);
    EXPECT_EQ(w.timed[0].afterMs, 6000u);
    EXPECT_EQ(w.timed[0].message, (Bytes{0, 11, 0xEA, 0x03, 0, 0, 0x02, 0x01, 0, 0, 4, 0, 0, 0, 20, 0, 0, 0, 6, 0, 0, 0}));
}

TEST(WorldScenarioTest, BadLinesAreRefusedWithTheirNumber)
{
    const struct
    {
        const char* text;
        int line;
    } cases[] = {
        {"main 1001 20 20 1 1 4 10 100\n", 1},                       // a word short
        {"\nplayer 5 p 1 1 1 1 0\n", 2},                              // handle of generation 0
        {"player 0x00100101 p 1 1 1 1 9\n", 1},                       // no such direction
        {"npc 0x00100201 n 1 1 1 1 1 0 400 0\n", 1},                  // rotation out of range
        {"pet 0x00100301 p 1 1 1 1 12\n", 1},                         // owner of generation 0
        {"at 10 2/99 0x00100101\n", 1},                               // not a timed entity message
        {"at 10 2/18 0x00100101 123\n", 1},                           // odd hex
        {"at 10 1/3 0x00100101\n", 1},                                // no such module
        {"player 0x00100101 abcdefghijklmnopqrstu 1 1 1 1 0\n", 1},   // 21-byte name
        {"region 0\n", 1},                                           // no region 0
        {"region 70000\n", 1},                                       // beyond 16 bits
        {"mapchange 1002 1 4 20 8 100\n", 1},                        // no such direction
        {"mapchange 1002 1 4 20 4\n", 1},                            // no time
        {"mapchange 70000 1 4 20 4 100\n", 1},                       // map beyond 16 bits
        {"teleport 1 2\n", 1},
        {"logicobj 0x00100401 2\n", 1},                             // no such message kind
        {"logicobj 0x00100401 7 1 2 3\n", 1},                       // kind 7 a field short
        {"logicobj 0x00100401 8 1 2\n", 1},                         // an entry a field short
        {"logicobj 0x00100401 0 2\n", 1},                           // on is 0 or 1
        {"operate 0x00100401 3 3\n", 1},                            // no such logic object above
        {"logic 0x00100401 c 1 1 1 1 1 0 0 0\noperate 0x00100401 3 7\n", 2}, // blocks are not answers
        {"logic 0x00100401 c 1 1 1 1 1 0 0 0\noperate 0x00100401 3 5\noperate 0x00100401 2 9\n", 3}, // one answer an object
    };
    for (const auto& c : cases)
    {
        WorldScenario w;
        int line = 0;
        EXPECT_FALSE(w.parse(c.text, &line)) << c.text;
        EXPECT_EQ(line, c.line) << c.text;
        EXPECT_TRUE(w.entities.empty());
    }
}

TEST(WorldScenarioTest, LogicObjectLinesSendModuleEightMessagesRightAfterTheEntry)
{
    WorldScenario w;
    ASSERT_TRUE(w.parse("logicobj 0x00100401 0 1\n"
                        "logicobj 0x00100401 7 22 18 1 1\n"
                        "logicobj 0x00100401 8 1 22 18 2 -1 5\n"
                        "logicobj 0x00100401 9\n"));
    ASSERT_EQ(w.timed.size(), 4u);
    const Bytes head{8, 42, 0x01, 0x04, 0x10, 0x00};
    for (const auto& t : w.timed)
    {
        EXPECT_EQ(t.afterMs, 0u);
        EXPECT_EQ(Bytes(t.message.begin(), t.message.begin() + 6), head);
    }
    EXPECT_EQ(Bytes(w.timed[0].message.begin() + 6, w.timed[0].message.end()), (Bytes{0, 1}));
    EXPECT_EQ(w.timed[1].message.size(), 6u + 14u);
    EXPECT_EQ(at<std::int32_t>(w.timed[1].message, 15), 1);
    EXPECT_EQ(w.timed[2].message.size(), 6u + 5u + 24u);
    EXPECT_EQ(at<std::uint32_t>(w.timed[2].message, 7), 2u);
    EXPECT_EQ(at<std::int32_t>(w.timed[2].message, 27), -1);
    EXPECT_EQ(w.timed[3].message.size(), 7u);
}

TEST(WorldScenarioTest, OperateRequestsAreCheckedAndAnsweredWithTheScenarioKinds)
{
    WorldScenario w;
    ASSERT_TRUE(w.parse("main 1001 20.5 20.5 1 1.0 4.0 10 100 0\n"
                        "logic 0x00100401 chest 1001 22.5 18.5 1001 2 0 0 0\n"
                        "logic 0x00100402 far 1001 40.5 18.5 1001 2 0 0 0\n"
                        "operate 0x00100401 2 9 0\n"
                        "operate 0x00100402 2 9\n"));
    auto request = [](std::int32_t object, std::int32_t player) {
        Bytes r{8, 41, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        std::memcpy(&r[3], &object, 4);
        std::memcpy(&r[7], &player, 4);
        return r;
    };
    std::vector<Bytes> replies;
    std::string problem;
    ASSERT_TRUE(w.answerOperate(request(0x00100401, WorldScenario::MainPlayerHandle), replies, problem));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0], (Bytes{8, 42, 0x01, 0x04, 0x10, 0x00, 9}));
    EXPECT_EQ(replies[1], (Bytes{8, 42, 0x01, 0x04, 0x10, 0x00, 0, 0}));

    Bytes shortRequest = request(0x00100401, WorldScenario::MainPlayerHandle);
    shortRequest.pop_back();
    const struct
    {
        Bytes request;
        const char* problem;
    } refused[] = {
        {shortRequest, "operate request of a wrong shape"},
        {request(0x00100401, 0x00100101), "operate request for another player"},
        {request(0x00100409, WorldScenario::MainPlayerHandle), "operate request for an object that cannot be operated"},
        {request(0x00100402, WorldScenario::MainPlayerHandle), "operate request from out of range"},
    };
    for (const auto& c : refused)
    {
        EXPECT_FALSE(w.answerOperate(c.request, replies, problem)) << c.problem;
        EXPECT_EQ(problem, c.problem);
        EXPECT_TRUE(replies.empty());
    }
}
