#include "client/core/launch/LaunchBlock.h"
#include "client/core/login/LoginCodec.h"
#include "standin/LoginRoadServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <unistd.h>

using Standin::Bytes;

namespace
{
// A bare client on loopback: frames out, frames in.
class RawClient
{
public:
    explicit RawClient(std::uint16_t port)
    {
        const std::uint8_t loopback[4] = {127, 0, 0, 1};
        m_fd = Standin::SocketIo::connectLoopback(loopback, port);
    }
    ~RawClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }
    bool send(const Bytes& payload)
    {
        const Bytes frame = Standin::Frame::build(payload);
        return Standin::SocketIo::writeAll(m_fd, frame.data(), frame.size(), 2000);
    }
    // The next message, empty when none came within the time.
    Bytes next(int timeoutMs = 3000)
    {
        Bytes payload;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!m_reader.next(payload))
        {
            std::uint8_t byte;
            if (std::chrono::steady_clock::now() > until || !Standin::SocketIo::readAll(m_fd, &byte, 1, timeoutMs))
                return {};
            m_reader.feed(&byte, 1);
        }
        return payload;
    }
    // The next message of that id, skipping others.
    Bytes expect(std::uint8_t module, std::uint8_t sub)
    {
        for (int i = 0; i < 8; ++i)
        {
            Bytes m = next();
            if (m.empty() || (m[0] == module && m[1] == sub))
                return m;
        }
        return {};
    }

private:
    int m_fd = -1;
    Standin::FrameReader m_reader;
};

Standin::LoginRoadScenario scenario(const std::string& text)
{
    Standin::LoginRoadScenario s;
    EXPECT_TRUE(s.parse(text));
    return s;
}

const char* const kLines = "version 1.0.3\nline 1 one 5 100\nline 2 two 5 100\ncharacter 77 hero\n";

void sendTicket(RawClient& c, std::int32_t account, const char* version)
{
    LaunchBlock launch;
    ASSERT_TRUE(c.send(LoginCodec::loginTicketPart0(launch)));
    ASSERT_TRUE(c.send(LoginCodec::loginTicketPart1(launch, account, version)));
}

LoginCodec::SessionCheck readSession(RawClient& c)
{
    LoginCodec::SessionCheck check;
    const Bytes m = c.expect(1, 1);
    EXPECT_FALSE(m.empty());
    if (!m.empty())
    {
        EXPECT_TRUE(LoginCodec::readSessionCheck(m.data() + 2, static_cast<std::int32_t>(m.size() - 2), check));
    }
    return check;
}
} // namespace

TEST(LoginRoadScenario, SettingsAndErrors)
{
    Standin::LoginRoadScenario s;
    ASSERT_TRUE(s.parse("# road\nversion 2.0\nline 3 three 1 9 down\naccount 12\nfull 3\nresume three\ndrop 10\n"));
    ASSERT_EQ(s.lines.size(), 1u);
    EXPECT_FALSE(s.lines[0].open);
    EXPECT_TRUE(s.isFull(3));
    EXPECT_TRUE(s.acceptsAccount(12));
    EXPECT_EQ(s.dropSeconds, 10);
    int line = 0;
    const struct
    {
        const char* text;
        int line;
    } bad[] = {{"line 1 x 1\n", 1}, {"version 1\nnope\n", 2}, {"drop 0\n", 1}, {"line 70000 x 1 2\n", 1},
               {"refuse 300\n", 1}};
    for (const auto& b : bad)
    {
        EXPECT_FALSE(s.parse(b.text, &line)) << b.text;
        EXPECT_EQ(line, b.line) << b.text;
    }
}

