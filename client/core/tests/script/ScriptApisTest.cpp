#include "../support/LogLineRecorder.h"
#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/script/CLuaScriptEngine_Client.h"
#include "client/core/script/IScriptApiHost.h"
#include "client/core/script/ScriptApis.h"
#include "client/core/script/ScriptResult.h"
#include "KorvTestPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lua.hpp>

#include <stdexcept>
#include <string>
#include <vector>

using ::testing::_;
using ::testing::DoAll;
using ::testing::InSequence;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;
using ::testing::StrEq;

namespace
{
class MockSocket : public IClientSocketClient
{
public:
    MOCK_METHOD(int, connect, (const char*, std::int32_t, const ProxySettings&), (override));
    MOCK_METHOD(void, close, (), (override));
    MOCK_METHOD(int, send, (const void*, std::int32_t), (override));
    MOCK_METHOD(bool, isConnected, (), (override));
};

class MockEngine : public ILuaScriptEngine_Client
{
public:
    MOCK_METHOD(std::int32_t, Create, (), (override));
    MOCK_METHOD(std::int32_t, Startup, (), (override));
    MOCK_METHOD(std::int32_t, Init, (), (override));
    MOCK_METHOD(std::int32_t, LoadFile, (const char*), (override));
    MOCK_METHOD(std::int32_t, CallFunction, (const char*, ScriptValueList*, ScriptValueList*), (override));
    MOCK_METHOD(std::int32_t, GetLuaState, (lua_State**), (override));
    MOCK_METHOD(std::int32_t, CallString, (const char*), (override));
    MOCK_METHOD(std::int32_t, OnScriptUpdate, (std::int32_t), (override));
    MOCK_METHOD(std::int32_t, GetGlobalValue, (std::int32_t, std::int32_t, std::int32_t), (override));
};

class MockHost : public IScriptApiHost
{
public:
    MOCK_METHOD(IClientSocketClient*, getClientSocket, (), (override));
    MOCK_METHOD(ILuaScriptEngine_Client*, getScriptEngine, (), (override));
    MOCK_METHOD(std::uint32_t, getSelectedEntity, (), (override));
    MOCK_METHOD(bool, setLoginState, (std::int32_t), (override));
    MOCK_METHOD(std::int32_t, getCurrentPageId, (), (override));
    MOCK_METHOD(void, returnToActorPage, (), (override));
    MOCK_METHOD(bool, hasMainPlayer, (), (override));
    MOCK_METHOD(std::int32_t, getMainPlayerId, (), (override));
    MOCK_METHOD(std::int32_t, getMainPlayerPropInt, (std::int32_t, std::int32_t), (override));
    MOCK_METHOD(bool, getMainPlayerTeam, (ScriptTeamState&), (override));
    MOCK_METHOD(void, showTip, (std::int32_t, std::int32_t), (override));
    MOCK_METHOD(void, requestPassInteraction, (std::int32_t, std::uint16_t), (override));
    MOCK_METHOD(void, requestPassVieAndManage, (std::int32_t), (override));
    MOCK_METHOD(void, inviteToUnion, (const char*, std::int32_t), (override));
    MOCK_METHOD(void, setMainPlayerSpeed, (float), (override));
    MOCK_METHOD(void, requestSmallGame, (std::int32_t), (override));
    MOCK_METHOD(void, requestBagRange, (std::int32_t, std::int32_t), (override));
    MOCK_METHOD(void, requestInsertCard, (std::int32_t), (override));
    MOCK_METHOD(bool, reloadGlobalCfg, (const char*), (override));
    MOCK_METHOD(void, refreshPropertyRtt, (), (override));
    MOCK_METHOD(void, refreshPetRtt, (), (override));
    MOCK_METHOD(void, refreshTeamRtt, (), (override));
    MOCK_METHOD(void, setExpressionPlayTimer, (std::int32_t), (override));
    MOCK_METHOD(void, setSystemNoticePlayTimer, (std::int32_t, std::int32_t), (override));
};

using Bytes = std::vector<std::uint8_t>;

// The real host module and Lua state, with the client behind mocks.
class ScriptApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_engine.Create(), ScriptResult::Ok);
        ASSERT_EQ(m_engine.Init(), ScriptResult::Ok);
        ASSERT_EQ(m_engine.GetLuaState(&m_lua), ScriptResult::Ok);
        ON_CALL(m_host, getClientSocket()).WillByDefault(Return(&m_socket));
        ON_CALL(m_socket, send(_, _)).WillByDefault(Invoke([this](const void* data, std::int32_t length) {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            m_sent.emplace_back(bytes, bytes + length);
            return 1;
        }));
        ScriptApis::setHost(&m_host);
    }
    void TearDown() override { ScriptApis::setHost(nullptr); }

    // Runs "return <call>"; the values it returned, as text ("nil" for nil).
    std::vector<std::string> run(const std::string& call)
    {
        std::vector<std::string> values;
        const int base = lua_gettop(m_lua);
        EXPECT_EQ(luaL_loadstring(m_lua, ("return " + call).c_str()), 0);
        if (lua_pcall(m_lua, 0, LUA_MULTRET, 0) != 0)
        {
            m_error = lua_tostring(m_lua, -1);
            lua_settop(m_lua, base);
            values.push_back("error");
            return values;
        }
        for (int i = base + 1; i <= lua_gettop(m_lua); ++i)
            values.push_back(lua_isnil(m_lua, i) ? "nil" : lua_tostring(m_lua, i));
        lua_settop(m_lua, base);
        return values;
    }
    std::vector<std::string> one(const char* value) { return {value}; }

    LogLineRecorder m_rec;
    CLuaScriptEngine_Client m_engine{KORV_LUAMODULE_DIR};
    lua_State* m_lua = nullptr;
    NiceMock<MockHost> m_host;
    NiceMock<MockSocket> m_socket;
    std::vector<Bytes> m_sent;
    std::string m_error;
};
} // namespace

