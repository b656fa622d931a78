#pragma once
// The three pages on a registry of doubles, a table GUI and the pages' own boxes.
#include "../../../../core/tests/mocks/MockedRegistry.h"
#include "../../../../core/tests/support/LogLineRecorder.h"
#include "../../../../../tessel/tests/support/TempFolder.h"
#include "FakePageWindows.h"
#include "client/core/launch/LaunchBlock.h"
#include "client/core/login/LoginCodec.h"
#include "client/core/login/LoginRoadData.h"
#include "client/pages/ActorPage.h"
#include "client/pages/GamePage.h"
#include "client/pages/LoginPage.h"
#include "client/pages/PageMessageBoxes.h"
#include "platform/window/MessageQueue.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "KorvTestPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>

class PageFixture : public ::testing::Test
{
public:
    using Bytes = std::vector<std::uint8_t>;

    static ServerLineEntry entry(std::uint16_t lineId, const char* name, std::int32_t players = 1,
                                 std::int32_t maxPlayers = 100, std::uint8_t open = 1)
    {
        ServerLineEntry e{};
        std::strcpy(e.ip, "127.0.0.1");
        e.port = static_cast<std::uint16_t>(9200 + lineId);
        std::strcpy(e.name, name);
        e.open = open;
        e.lineId = lineId;
        e.players = players;
        e.maxPlayers = maxPlayers;
        return e;
    }
    static Bytes sessionCheck(std::uint8_t result, const std::vector<ServerLineEntry>& lines,
                              const char* lineServer = "")
    {
        Bytes b(113, 0);
        b[0] = 0x21;
        b[48] = result;
        std::strcpy(reinterpret_cast<char*>(&b[49]), lineServer);
        b.push_back(static_cast<std::uint8_t>(lines.size()));
        for (const ServerLineEntry& e : lines)
        {
            const auto* p = reinterpret_cast<const std::uint8_t*>(&e);
            b.insert(b.end(), p, p + sizeof e);
        }
        return b;
    }
    static Bytes lineReply(const char* name, std::int32_t result)
    {
        LineChoiceReply r{};
        std::strcpy(r.name, name);
        r.result = result;
        const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
        return Bytes(p, p + sizeof r);
    }

    void SetUp() override
    {
        using ::testing::_;
        LoginRoadData::instance().reset();
        drainQueue();
        for (const char* name : {"TmpCreateActor", "TmpCreateActor/NameStatic", "TmpCreateActor/NameEdit",
                                 "TmpCreateActor/submit", "TmpMessageBox", "TmpMessageBoxText", "TmpMessageBoxBtnOK",
                                 "TmpMessageBox/Close", "TmpSelectActor", "TmpSelectActor/CreateActor"})
            gui.wins[name];
        std::vector<std::string> line = {"TmpSelectLine", "TmpSelectLine/TitleText", "TmpSelectLine/OK",
                                         "TmpSelectLine/ChangeLine", "TmpSelectLine/Close"};
        for (const char* part : {"", "/LineIDImage", "/PKMode", "/LineInfo", "/Selected", "/Hover", "/Current"})
            line.push_back(std::string("TmpSelectLine/Line0") + part);
        gui.layouts["TmpSelectLine.layout"] = line;
        gui.layouts["MainPanelShade.layout"] = {"MainPanelShade"};
        gui.layouts["TmpTestWeather.layout"] = {"TmpTestWeather"};
        gui.layoutDir = KORV_DATA_UI;

        ON_CALL(reg.timeAxis, setTimer(_, _, _, _, _))
            .WillByDefault([this](std::uint32_t id, Tessel::ITimerSink*, std::uint32_t interval, const char*,
                                  std::int32_t) {
                timers[id] = interval;
                return true;
            });
        ON_CALL(reg.timeAxis, killTimer(_, _)).WillByDefault([this](std::uint32_t id, Tessel::ITimerSink*) {
            timers.erase(id);
        });
        ON_CALL(reg.socket, connect(_, _, _))
            .WillByDefault([this](const char* host, std::int32_t port, const ProxySettings&) {
                connects.push_back(std::string(host) + ":" + std::to_string(port));
                return 1;
            });
        ON_CALL(reg.tables, getLineDataCfg()).WillByDefault(::testing::Return(nullptr));

        ASSERT_TRUE(folder.ok());
        std::filesystem::create_directories(folder.path() + "/client/config");
        std::filesystem::create_directories(folder.path() + "/config");
        writeFile("/client/config/Game.ini", "[userLancher]\nvalue=1\n");
        writeFile("/config/version.ini", "[VERSION]\nversion=1.0.3\n");
        reg.provider.getLaunchData()->setAddress("127.0.0.1");
        reg.provider.getLaunchData()->setPort(9100);
    }

    void TearDown() override { drainQueue(); }

protected:

    // Builds the pages through the page manager, which enters the log-in page.
    void start()
    {
        PageManager::PageMakers makers;
        makers.login = [this] {
            login = new LoginPage(context);
            login->setFiles(folder.path() + "/client/config/Game.ini", folder.path() + "/config/version.ini");
            return login;
        };
        makers.actor = [this] { return actor = new ActorPage(context); };
        makers.game = [this] { return game = new GamePage(context); };
        PageManager::ClientCounter counter;
        counter.take = [] { return ClientExistNone; };
        counter.give = [] {};
        reg.provider.pageManager().setClientCounter(counter);
        reg.provider.pageManager().setPageMakers(makers);
        reg.provider.pageManager().init();
    }

    void writeFile(const std::string& relative, const std::string& text)
    {
        std::ofstream(folder.path() + relative) << text;
    }
    void fire(std::uint32_t id, const Bytes& bytes = {})
    {
        reg.provider.getClientMsgServer()->fire(id, bytes.empty() ? nullptr : bytes.data(),
                                                static_cast<std::int32_t>(bytes.size()));
    }
    void receive(std::uint8_t module, std::uint8_t sub, const Bytes& payload)
    {
        Bytes b{module, sub};
        b.insert(b.end(), payload.begin(), payload.end());
        fire(1036, b);
    }
    // Ids of the messages sent, as "module/sub".
    std::vector<std::string> sentIds() const
    {
        std::vector<std::string> ids;
        for (const auto& m : reg.socket.sent)
            ids.push_back(std::to_string(m[0]) + "/" + std::to_string(m[1]));
        return ids;
    }
    int quitsPosted()
    {
        int quits = 0;
        Platform::WindowMessage msg;
        while (Platform::MessageQueue::current().peek(msg))
            quits += msg.id == Platform::MSG_QUIT;
        return quits;
    }
    static void drainQueue()
    {
        Platform::WindowMessage msg;
        while (Platform::MessageQueue::current().peek(msg))
        {
        }
    }
    // The text of the box the pages show last.
    std::string lastBoxText()
    {
        std::string text;
        for (const auto& w : gui.wins)
            if (w.first.find("PageMessageBox") == 0 && w.first.size() > 5 &&
                w.first.compare(w.first.size() - 5, 5, "/Text") == 0 && gui.visible(w.first.substr(0, w.first.size() - 5)))
                text = w.second.text;
        return text;
    }

    MockedRegistry reg;
    FakePageWindows gui;
    PageMessageBoxes boxes{&gui};
    PageContext context{reg.provider, &gui, &boxes};
    TempFolder folder{"pages"};
    LogLineRecorder log;
    std::map<std::uint32_t, std::uint32_t> timers;
    std::vector<std::string> connects;
    LoginPage* login = nullptr;
    ActorPage* actor = nullptr;
    GamePage* game = nullptr;
};
