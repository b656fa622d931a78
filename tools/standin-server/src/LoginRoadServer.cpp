#include "standin/LoginRoadServer.h"

#include "client/core/login/LoginRecords.h"
#include "tessel/string/StringUtil.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>

namespace Standin
{
namespace
{
const std::size_t kTicketBlock = 2048;

Bytes message(std::uint8_t module, std::uint8_t sub, const void* data = nullptr, std::size_t size = 0)
{
    Bytes b{module, sub};
    const auto* p = static_cast<const std::uint8_t*>(data);
    if (p)
        b.insert(b.end(), p, p + size);
    return b;
}

template <class T> Bytes message(std::uint8_t module, std::uint8_t sub, const T& record)
{
    return message(module, sub, &record, sizeof record);
}

void setText(char* field, std::size_t width, const std::string& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

std::string fieldText(const std::uint8_t* field, std::size_t width)
{
    const void* zero = std::memchr(field, 0, width);
    return std::string(reinterpret_cast<const char*>(field),
                       zero ? static_cast<const std::uint8_t*>(zero) - field : width);
}
} // namespace

LoginRoadServer::LoginRoadServer(LoginRoadScenario scenario)
    : m_scenario(std::move(scenario)), m_characters(m_scenario.characters)
{
    for (auto& line : m_lines)
        line = std::make_unique<StandinServer>();
    std::random_device seed;
    std::mt19937 random(seed());
    for (std::uint8_t& b : m_session)
        b = static_cast<std::uint8_t>(random());
}

LoginRoadServer::~LoginRoadServer()
{
    stop();
}

void LoginRoadServer::setWorld(WorldScenario world, const std::string& folder)
{
    m_world = std::move(world);
    m_moves.setWorld(m_world, folder, [this](const std::string& text) { problem(text); });
}

void LoginRoadServer::problem(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_problems.push_back(text);
}

std::vector<std::string> LoginRoadServer::getProblems() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_problems;
}

std::vector<LoginRoadScenario::Character> LoginRoadServer::getCharacters() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_characters;
}

Bytes LoginRoadServer::characterList() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Bytes list{static_cast<std::uint8_t>(m_characters.size())};
    for (const LoginRoadScenario::Character& c : m_characters)
    {
        std::uint8_t record[86] = {};
        std::memcpy(record, &c.id, 8);
        const std::u16string name = Tessel::StringUtil::gbkToUtf16(c.name);
        std::memcpy(record + 8, name.data(), std::min<std::size_t>(name.size(), 16) * 2);
        record[40] = c.raceId;
        record[42] = c.career;
        record[44] = c.level;
        list.insert(list.end(), record, record + sizeof record);
    }
    return message(LoginMsg::LineModule, LoginMsg::CharacterList, list.data(), list.size());
}

bool LoginRoadServer::start(std::uint16_t loginPort)
{
    m_resuming = !m_scenario.resumeLine.empty();
    m_login.on(LoginMsg::LoginModule, LoginMsg::LoginTicket,
               [this](StandinServer& s, const Bytes& p) { onTicket(s, p); });
    m_login.on(LoginMsg::LoginModule, LoginMsg::LineChoice,
               [this](StandinServer& s, const Bytes& p) { onLineChoice(s, p); });
    for (std::size_t i = 0; i < LineServers; ++i)
        installLineHandlers(*m_lines[i], i);
    if (!m_login.start(loginPort))
        return false;
    for (std::size_t i = 0; i < LineServers; ++i)
    {
        const std::uint16_t port = loginPort ? static_cast<std::uint16_t>(loginPort + 1 + i) : 0;
        if (!m_lines[i]->start(port))
            return false;
    }
    m_running = true;
    return true;
}

void LoginRoadServer::stop()
{
    m_running = false;
    for (std::thread& t : m_droppers)
        t.join();
    m_droppers.clear();
    m_login.stop();
    for (auto& line : m_lines)
        line->stop();
}