TEST_F(ScriptApiTest, MessagesPutTheirBytesOnTheClientSocket)
{
    struct Case
    {
        std::string call;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"ToolAPI.SetMaxCompetitor(3)", {0x02, 0x36, 0x21, 0x03, 0x00, 0x00, 0x00}},
        {"ToolAPI.SetMaxCompetitor(-2)", {0x02, 0x36, 0x21, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"ToolAPI.ReLand()", {0x00, 0x14}},
        {"ToolAPI.ExcServerScript('go 1')", {0x00, 0x10, 'g', 'o', ' ', '1', 0x00}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        m_sent.clear();
        EXPECT_EQ(run(c.call), one("1"));
        ASSERT_EQ(m_sent.size(), 1u);
        EXPECT_EQ(m_sent[0], c.bytes);
    }
}

TEST_F(ScriptApiTest, ReLandSetsLoginStateThreeBeforeSending)
{
    InSequence order;
    EXPECT_CALL(m_host, setLoginState(3)).WillOnce(Return(true));
    EXPECT_CALL(m_socket, send(_, 2)).WillOnce(Return(1));
    EXPECT_EQ(run("ToolAPI.ReLand()"), one("1"));
}

TEST_F(ScriptApiTest, ServerScriptTextOverTheLimitIsRefused)
{
    EXPECT_EQ(run("ToolAPI.ExcServerScript(string.rep('a', 509))"), one("1"));
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0].size(), 2u + 510u);
    EXPECT_EQ(m_sent[0].back(), 0);

    m_sent.clear();
    EXPECT_EQ(run("ToolAPI.ExcServerScript(string.rep('a', 510))"), one("0"));
    EXPECT_TRUE(m_sent.empty()) << "no message with the id alone";
    EXPECT_TRUE(m_rec.saw("[ToolAPI::ExcServerScript]script text of 510 characters refused"));
}

TEST_F(ScriptApiTest, TraceWritesTheTextVerbatim)
{
    EXPECT_EQ(run("TraceAPI.ScriptTrace('hp %d of %s: 100%')"), one("1"));
    EXPECT_EQ(run("TraceAPI.ScriptError('bad %n here')"), one("1"));
    const std::string trace = m_rec.find("hp %d of %s: 100%");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.substr(0, 2), "I|");
    EXPECT_NE(trace.find("|<GLOBAL>|"), std::string::npos);
    EXPECT_EQ(m_rec.levelOf("bad %n here"), 5);

    EXPECT_CALL(m_host, getSelectedEntity()).WillOnce(Return(42u));
    EXPECT_EQ(run("ToolAPI.TraceTargetEntity()"), one("1"));
    EXPECT_EQ(m_rec.levelOf("targetID:42"), 2);
}

