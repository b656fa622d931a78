// The stand-in game server: listens on 127.0.0.1, runs a script for each
// client and records what the client sends.
//   korv-standin-server [--port N] [--script FILE] [--record FILE]
//                       [--des KEY0:KEY1] [--socks4 PORT] [--socks5 PORT]
//                       [--socks-user U --socks-password P]
//   korv-standin-server --login-road FILE [--world FILE] [--port N] [--record FILE]
//                       the log-in road of a scenario: log-in server on N, line servers on N+1 and N+2;
//                       each received message recorded as "login|line0|line1 recv HEX";
//                       --world: the game world sent on entering the game (see WorldScenario.h)
#include "standin/LoginRoadServer.h"
#include "standin/Script.h"
#include "standin/SocksProxy.h"
#include "standin/StandinServer.h"
#include "standin/WorldScenario.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <chrono>

namespace
{
volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

int usage()
{
    std::fprintf(stderr, "usage: korv-standin-server [--port N] [--script FILE] [--record FILE] [--des KEY0:KEY1]\n"
                         "       [--socks4 PORT] [--socks5 PORT] [--socks-user U --socks-password P]\n"
                         "       korv-standin-server --login-road FILE [--world FILE] [--port N] [--record FILE]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    unsigned long port = 8666, socks4 = 0, socks5 = 0;
    std::string scriptFile, recordFile, des, socksUser, socksPassword, roadFile, worldFile;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--port" && value(v))
            port = std::strtoul(v.c_str(), nullptr, 10);
        else if (a == "--socks4" && value(v))
            socks4 = std::strtoul(v.c_str(), nullptr, 10);
        else if (a == "--socks5" && value(v))
            socks5 = std::strtoul(v.c_str(), nullptr, 10);
        else if (a == "--script" && value(scriptFile))
            ;
        else if (a == "--record" && value(recordFile))
            ;
        else if (a == "--login-road" && value(roadFile))
            ;
        else if (a == "--world" && value(worldFile))
            ;
        else if (a == "--des" && value(des))
            ;
        else if (a == "--socks-user" && value(socksUser))
            ;
        else if (a == "--socks-password" && value(socksPassword))
            ;
        else
            return usage();
    }
    if (port > 65535 || socks4 > 65535 || socks5 > 65535)
        return usage();

    if (!roadFile.empty())
    {
        std::ifstream in(roadFile);
        std::stringstream text;
        text << in.rdbuf();
        Standin::LoginRoadScenario scenario;
        int line = 0;
        if (!in || !scenario.parse(text.str(), &line))
        {
            std::fprintf(stderr, "scenario %s: error at line %d\n", roadFile.c_str(), line);
            return 1;
        }
        Standin::LoginRoadServer road(scenario);
        if (!worldFile.empty())
        {
            std::ifstream worldIn(worldFile);
            std::stringstream worldText;
            worldText << worldIn.rdbuf();
            Standin::WorldScenario world;
            int worldLine = 0;
            if (!worldIn || !world.parse(worldText.str(), &worldLine))
            {
                std::fprintf(stderr, "world %s: error at line %d\n", worldFile.c_str(), worldLine);
                return 1;
            }
            const std::size_t slash = worldFile.find_last_of('/');
            road.setWorld(std::move(world), slash == std::string::npos ? std::string(".") : worldFile.substr(0, slash));
        }
        std::ofstream record;
        std::mutex recordMutex;
        if (!recordFile.empty())
        {
            record.open(recordFile, std::ios::app);
            auto recorder = [&record, &recordMutex](const char* who) {
                return [&record, &recordMutex, who](Standin::StandinServer&, const Standin::Bytes& payload) {
                    std::lock_guard<std::mutex> lock(recordMutex);
                    record << who << " recv " << Standin::Script::toHex(payload) << '\n';
                    record.flush();
                };
            };
            road.loginServer().onAny(recorder("login"));
            road.lineServer(0).onAny(recorder("line0"));
            road.lineServer(1).onAny(recorder("line1"));
        }
        if (!road.start(static_cast<std::uint16_t>(port)))
        {
            std::fprintf(stderr, "cannot listen on 127.0.0.1:%lu and the two ports after it\n", port);
            return 1;
        }
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        std::printf("stand-in log-in road on 127.0.0.1:%u, lines on %u and %u\n", road.loginPort(), road.linePort(0),
                    road.linePort(1));
        std::fflush(stdout);
        std::size_t reported = 0;
        while (!g_stop)
        {
            const std::vector<std::string> problems = road.getProblems();
            for (; reported < problems.size(); ++reported)
                std::fprintf(stderr, "client: %s\n", problems[reported].c_str());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        road.stop();
        return 0;
    }

    Standin::Script script;
    if (!scriptFile.empty())
    {
        std::ifstream in(scriptFile);
        std::stringstream text;
        text << in.rdbuf();
        int line = 0;
        if (!in || !script.parse(text.str(), &line))
        {
            std::fprintf(stderr, "script %s: error at line %d\n", scriptFile.c_str(), line);
            return 1;
        }
    }

    Standin::StandinServer server;
    if (!des.empty())
    {
        auto colon = des.find(':');
        if (colon == std::string::npos)
            return usage();
        server.setCipher(true, static_cast<std::uint32_t>(std::strtoul(des.substr(0, colon).c_str(), nullptr, 16)),
                         static_cast<std::uint32_t>(std::strtoul(des.substr(colon + 1).c_str(), nullptr, 16)));
    }
    std::ofstream record;
    if (!recordFile.empty())
    {
        record.open(recordFile, std::ios::app);
        server.onAny([&record](Standin::StandinServer&, const Standin::Bytes& payload) {
            record << "recv " << Standin::Script::toHex(payload) << '\n';
            record.flush();
        });
    }
    if (!server.start(static_cast<std::uint16_t>(port)))
    {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%lu\n", port);
        return 1;
    }
    std::unique_ptr<Standin::SocksProxy> proxy4, proxy5;
    if (socks4)
    {
        proxy4 = std::make_unique<Standin::SocksProxy>(Standin::SocksProxy::Options{4, "", "", 1});
        if (!proxy4->start(static_cast<std::uint16_t>(socks4)))
            return 1;
    }
    if (socks5)
    {
        proxy5 = std::make_unique<Standin::SocksProxy>(Standin::SocksProxy::Options{5, socksUser, socksPassword, 1});
        if (!proxy5->start(static_cast<std::uint16_t>(socks5)))
            return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("stand-in server on 127.0.0.1:%u\n", server.port());
    std::fflush(stdout);

    // The script runs once for each new client.
    int served = 0;
    while (!g_stop)
    {
        if (server.getAcceptedCount() > served && server.isClientConnected())
        {
            served = server.getAcceptedCount();
            if (!script.run(server))
                std::fprintf(stderr, "client %d: script stopped early\n", served);
        }
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