Bytes LoginRoadServer::sessionCheck() const
{
    Bytes b(m_session, m_session + 48);
    b.push_back(m_scenario.refuse);
    char name[64];
    setText(name, sizeof name, m_resuming ? m_scenario.resumeLine : std::string());
    b.insert(b.end(), name, name + sizeof name);
    b.push_back(static_cast<std::uint8_t>(m_scenario.lines.size()));
    for (std::size_t i = 0; i < m_scenario.lines.size(); ++i)
    {
        const LoginRoadScenario::Line& line = m_scenario.lines[i];
        ServerLineEntry e{};
        setText(e.ip, sizeof e.ip, "127.0.0.1");
        e.port = m_lines[i % LineServers]->port();
        setText(e.name, sizeof e.name, line.name);
        e.open = line.open ? 1 : 0;
        e.lineId = line.id;
        e.players = line.players;
        e.maxPlayers = line.maxPlayers;
        const auto* p = reinterpret_cast<const std::uint8_t*>(&e);
        b.insert(b.end(), p, p + sizeof e);
    }
    return message(LoginMsg::LoginModule, LoginMsg::SessionCheckResult, b.data(), b.size());
}

void LoginRoadServer::onTicket(StandinServer& server, const Bytes& p)
{
    // part byte, u16 length, the block; part 1 adds the account and the version text.
    if (p.size() < 2 + 3 + kTicketBlock || p[2] > 1 || (p[3] | (p[4] << 8)) != kTicketBlock)
        return problem("log-in ticket of a wrong shape");
    if (p[2] == 0)
        return;
    if (p.size() < 2 + 3 + kTicketBlock + 4 + 1 || p.back() != 0)
        return problem("log-in ticket part 1 without account and version");
    std::int32_t account = 0;
    std::memcpy(&account, &p[2 + 3 + kTicketBlock], 4);
    const std::string version(reinterpret_cast<const char*>(&p[2 + 3 + kTicketBlock + 4]));
    if (version != m_scenario.version)
    {
        server.sendMessage(message(LoginMsg::LoginModule, LoginMsg::VersionRejected));
        return;
    }
    // A typed account belongs to a client started by hand: only the scenario's.
    if (account != 0 && !m_scenario.acceptsAccount(account))
    {
        Bytes refused = sessionCheck();
        refused[2 + 48] = 3;
        server.sendMessage(refused);
        return problem("account " + std::to_string(account) + " is not allowed");
    }
    Bytes extra(37, 0);
    std::memcpy(extra.data(), "10.0.0.1", 8);
    extra[36] = 1;
    server.sendMessages({message(LoginMsg::LoginModule, LoginMsg::LoginExtraData, extra.data(), extra.size()),
                         sessionCheck()});
    if (m_resuming && m_scenario.refuse == 0)
    {
        LineChoiceReply reply{};
        setText(reply.name, sizeof reply.name, m_scenario.resumeLine);
        reply.result = 1;
        reply.resumeLevel = 10;
        server.sendMessage(message(LoginMsg::LoginModule, LoginMsg::LineChoiceReplyId, reply));
    }
}

bool LoginRoadServer::sessionEchoed(const std::uint8_t* record)
{
    if (std::memcmp(record, m_session, sizeof m_session) == 0)
        return true;
    problem("session not echoed");
    return false;
}

void LoginRoadServer::onLineChoice(StandinServer& server, const Bytes& p)
{
    if (p.size() != 2 + sizeof(LineChoiceRecord))
        return problem("line choice of " + std::to_string(p.size()) + " bytes");
    LineChoiceReply reply{};
    std::memcpy(reply.name, &p[2 + 48], sizeof reply.name);
    const std::string name = fieldText(&p[2 + 48], 64);
    const LoginRoadScenario::Line* line = m_scenario.findLine(name);
    if (!sessionEchoed(&p[2]) || !line || !line->open)
        reply.result = 0;
    else if (m_scenario.isFull(line->id) || line->players >= line->maxPlayers)
        reply.result = 2;
    else
        reply.result = 1;
    if (!line)
        problem("no line named " + name);
    server.sendMessage(message(LoginMsg::LoginModule, LoginMsg::LineChoiceReplyId, reply));
}

