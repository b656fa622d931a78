#pragma once
// A main window for the link's messages, a pump that plays the main thread,
// a temporary folder for the link error file and a stand-in server.
#include "client/core/clientsocket/ClientSocket.h"
#include "client/core/globalprovider/ReceivedPacketQueue.h"
#include "client/core/link/ProxySettings.h"
#include "client/core/route/LinkErrorFile.h"
#include "platform/window/MessageQueue.h"
#include "standin/StandinServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace LinkHarness
{
using Bytes = std::vector<std::uint8_t>;

struct Posted
{
    std::uint32_t id;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    std::string text; // read from the message while it is handled
};

class MainWindow
{
public:
    MainWindow()
    {
        handle = Platform::MessageQueue::current().createWindow("main", [this](const Platform::WindowMessage& m) {
            Posted p{m.id, m.wParam, m.lParam, {}};
            const char* text = nullptr;
            if (m.id == ClientSocket::MsgConnectFailed)
                text = reinterpret_cast<const char*>(m.wParam);
            else if (m.id == ClientSocket::MsgLinkError)
                text = reinterpret_cast<const char*>(m.lParam);
            if (text)
                p.text = text;
            messages.push_back(p);
            return 0;
        });
    }
    ~MainWindow() { Platform::MessageQueue::current().destroyWindow(handle); }

    const Posted* find(std::uint32_t id) const
    {
        for (const Posted& p : messages)
            if (p.id == id)
                return &p;
        return nullptr;
    }

    Platform::WindowHandle handle = 0;
    std::vector<Posted> messages;
};

// Handles posted messages on this thread until cond holds or the time is up.
inline bool pumpUntil(const std::function<bool()>& cond, int timeoutMs = 5000)
{
    auto& q = Platform::MessageQueue::current();
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        Platform::WindowMessage m;
        while (q.peek(m))
            q.dispatch(m);
        if (cond())
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        q.waitMessage(20);
    }
}

// Handles whatever arrives during ms.
inline void pumpFor(int ms)
{
    pumpUntil([] { return false; }, ms);
}

class LinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/korv-link-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        std::filesystem::create_directory(dir / "Log");
        LinkErrorFile::setPath((dir / "Log" / "ClientErr.txt").string());
        ASSERT_TRUE(server.start());
        client = std::make_unique<ClientSocket>(queue);
        ASSERT_TRUE(client->init(window.handle));
    }
    void TearDown() override
    {
        client.reset();
        server.stop();
        LinkErrorFile::setPath(LinkErrorFile::DefaultPath);
        std::filesystem::remove_all(dir);
    }

    std::string errorFile() const
    {
        std::ifstream in(dir / "Log" / "ClientErr.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    bool connectDirect(std::uint16_t port)
    {
        return client->connect("127.0.0.1", port, ProxySettings{}) == 1 &&
               pumpUntil([&] { return window.find(ClientSocket::MsgConnected) != nullptr; }) &&
               server.waitForClient(5000);
    }

    std::vector<Bytes> takePackets()
    {
        std::vector<Bytes> out;
        ReceivedPacket p;
        while (queue.popReceivedPacket(p))
        {
            out.emplace_back(p.data, p.data + p.length);
            releaseReceivedPacket(p);
        }
        return out;
    }

    bool pumpForPackets(std::size_t n, int timeoutMs = 5000)
    {
        return pumpUntil([&] { return queue.size() >= n; }, timeoutMs);
    }

    std::filesystem::path dir;
    MainWindow window;
    ReceivedPacketQueue queue;
    Standin::StandinServer server;
    std::unique_ptr<ClientSocket> client;
};
} // namespace LinkHarness