TEST_F(ScriptApiTest, RequestsReachTheMainPlayersSystems)
{
    {
        InSequence order;
        EXPECT_CALL(m_host, requestPassInteraction(7, 4464)); // 70000 cut to 16 bits
        EXPECT_CALL(m_host, requestPassVieAndManage(-3));
        EXPECT_CALL(m_host, inviteToUnion(StrEq("Ann"), 12));
        EXPECT_CALL(m_host, setMainPlayerSpeed(1.5f));
        EXPECT_CALL(m_host, requestSmallGame(2)); // 2.9 truncated
        EXPECT_CALL(m_host, requestBagRange(5, 5));
        EXPECT_CALL(m_host, requestInsertCard(11));
        EXPECT_CALL(m_host, setExpressionPlayTimer(9));
        EXPECT_CALL(m_host, setSystemNoticePlayTimer(1, 3000));
        EXPECT_CALL(m_host, reloadGlobalCfg(StrEq("GameConfig/csv/GlobalCfg.csv"))).WillOnce(Return(true));
        EXPECT_CALL(m_host, refreshPropertyRtt());
        EXPECT_CALL(m_host, refreshPetRtt());
        EXPECT_CALL(m_host, refreshTeamRtt());
    }
    for (const char* call : {"ToolAPI.PassInterative(7, 70000)", "ToolAPI.PassVieAndManage(-3)",
                             "ToolAPI.InviteToUnion('Ann')", "ToolAPI.ChangeMainPlayerSpeed(1.5)",
                             "ToolAPI.RequestPGG(2.9)", "ToolAPI.PutItemIn(5)", "ToolAPI.InsertCard(11)",
                             "ToolAPI.SetExpressionPlayTimer(9)", "ToolAPI.SetSystemNoticePlayTimer(1, 3000)",
                             "ToolAPI.RefreshRttParam()", "DoubleExpAPI.ReceiveDoubleExp()"})
        EXPECT_EQ(run(call), one("1")) << call;
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(ScriptApiTest, LoadFileAnswersZeroWhetherOrNotTheFileLoaded)
{
    MockEngine engine;
    ON_CALL(m_host, getScriptEngine()).WillByDefault(Return(&engine));
    EXPECT_CALL(engine, LoadFile(StrEq("LuaScript/UI/Game.lua"))).WillOnce(Return(ScriptResult::Ok));
    EXPECT_CALL(engine, LoadFile(StrEq("missing.lua"))).WillOnce(Return(ScriptResult::Failed));
    EXPECT_EQ(run("ToolAPI.LoadFile('LuaScript/UI/Game.lua')"), one("0"));
    EXPECT_EQ(run("ToolAPI.LoadFile('missing.lua')"), one("0"));
}

TEST_F(ScriptApiTest, ReSelectorAsksOnlyTheGamePage)
{
    EXPECT_CALL(m_host, getCurrentPageId()).WillOnce(Return(1)).WillOnce(Return(-1)).WillRepeatedly(Return(2));
    EXPECT_CALL(m_host, returnToActorPage()).Times(2); // the game page itself sends [0][23] only once
    EXPECT_EQ(run("ToolAPI.ReSelector()"), one("0"));
    EXPECT_EQ(run("ToolAPI.ReSelector()"), one("0"));
    EXPECT_EQ(run("ToolAPI.ReSelector()"), one("1"));
    EXPECT_EQ(run("ToolAPI.ReSelector()"), one("1"));
}

TEST_F(ScriptApiTest, GameCoinUseCheckFollowsTheTeamRules)
{
    struct Case
    {
        const char* name;
        bool mainPlayer;
        std::int32_t prop153;
        bool hasTeam;
        ScriptTeamState team;
        int tip; // 0: none
        const char* result;
    };
    auto team = [](std::int32_t status, bool leads, std::int32_t members, std::int32_t ready) {
        ScriptTeamState t;
        t.status = status;
        t.leadsTeam = leads;
        t.memberCount = members;
        t.readyCount = ready;
        return t;
    };
    const Case cases[] = {
        {"no main player", false, 1, true, team(0, true, 5, 5), 0, "0"},
        {"not allowed", true, 0, true, team(0, true, 5, 5), 1997, "0"},
        {"no team system", true, 1, false, team(0, true, 5, 5), 0, "0"},
        {"team busy", true, 1, true, team(2, true, 5, 5), 1996, "0"},
        {"not the leader", true, 1, true, team(0, false, 5, 5), 1997, "0"},
        {"one not ready", true, 1, true, team(0, true, 5, 4), 1995, "0"},
        {"four members", true, 1, true, team(0, true, 4, 4), 1995, "0"},
        {"five ready", true, 1, true, team(0, true, 5, 5), 0, "1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ::testing::Mock::VerifyAndClearExpectations(&m_host);
        ON_CALL(m_host, hasMainPlayer()).WillByDefault(Return(c.mainPlayer));
        ON_CALL(m_host, getMainPlayerId()).WillByDefault(Return(77));
        ON_CALL(m_host, getMainPlayerPropInt(153, 0)).WillByDefault(Return(c.prop153));
        ON_CALL(m_host, getMainPlayerTeam(_)).WillByDefault(DoAll(SetArgReferee<0>(c.team), Return(c.hasTeam)));
        if (c.tip)
            EXPECT_CALL(m_host, showTip(77, c.tip));
        else
            EXPECT_CALL(m_host, showTip(_, _)).Times(0);
        EXPECT_EQ(run("ToolAPI.GameCoinUseCheck()"), one(c.result));
    }
}

TEST_F(ScriptApiTest, WrongArgumentsRaiseTheBindingsErrorAndRunNothing)
{
    struct Case
    {
        const char* call;
        const char* text;
    };
    const Case cases[] = {
        {"ToolAPI.SetMaxCompetitor('x')", "error in function 'tolua_LUAAPI_SetMaxArenaCompetitor'."},
        {"ToolAPI.ExcServerScript('a', 2)", "error in function 'tolua_LUAAPI_ExcServerScrip00'."},
        {"TraceAPI.ScriptTrace()", "error in function 'lua_LUAAPI_Trace'."},
        {"ToolAPI.PassInterative(1)", "error in function 'tolua_LUAAPI_PassInterative'."},
        {"ToolAPI.TraceTargetEntity(1)", "error in function 'tolua_LUAAPI_TraceTargetEntityID00'."},
        {"DoubleExpAPI.ReceiveDoubleExp(1)", "error in function 'tolua_LUAAPI_ReceiveDoubleExp00'."},
    };
    EXPECT_CALL(m_host, requestPassInteraction(_, _)).Times(0);
    EXPECT_CALL(m_host, getSelectedEntity()).Times(0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        m_error.clear();
        EXPECT_EQ(run(c.call), one("error"));
        EXPECT_NE(m_error.find(c.text), std::string::npos) << m_error;
    }
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(ScriptApiTest, FailingBodyGivesNoValueAndLogsItsText)
{
    EXPECT_CALL(m_host, requestInsertCard(1)).WillOnce(Invoke([](std::int32_t) -> void {
        throw std::runtime_error("card system gone");
    }));
    // The argument 1 is on the stack: it must not come back as the result.
    EXPECT_EQ(run("select('#', ToolAPI.InsertCard(1))"), one("0"));
    EXPECT_EQ(m_rec.levelOf("tolua_LUAAPI_InsertCard 调用非法"), 5);
    EXPECT_EQ(lua_gettop(m_lua), 0);
}

TEST_F(ScriptApiTest, WithoutTheClientFunctionsLogAndKeepTheirResults)
{
    ScriptApis::setHost(nullptr);
    EXPECT_EQ(run("ToolAPI.PassInterative(1, 2)"), one("1"));
    EXPECT_EQ(run("ToolAPI.ReSelector()"), one("0"));
    EXPECT_EQ(run("ToolAPI.GameCoinUseCheck()"), one("0"));
    EXPECT_TRUE(m_rec.saw("[ToolAPI::PassInterative]no script host"));

    ScriptApis::setHost(&m_host);
    EXPECT_CALL(m_host, getClientSocket()).WillRepeatedly(Return(nullptr));
    EXPECT_EQ(run("ToolAPI.SetMaxCompetitor(1)"), one("1"));
    EXPECT_TRUE(m_rec.saw("[ToolAPI::SetMaxCompetitor]no client socket"));
}