void LoginRoadServer::installLineHandlers(StandinServer& server, std::size_t index)
{
    server.on(LoginMsg::LineModule, LoginMsg::LineLogin, [this, index](StandinServer& s, const Bytes& p) {
        if (onLineLogin(s, p) && (m_resuming || m_inGame))
            pushWorld(s, index);
    });
    server.on(LoginMsg::LineModule, LoginMsg::EnterGame, [this, index](StandinServer& s, const Bytes& p) {
        onEnterGame(s, p);
        if (p.size() == 3)
            pushWorld(s, index);
    });
    server.on(LoginMsg::LineModule, LoginMsg::DeleteCharacter,
              [this](StandinServer& s, const Bytes& p) { onDelete(s, p); });
    server.on(LoginMsg::LineModule, LoginMsg::CreateCharacter,
              [this](StandinServer& s, const Bytes& p) { onCreate(s, p); });
    server.on(LoginMsg::LineModule, LoginMsg::ReselectRequest, [](StandinServer& s, const Bytes&) {
        const std::uint8_t yes = 1;
        s.sendMessage(message(LoginMsg::LineModule, LoginMsg::ReselectReply, &yes, 1));
    });
    server.on(LoginMsg::LineModule, LoginMsg::ClientQuit, [this](StandinServer& s, const Bytes&) {
        m_inGame = false;
        const std::uint8_t leave = 1;
        s.sendMessage(message(LoginMsg::LineModule, LoginMsg::LeaveReply, &leave, 1));
    });
    server.on(LoginMsg::LineModule, LoginMsg::ChangeLineRequest,
              [this](StandinServer& s, const Bytes& p) { onChangeLineRequest(s, p); });
    server.on(LoginMsg::EntityModule, LoginMsg::InGameLineSwitch,
              [this](StandinServer& s, const Bytes& p) { onLineSwitch(s, p); });
    server.on(LoginMsg::EntityModule, 0, [this](StandinServer& s, const Bytes& p) {
        m_moves.onRequest(p, [&s](const Bytes& m) { s.sendMessage(m); });
    });
    for (std::uint8_t sub : {std::uint8_t(78), std::uint8_t(134), std::uint8_t(22)})
        server.on(LoginMsg::EntityModule, sub, [this, sub](StandinServer&, const Bytes& p) { onEntityRequest(sub, p); });
    // Operating a logic object: the scenario decides whether and how it answers.
    server.on(8, 41, [this](StandinServer& s, const Bytes& p) {
        std::vector<Bytes> replies;
        std::string refusal;
        if (!m_world.answerOperate(p, replies, refusal))
            return problem(refusal);
        if (!replies.empty())
            s.sendMessages(replies);
    });
}

void LoginRoadServer::onEntityRequest(std::uint8_t sub, const Bytes& p)
{
    // 78: a state change (op 0 or 1, then the state); 134: the option byte.
    if (sub == 78 && (p.size() != 8 || p[2] != 0 || p[3] > 1))
        problem("state change request of a wrong shape");
    if (sub == 134 && p.size() != 3)
        problem("option byte request of a wrong shape");
    // 22: a relive, op 2 with the target's handle, or the relive box's op 0 or 1 alone.
    if (sub == 22 && !((p.size() == 7 && p[2] == 2) || (p.size() == 3 && p[2] <= 1)))
        problem("relive request of a wrong shape");
}

