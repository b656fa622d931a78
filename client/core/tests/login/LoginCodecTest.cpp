#include "../support/LogLineRecorder.h"
#include "client/core/globalprovider/LaunchInfo.h"
#include "client/core/launch/LaunchBlock.h"
#include "client/core/login/LoginCodec.h"
#include "client/core/login/LoginRoadData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using Bytes = LoginCodec::Bytes;

ServerLineEntry entry(std::uint16_t lineId, const char* name, std::uint8_t open = 1)
{
    ServerLineEntry e{};
    std::strcpy(e.ip, "127.0.0.1");
    e.port = 9000;
    std::strcpy(e.name, name);
    e.open = open;
    e.lineId = lineId;
    e.players = 1;
    e.maxPlayers = 10;
    return e;
}

// A session check: 113 bytes of head, then the count and entries as given.
Bytes sessionCheck(std::uint8_t result, const char* lineServer, int count, int entries)
{
    Bytes b(113, 0);
    b[0] = 0x44; // keyId low byte
    b[48] = result;
    std::strcpy(reinterpret_cast<char*>(&b[49]), lineServer);
    if (count >= 0)
        b.push_back(static_cast<std::uint8_t>(count));
    for (int i = 0; i < entries; ++i)
    {
        ServerLineEntry e = entry(static_cast<std::uint16_t>(i + 1), "line");
        const auto* p = reinterpret_cast<const std::uint8_t*>(&e);
        b.insert(b.end(), p, p + sizeof e);
    }
    return b;
}
} // namespace

TEST(LoginCodec, TicketPartOneEndsWithAccountAndVersion)
{
    LaunchBlock launch;
    std::uint8_t block[LaunchBlock::LoginFieldSize];
    std::memset(block, 0xAB, sizeof block);
    launch.setLoginField(2, block, sizeof block);

    const Bytes part1 = LoginCodec::loginTicketPart1(launch, LoginCodec::accountNumber("12ab"), "1.0.3");
    ASSERT_EQ(part1.size(), 2u + 1 + 2 + 2048 + 4 + 6);
    EXPECT_EQ(Bytes(part1.begin(), part1.begin() + 5), (Bytes{0x01, 0x00, 0x01, 0x00, 0x08}));
    EXPECT_EQ(part1[5], 0xAB);
    EXPECT_EQ(Bytes(part1.end() - 10, part1.end()),
              (Bytes{0x0C, 0x00, 0x00, 0x00, 0x31, 0x2E, 0x30, 0x2E, 0x33, 0x00}));

    const Bytes part0 = LoginCodec::loginTicketPart0(launch);
    ASSERT_EQ(part0.size(), 2u + 1 + 2 + 2048);
    EXPECT_EQ(part0[2], 0);
}