TEST(LoginRoadServer, TheWholeRoadToTheCharacterListAndIntoTheWorld)
{
    Standin::LoginRoadServer server(scenario(kLines));
    ASSERT_TRUE(server.start());
    LoginCodec::SessionCheck check;
    {
        RawClient login(server.loginPort());
        ASSERT_TRUE(login.ok());
        sendTicket(login, 0, "1.0.3");
        EXPECT_FALSE(login.expect(1, 8).empty());
        check = readSession(login);
    }
    ASSERT_EQ(check.result, 0);
    ASSERT_EQ(check.lines.size(), 2u);
    EXPECT_TRUE(check.lineServerName.empty());

    RawClient choice(server.loginPort());
    ASSERT_TRUE(choice.send(LoginCodec::lineChoice(check.session, check.lines[1])));
    const Bytes reply = choice.expect(1, 4);
    LineChoiceReply granted{};
    ASSERT_TRUE(LoginCodec::readLineChoiceReply(reply.data() + 2, static_cast<std::int32_t>(reply.size() - 2), granted));
    EXPECT_EQ(granted.result, 1);
    EXPECT_STREQ(granted.name, "two");

    RawClient line(check.lines[1].port);
    LineLoginRecord record{};
    record.keyId = check.session.keyId;
    std::memcpy(record.sessionData, check.session.sessionData, 40);
    ASSERT_TRUE(line.send(LoginCodec::lineLogin(record)));
    EXPECT_EQ(line.expect(0, 1), (Bytes{0, 1, 1, 0}));
    const Bytes list = line.expect(0, 2);
    ASSERT_EQ(list.size(), 3u + 86);
    EXPECT_EQ(list[2], 1);
    ASSERT_TRUE(line.send(LoginCodec::enterGame(0)));
    EXPECT_FALSE(line.expect(0, 8).empty());
    // The position after the entry: the line, then the main player's map, scene and point.
    const Bytes position = line.expect(0, 26);
    ASSERT_EQ(position.size(), 2u + 24);
    const auto field = [&position](std::size_t offset, auto value) {
        std::memcpy(&value, &position[2 + offset], sizeof value);
        return value;
    };
    EXPECT_EQ(field(0, std::uint32_t()), 2u);
    EXPECT_EQ(field(4, std::uint32_t()), 1001u);
    EXPECT_EQ(field(8, std::uint32_t()), 1001u);
    EXPECT_EQ(field(12, float()), 20.5f);
    EXPECT_EQ(field(16, float()), 20.5f);
    EXPECT_EQ(server.getWorldEntries(), 1);
    // What the client sends on entering the world is no line switch gone wrong.
    ASSERT_TRUE(line.send(Bytes{2, 40, 1, 0, 1, 0}));
    ASSERT_TRUE(line.send(Bytes{2, 40, 9, 0}));
    ASSERT_TRUE(line.send(LoginCodec::enterGame(0)));
    EXPECT_FALSE(line.expect(0, 8).empty());
    EXPECT_EQ(server.getProblems(), std::vector<std::string>{"in-game line switch of a wrong shape"});
}

TEST(LoginRoadServer, ChecksWhatTheClientSends)
{
    Standin::LoginRoadServer server(scenario(std::string(kLines) + "account 500\n"));
    ASSERT_TRUE(server.start());
    {
        RawClient old(server.loginPort());
        sendTicket(old, 0, "0.9");
        EXPECT_EQ(old.expect(1, 9), (Bytes{1, 9}));
    }
    {
        RawClient typed(server.loginPort());
        sendTicket(typed, 499, "1.0.3");
        EXPECT_EQ(readSession(typed).result, 3);
    }
    {
        RawClient typed(server.loginPort());
        sendTicket(typed, 500, "1.0.3");
        EXPECT_EQ(readSession(typed).result, 0);
    }
    // A session that is not the one handed out is refused.
    RawClient choice(server.loginPort());
    SessionRecord forged{};
    ServerLineEntry entry{};
    std::strcpy(entry.name, "one");
    ASSERT_TRUE(choice.send(LoginCodec::lineChoice(forged, entry)));
    const Bytes reply = choice.expect(1, 4);
    ASSERT_EQ(reply.size(), 74u);
    EXPECT_EQ(reply[2 + 64], 0);
    EXPECT_EQ(server.getProblems().size(), 2u);
}