bool LoginRoadServer::onLineLogin(StandinServer& server, const Bytes& p)
{
    if (p.size() != 2 + sizeof(LineLoginRecord) || !sessionEchoed(&p[2]))
    {
        if (p.size() != 2 + sizeof(LineLoginRecord))
            problem("line log-in of " + std::to_string(p.size()) + " bytes");
        const std::uint8_t refused[] = {3, 0, 'b', 'a', 'd', 0};
        server.sendMessage(message(LoginMsg::LineModule, LoginMsg::LineLoginResult, refused, sizeof refused));
        return false;
    }
    const std::uint8_t accepted[] = {1, 0};
    server.sendMessage(message(LoginMsg::LineModule, LoginMsg::LineLoginResult, accepted, sizeof accepted));
    if (m_resuming || m_inGame)
        return true;
    server.sendMessage(characterList());
    return true;
}

void LoginRoadServer::onEnterGame(StandinServer&, const Bytes& p)
{
    if (p.size() != 3 || p[2] >= getCharacters().size())
        problem("enter game with no character of the list");
    else
        m_chosen = p[2];
}

void LoginRoadServer::pushWorld(StandinServer& server, std::size_t index)
{
    // The main player's creation record, then the other entities, one message each.
    const std::vector<LoginRoadScenario::Character> characters = getCharacters();
    const std::string name = m_chosen < characters.size() ? characters[m_chosen].name : std::string("hero");
    const Bytes entry = m_world.mainPlayerRecord(name, m_moves.nowMs());
    m_moves.reset(m_world.mainPlayer.x, m_world.mainPlayer.y);
    // The line, then where the main player stands: the client takes its map, scene and
    // point from here, so zeros would put it on cell (0, 0) of map 0.
    std::uint8_t position[24] = {};
    const std::uint32_t line = index < m_scenario.lines.size() ? m_scenario.lines[index].id : 1;
    const std::uint32_t map = static_cast<std::uint32_t>(m_world.mainPlayer.map);
    std::memcpy(position, &line, 4);
    std::memcpy(position + 4, &map, 4);
    std::memcpy(position + 8, &map, 4); // the scene id is the map's, as in the entry record
    std::memcpy(position + 12, &m_world.mainPlayer.x, 4);
    std::memcpy(position + 16, &m_world.mainPlayer.y, 4);
    std::vector<Bytes> messages{message(LoginMsg::LineModule, LoginMsg::WorldEntry, entry.data(), entry.size()),
                                message(LoginMsg::LineModule, LoginMsg::CurrentLine, position, sizeof position)};
    for (const Bytes& record : m_world.entities)
        messages.push_back(message(LoginMsg::LineModule, 9, record.data(), record.size()));
    server.sendMessages(messages);
    if (!m_world.timed.empty() && m_worldEntries == 0)
        sendTimed(server);
    m_resuming = false;
    m_inGame = true;
    ++m_worldEntries;
    if (m_scenario.dropSeconds > 0 && m_worldEntries == 1)
    {
        StandinServer* target = &server;
        const int seconds = m_scenario.dropSeconds;
        m_droppers.emplace_back([this, target, seconds] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
            while (m_running && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (m_running)
                target->resetClient();
        });
    }
}

void LoginRoadServer::onDelete(StandinServer& server, const Bytes& p)
{
    std::int64_t id = 0;
    if (p.size() == 10)
        std::memcpy(&id, &p[2], 8);
    bool owned = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_characters.begin(); it != m_characters.end() && p.size() == 10; ++it)
        {
            if (it->id == id)
            {
                m_characters.erase(it);
                owned = true;
                break;
            }
        }
    }
    if (owned)
    {
        server.sendMessage(characterList());
        return;
    }
    problem("delete of a character the account does not own");
    const char text[] = "角色不存在";
    server.sendMessage(message(LoginMsg::LineModule, LoginMsg::CharacterPageText, text, sizeof text));
}