TEST(LoginCodec, AccountNumberIsTheLeadingDecimalValue)
{
    const struct
    {
        const char* text;
        std::int32_t value;
    } cases[] = {{"12345", 12345}, {"12ab", 12}, {"abc", 0}, {"", 0}, {"99999999999", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(LoginCodec::accountNumber(c.text), c.value) << c.text;
}

TEST(LoginCodec, SessionCheckLengthsAndLists)
{
    LogLineRecorder log;
    LoginCodec::SessionCheck out;
    Bytes shortOne(112, 0);
    EXPECT_FALSE(LoginCodec::readSessionCheck(shortOne.data(), 112, out));
    EXPECT_TRUE(log.saw("数据长度不正确，长度为112，至少需要113字节。"));

    const struct
    {
        int count;
        int entries;
        std::size_t listed;
    } cases[] = {{-1, 0, 0}, {5, 2, 2}, {1, 3, 1}, {0, 1, 0}};
    for (const auto& c : cases)
    {
        Bytes b = sessionCheck(0, "", c.count, c.entries);
        ASSERT_TRUE(LoginCodec::readSessionCheck(b.data(), static_cast<std::int32_t>(b.size()), out));
        EXPECT_EQ(out.lines.size(), c.listed) << c.count << " " << c.entries;
        EXPECT_EQ(out.session.keyId, 0x44);
    }
}

TEST(LoginCodec, SessionCheckReadsTheLineServerNameWithinItsField)
{
    Bytes b = sessionCheck(0, "", 0, 0);
    std::memset(&b[49], 'x', 64); // no zero inside the field
    LoginCodec::SessionCheck out;
    ASSERT_TRUE(LoginCodec::readSessionCheck(b.data(), static_cast<std::int32_t>(b.size()), out));
    EXPECT_EQ(out.lineServerName, std::string(64, 'x'));
}

TEST(LoginCodec, LineChoiceReplyMustBeExactly72Bytes)
{
    LogLineRecorder log;
    Bytes b(73, 0);
    LineChoiceReply reply{};
    for (std::int32_t length : {71, 73})
    {
        EXPECT_FALSE(LoginCodec::readLineChoiceReply(b.data(), length, reply));
        EXPECT_TRUE(log.saw("需求长度=72，实际长度=" + std::to_string(length)));
    }
    b[64] = 1;
    ASSERT_TRUE(LoginCodec::readLineChoiceReply(b.data(), 72, reply));
    EXPECT_EQ(reply.result, 1);
}

TEST(LoginCodec, MinimumLengthsOfTheOtherReplies)
{
    LogLineRecorder log;
    Bytes b(64, 'a');
    LoginCodec::LineLoginResult result;
    LoginCodec::ChangeLineReply change;
    LoginCodec::ExtraData extra;
    std::string address;
    EXPECT_FALSE(LoginCodec::readLineLoginResult(b.data(), 1, result));
    EXPECT_FALSE(LoginCodec::readChangeLineReply(b.data(), 64, change));
    EXPECT_FALSE(LoginCodec::readExtraData(b.data(), 36, extra));
    EXPECT_FALSE(LoginCodec::readDuplicateLogin(b.data(), 15, address));
    for (const char* line : {"长度为1，至少需要2字节", "长度为64，至少需要65字节", "长度为36，至少需要37字节",
                             "长度为15，至少需要16字节"})
        EXPECT_TRUE(log.saw(line)) << line;

    // Texts end within their field or with the payload.
    ASSERT_TRUE(LoginCodec::readDuplicateLogin(b.data(), 20, address));
    EXPECT_EQ(address, std::string(16, 'a'));
    ASSERT_TRUE(LoginCodec::readLineLoginResult(b.data(), 6, result));
    EXPECT_EQ(result.text, "aaaa");
}

TEST(LoginCodec, InGameLineListKeepsWholeEntries)
{
    Bytes b{3, 0, 0, 0};
    for (int i = 0; i < 2; ++i)
    {
        ServerLineEntry e = entry(static_cast<std::uint16_t>(i + 4), "n");
        const auto* p = reinterpret_cast<const std::uint8_t*>(&e);
        b.insert(b.end(), p, p + sizeof e);
    }
    b.push_back(0x55); // a piece of a third
    std::vector<ServerLineEntry> lines;
    LoginCodec::readLineList(b.data(), static_cast<std::int32_t>(b.size()), lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].lineId, 5);
}

TEST(LoginCodec, OutgoingRecords)
{
    SessionRecord session{};
    session.keyId = 7;
    session.sessionData[39] = 0x99;
    const Bytes choice = LoginCodec::lineChoice(session, entry(3, "line-three"));
    ASSERT_EQ(choice.size(), 114u);
    EXPECT_EQ(choice[0], 1);
    EXPECT_EQ(choice[1], 3);
    EXPECT_EQ(choice[2], 7);
    EXPECT_EQ(choice[2 + 8 + 39], 0x99);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&choice[50])), "line-three");

    EXPECT_EQ(LoginCodec::lineLogin(LineLoginRecord{}).size(), 91u);
    EXPECT_EQ(LoginCodec::enterGame(4), (Bytes{0, 3, 4}));
    EXPECT_EQ(LoginCodec::inGameLineSwitch(6), (Bytes{2, 40, 2, 0, 6, 0, 0, 0}));
    LaunchInfo info;
    info.value1 = 0x00020005;
    EXPECT_EQ(LoginCodec::changeLineEnter(info).size(), 12u);
    EXPECT_EQ(LoginCodec::changeLineRequest("abc").size(), 66u);
    EXPECT_EQ(LoginCodec::empty(1, 5), (Bytes{1, 5}));
}

TEST(LoginRoadData, LineLookups)
{
    LoginRoadData data;
    EXPECT_EQ(data.firstOpenLine(), 0u);
    data.lines = {entry(2, "a", 0), entry(11, "b"), entry(5, "c"), entry(9, "d")};
    EXPECT_EQ(data.firstOpenLine(), 2u);
    EXPECT_EQ(data.indexOfLine(9), 3u);
    EXPECT_EQ(data.indexOfLine(7), 4u);
    ASSERT_NE(data.findByName("c"), nullptr);
    EXPECT_EQ(static_cast<int>(data.findByName("c")->lineId), 5);
    EXPECT_EQ(data.findByName("x"), nullptr);
}