TEST(LoginRoadServer, FullLinesAndResumedSessions)
{
    Standin::LoginRoadServer server(scenario(std::string(kLines) + "full 1\nresume two\n"));
    ASSERT_TRUE(server.start());
    RawClient login(server.loginPort());
    sendTicket(login, 0, "1.0.3");
    const LoginCodec::SessionCheck check = readSession(login);
    EXPECT_EQ(check.lineServerName, "two");
    // The resume is granted without a choice.
    const Bytes pushed = login.expect(1, 4);
    ASSERT_EQ(pushed.size(), 74u);
    EXPECT_EQ(pushed[2 + 64], 1);

    ASSERT_TRUE(login.send(LoginCodec::lineChoice(check.session, check.lines[0])));
    const Bytes full = login.expect(1, 4);
    ASSERT_EQ(full.size(), 74u);
    EXPECT_EQ(full[2 + 64], 2);

    RawClient line(check.lines[1].port);
    LineLoginRecord record{};
    record.keyId = check.session.keyId;
    std::memcpy(record.sessionData, check.session.sessionData, 40);
    ASSERT_TRUE(line.send(LoginCodec::lineLogin(record)));
    EXPECT_FALSE(line.expect(0, 8).empty());
}

TEST(LoginRoadServer, CreatesAndDeletesCharactersOfTheAccount)
{
    Standin::LoginRoadServer server(scenario(kLines));
    ASSERT_TRUE(server.start());
    RawClient line(server.linePort(0));
    // A creation: race, a name of at most 23 bytes, two reserved bytes, the career.
    auto create = [&line](std::uint8_t race, const std::string& name, std::uint8_t career) {
        Bytes m{0, 4, race};
        m.resize(3 + 24, 0);
        std::memcpy(&m[3], name.data(), std::min<std::size_t>(name.size(), 23));
        m.insert(m.end(), {0, 0, career});
        EXPECT_TRUE(line.send(m));
    };
    create(3, "abc", 4);
    Bytes list = line.expect(0, 2);
    ASSERT_EQ(list.size(), 3u + 2 * 86);
    EXPECT_EQ(list[2], 2);
    const std::uint8_t* added = &list[3 + 86];
    std::int64_t id = 0;
    std::memcpy(&id, added, 8);
    EXPECT_EQ(id, 2001);
    EXPECT_EQ(Bytes(added + 8, added + 14), (Bytes{'a', 0, 'b', 0, 'c', 0}));
    EXPECT_EQ(added[40], 3);
    EXPECT_EQ(added[42], 4);

    // The server decides on names: the separators of the client's cells and links are refused.
    const struct
    {
        const char* name;
        const char* text;
    } refused[] = {{"a;b", "名字中包含非法字符"}, {"a,b", "名字中包含非法字符"}, {"a#b", "名字中包含非法字符"},
                   {"a:b", "名字中包含非法字符"}, {"abc", "角色名已存在"}};
    for (const auto& r : refused)
    {
        create(3, r.name, 4);
        const Bytes text = line.expect(0, 6);
        ASSERT_FALSE(text.empty()) << r.name;
        EXPECT_STREQ(reinterpret_cast<const char*>(&text[2]), r.text) << r.name;
    }
    create(1, "c3", 1);
    create(1, "c4", 1);
    line.expect(0, 2);
    line.expect(0, 2);
    create(1, "c5", 1);
    const Bytes full = line.expect(0, 6);
    ASSERT_FALSE(full.empty());
    EXPECT_STREQ(reinterpret_cast<const char*>(&full[2]), "角色创建数量已满");
    EXPECT_EQ(server.getCharacters().size(), 4u);

    // Deleting an owned character sends the list without it; another id is a problem.
    Bytes remove{0, 5};
    const std::int64_t hero = 77;
    remove.insert(remove.end(), reinterpret_cast<const std::uint8_t*>(&hero),
                  reinterpret_cast<const std::uint8_t*>(&hero) + 8);
    ASSERT_TRUE(line.send(remove));
    list = line.expect(0, 2);
    ASSERT_EQ(list.size(), 3u + 3 * 86);
    EXPECT_TRUE(server.getProblems().empty());
    ASSERT_TRUE(line.send(remove));
    EXPECT_FALSE(line.expect(0, 6).empty());
    EXPECT_EQ(server.getProblems().size(), 1u);
}
