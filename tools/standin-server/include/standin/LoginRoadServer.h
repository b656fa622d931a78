#pragma once
#include "standin/LoginRoadScenario.h"
#include "standin/MoveChecker.h"
#include "standin/StandinServer.h"
#include "standin/WorldScenario.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Standin
{
// The log-in road of a scenario: a log-in server and two line servers on
// 127.0.0.1. It checks what a server must (the version, the session echoed,
// line names, owned characters) and answers as the game's servers do.
class LoginRoadServer
{
public:
    static const std::size_t LineServers = 2;

    explicit LoginRoadServer(LoginRoadScenario scenario);
    ~LoginRoadServer();
    LoginRoadServer(const LoginRoadServer&) = delete;
    LoginRoadServer& operator=(const LoginRoadServer&) = delete;

    // The log-in port (0: ephemeral); the line servers take the two ports after
    // it, or ephemeral ones with 0.
    bool start(std::uint16_t loginPort = 0);
    void stop();

    std::uint16_t loginPort() const { return m_login.port(); }
    std::uint16_t linePort(std::size_t i) const { return m_lines[i]->port(); }
    StandinServer& loginServer() { return m_login; }
    StandinServer& lineServer(std::size_t i) { return *m_lines[i]; }

    // What the client did wrong, one line each.
    std::vector<std::string> getProblems() const;
    // The account's characters now: created and deleted ones included.
    std::vector<LoginRoadScenario::Character> getCharacters() const;
    // Most characters an account holds.
    static const std::size_t MostCharacters = 4;
    int getWorldEntries() const { return m_worldEntries; }
    // The world sent after "enter game"; before start. Its grid files are read from folder.
    void setWorld(WorldScenario world, const std::string& folder = std::string());
    // The main player's movement requests as this server holds them.
    const MoveChecker& moves() const { return m_moves; }

private:
    void onTicket(StandinServer& server, const Bytes& payload);
    void onLineChoice(StandinServer& server, const Bytes& payload);
    // True when the log-in was accepted.
    bool onLineLogin(StandinServer& server, const Bytes& payload);
    void onEnterGame(StandinServer& server, const Bytes& payload);
    void onDelete(StandinServer& server, const Bytes& payload);
    void onCreate(StandinServer& server, const Bytes& payload);
    Bytes characterList() const;
    void onChangeLineRequest(StandinServer& server, const Bytes& payload);
    void onLineSwitch(StandinServer& server, const Bytes& payload);
    void installLineHandlers(StandinServer& server, std::size_t index);
    void pushWorld(StandinServer& server, std::size_t index);
    void sendTimed(StandinServer& server);
    void onEntityRequest(std::uint8_t sub, const Bytes& payload);
    void problem(const std::string& text);
    bool sessionEchoed(const std::uint8_t* record);
    Bytes sessionCheck() const;

    LoginRoadScenario m_scenario;
    StandinServer m_login;
    std::unique_ptr<StandinServer> m_lines[LineServers];
    std::uint8_t m_session[48] = {};
    std::atomic<bool> m_resuming{false};
    std::atomic<bool> m_inGame{false};
    std::atomic<int> m_worldEntries{0};
    std::atomic<bool> m_running{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_problems;
    std::vector<LoginRoadScenario::Character> m_characters; // under m_mutex
    std::vector<std::thread> m_droppers;
    WorldScenario m_world;
    MoveChecker m_moves;
    // The character entering the game, by its place in the list.
    std::atomic<std::size_t> m_chosen{0};
};
} // namespace Standin