void LoginRoadServer::onCreate(StandinServer& server, const Bytes& p)
{
    // race u8, name char[24] ending within it, two reserved bytes, career u8.
    if (p.size() != 2 + 28 || p[2 + 24] != 0)
        return problem("character creation of a wrong shape");
    LoginRoadScenario::Character c;
    c.raceId = p[2];
    c.name = fieldText(&p[3], 24);
    c.career = p[2 + 27];
    c.level = 1;
    const char* refusal = nullptr;
    bool ok = false;
    const std::u16string wide = Tessel::StringUtil::gbkToUtf16(c.name, &ok);
    // The separators of the client's own cells and links never go into a name: the server decides.
    if (!ok || wide.size() < 2 || wide.size() > 16 || c.name.find_first_of(";,#:") != std::string::npos)
        refusal = "名字中包含非法字符";
    else if (c.career < 1 || c.career > 8 || c.raceId == 0)
        refusal = "角色数据错误";
    else
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::int64_t next = 2000;
        for (const LoginRoadScenario::Character& other : m_characters)
        {
            if (other.name == c.name)
                refusal = "角色名已存在";
            next = std::max(next, other.id);
        }
        if (!refusal && m_characters.size() >= MostCharacters)
            refusal = "角色创建数量已满";
        if (!refusal)
        {
            c.id = next + 1;
            m_characters.push_back(c);
        }
    }
    if (refusal)
    {
        server.sendMessage(
            message(LoginMsg::LineModule, LoginMsg::CharacterPageText, refusal, std::strlen(refusal) + 1));
        return;
    }
    server.sendMessage(characterList());
}

void LoginRoadServer::onChangeLineRequest(StandinServer& server, const Bytes& p)
{
    Bytes reply(65, 0);
    if (p.size() >= 2 + 64)
    {
        std::memcpy(reply.data(), &p[2], 64);
        const LoginRoadScenario::Line* line = m_scenario.findLine(fieldText(&p[2], 64));
        reply[64] = line && line->open && !m_scenario.isFull(line->id) ? 1 : 0;
    }
    server.sendMessage(message(LoginMsg::LineModule, LoginMsg::ChangeLineReplyId, reply.data(), reply.size()));
}

void LoginRoadServer::sendTimed(StandinServer& server)
{
    StandinServer* target = &server;
    std::vector<WorldScenario::Timed> timed = m_world.timed;
    std::stable_sort(timed.begin(), timed.end(),
                     [](const WorldScenario::Timed& a, const WorldScenario::Timed& b) { return a.afterMs < b.afterMs; });
    m_droppers.emplace_back([this, target, timed] {
        const auto start = std::chrono::steady_clock::now();
        for (const WorldScenario::Timed& t : timed)
        {
            const auto when = start + std::chrono::milliseconds(t.afterMs);
            while (m_running && std::chrono::steady_clock::now() < when)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!m_running)
                return;
            // A map change moves the place the main player's paths are checked from.
            if (t.message.size() == 22 && t.message[0] == 0 && t.message[1] == 11)
            {
                std::int32_t fields[5];
                std::memcpy(fields, &t.message[2], sizeof fields);
                m_moves.enterMap(fields[0], static_cast<std::uint32_t>(fields[1]), fields[2] + 0.5f, fields[3] + 0.5f);
            }
            target->sendMessage(t.message);
        }
    });
}

void LoginRoadServer::onLineSwitch(StandinServer& server, const Bytes& p)
{
    // The world entry's request: operation u16 1 and a u16 value; nothing to answer here.
    if (p.size() == 6 && p[2] == 1 && p[3] == 0)
        return;
    // operation u16 2, the target line id u32.
    if (p.size() != 8 || p[2] != 2)
        return problem("in-game line switch of a wrong shape");
    ChangeLineRecord order{};
    std::memcpy(&order.value1, &p[4], 4);
    server.sendMessage(message(LoginMsg::LineModule, LoginMsg::ChangeLineOrder, order));
}
} // namespace Standin
