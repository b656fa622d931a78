#include "ToolAPI.h"

#include "ScriptBinding.h"
#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/script/ILuaScriptEngine_Client.h"
#include "client/core/script/IScriptApiHost.h"
#include "client/core/script/ScriptApis.h"
#include "tessel/log/LogMacros.h"
#include "tessel/stream/oStreambuffer.h"

#include <cstring>

namespace
{
const char* const GlobalCfgPath = "GameConfig/csv/GlobalCfg.csv";
const std::int32_t UnionInviteReason = 12;
const std::int32_t GamePageId = 2;
const std::int32_t ReLandLoginState = 3;

IScriptApiHost* host(const char* who)
{
    IScriptApiHost* h = ScriptApis::getHost();
    if (!h)
        GLOBAL_LOG_E("[ToolAPI::%s]no script host", who);
    return h;
}

// Sends what was written; false (logged) without a host or socket.
bool send(const char* who, const Tessel::oStreambuffer& message)
{
    IScriptApiHost* h = host(who);
    if (!h)
        return false;
    IClientSocketClient* socket = h->getClientSocket();
    if (!socket)
    {
        GLOBAL_LOG_E("[ToolAPI::%s]no client socket", who);
        return false;
    }
    socket->send(message.data(), static_cast<std::int32_t>(message.pos()));
    return true;
}

void writeId(Tessel::oStreambuffer& out, std::uint8_t module, std::uint8_t sub)
{
    out << module << sub;
}
} // namespace

int ToolAPI::ExcServerScript(const char* text)
{
    std::uint8_t buffer[512];
    Tessel::oStreambuffer out(buffer, sizeof(buffer));
    writeId(out, 0, 16);
    const std::size_t length = text ? std::strlen(text) : 0;
    out.write(text, static_cast<std::uint32_t>(length + 1));
    if (!text || !out.good())
    {
        GLOBAL_LOG_E("[ToolAPI::ExcServerScript]script text of %u characters refused: at most %u fit",
                     static_cast<unsigned>(length), static_cast<unsigned>(sizeof(buffer) - 3));
        return 0;
    }
    send("ExcServerScript", out);
    return 1;
}

int ToolAPI::TraceTargetEntity()
{
    if (IScriptApiHost* h = host("TraceTargetEntity"))
        TESSEL_LOG(Tessel::GlobalLogSource::instance(), Tessel::LOG_I, "targetID:%d",
                   static_cast<int>(h->getSelectedEntity()));
    return 1;
}

int ToolAPI::PassInterative(std::int32_t gate, std::uint16_t value)
{
    if (IScriptApiHost* h = host("PassInterative"))
        h->requestPassInteraction(gate, value);
    return 1;
}

int ToolAPI::PassVieAndManage(std::int32_t gate)
{
    if (IScriptApiHost* h = host("PassVieAndManage"))
        h->requestPassVieAndManage(gate);
    return 1;
}

int ToolAPI::InviteToUnion(const char* name)
{
    if (IScriptApiHost* h = host("InviteToUnion"))
        h->inviteToUnion(name, UnionInviteReason);
    return 1;
}

int ToolAPI::ChangeMainPlayerSpeed(float speed)
{
    if (IScriptApiHost* h = host("ChangeMainPlayerSpeed"))
        h->setMainPlayerSpeed(speed);
    return 1;
}

int ToolAPI::RequestPGG(std::int32_t value)
{
    if (IScriptApiHost* h = host("RequestPGG"))
        h->requestSmallGame(value);
    return 1;
}

int ToolAPI::LoadFile(const char* path)
{
    IScriptApiHost* h = host("LoadFile");
    ILuaScriptEngine_Client* engine = h ? h->getScriptEngine() : nullptr;
    if (engine)
        engine->LoadFile(path);
    else if (h)
        GLOBAL_LOG_E("[ToolAPI::LoadFile]no script engine");
    return 0;
}

int ToolAPI::PutItemIn(std::int32_t index)
{
    if (IScriptApiHost* h = host("PutItemIn"))
        h->requestBagRange(index, index);
    return 1;
}

int ToolAPI::RefreshRttParam()
{
    if (IScriptApiHost* h = host("RefreshRttParam"))
    {
        h->reloadGlobalCfg(GlobalCfgPath);
        h->refreshPropertyRtt();
        h->refreshPetRtt();
        h->refreshTeamRtt();
    }
    return 1;
}

int ToolAPI::ReLand()
{
    if (IScriptApiHost* h = host("ReLand"))
        h->setLoginState(ReLandLoginState);
    std::uint8_t buffer[2];
    Tessel::oStreambuffer out(buffer, sizeof(buffer));
    writeId(out, 0, 20);
    send("ReLand", out);
    return 1;
}

int ToolAPI::ReSelector()
{
    IScriptApiHost* h = host("ReSelector");
    if (!h || h->getCurrentPageId() != GamePageId)
        return 0;
    h->returnToActorPage();
    return 1;
}

int ToolAPI::SetExpressionPlayTimer(std::int32_t value)
{
    if (IScriptApiHost* h = host("SetExpressionPlayTimer"))
        h->setExpressionPlayTimer(value);
    return 1;
}

int ToolAPI::SetSystemNoticePlayTimer(std::int32_t value, std::int32_t intervalMs)
{
    if (IScriptApiHost* h = host("SetSystemNoticePlayTimer"))
        h->setSystemNoticePlayTimer(value, intervalMs);
    return 1;
}

int ToolAPI::GameCoinUseCheck()
{
    const std::int32_t TipNotAllowed = 1997;
    const std::int32_t TipTeamBusy = 1996;
    const std::int32_t TipTeamNotReady = 1995;
    const std::int32_t PropGameCoinAllowed = 153;

    IScriptApiHost* h = host("GameCoinUseCheck");
    if (!h || !h->hasMainPlayer())
        return 0;
    const std::int32_t playerId = h->getMainPlayerId();
    if (h->getMainPlayerPropInt(PropGameCoinAllowed, 0) == 0)
    {
        h->showTip(playerId, TipNotAllowed);
        return 0;
    }
    ScriptTeamState team;
    if (!h->getMainPlayerTeam(team))
        return 0;
    if (team.status != 0)
    {
        h->showTip(playerId, TipTeamBusy);
        return 0;
    }
    if (!team.leadsTeam)
    {
        h->showTip(playerId, TipNotAllowed);
        return 0;
    }
    if (team.memberCount == 5 && team.readyCount == 5)
        return 1;
    h->showTip(playerId, TipTeamNotReady);
    return 0;
}

int ToolAPI::InsertCard(std::int32_t value)
{
    if (IScriptApiHost* h = host("InsertCard"))
        h->requestInsertCard(value);
    return 1;
}

int ToolAPI::SetMaxCompetitor(std::int32_t count)
{
    std::uint8_t buffer[256];
    Tessel::oStreambuffer out(buffer, sizeof(buffer));
    writeId(out, 2, 54);
    out << static_cast<std::uint8_t>(33) << count;
    send("SetMaxCompetitor", out);
    return 1;
}

// Bindings in the form tolua++ generates: argument checks, then the body.
namespace
{
using ScriptBinding::call;
using ScriptBinding::toInt32;

int tolua_LUAAPI_ExcServerScrip00(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isstring(tolua_S, 1, 0, &tolua_err) || !tolua_isnoobj(tolua_S, 2, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_ExcServerScrip00 调用非法",
                [&] { return ToolAPI::ExcServerScript(tolua_tostring(tolua_S, 1, 0)); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_ExcServerScrip00'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_TraceTargetEntityID00(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isnoobj(tolua_S, 1, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_TraceTargetEntityID00 调用非法",
                [] { return ToolAPI::TraceTargetEntity(); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_TraceTargetEntityID00'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_PassInterative(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isnumber(tolua_S, 1, 0, &tolua_err) || !tolua_isnumber(tolua_S, 2, 0, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_PassInterative 调用非法", [&] {
        return ToolAPI::PassInterative(toInt32(tolua_tonumber(tolua_S, 1, 0)),
                                       static_cast<std::uint16_t>(toInt32(tolua_tonumber(tolua_S, 2, 0))));
    });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_PassInterative'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_PassVieAndManage(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isnumber(tolua_S, 1, 0, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_PassVieAndManage 调用非法",
                [&] { return ToolAPI::PassVieAndManage(toInt32(tolua_tonumber(tolua_S, 1, 0))); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_PassVieAndManage'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_InviteToUnion(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isstring(tolua_S, 1, 0, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_InviteToUnion 调用非法",
                [&] { return ToolAPI::InviteToUnion(tolua_tostring(tolua_S, 1, 0)); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_InviteToUnion'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_ChangeMainPlayerSpeed00(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isnumber(tolua_S, 1, 0, &tolua_err) || !tolua_isnoobj(tolua_S, 2, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_ChangeMainPlayerSpeed00 调用非法",
                [&] { return ToolAPI::ChangeMainPlayerSpeed(static_cast<float>(tolua_tonumber(tolua_S, 1, 0))); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_ChangeMainPlayerSpeed00'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_RequestPGG(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isnumber(tolua_S, 1, 0, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_RequestPGG 调用非法",
                [&] { return ToolAPI::RequestPGG(toInt32(tolua_tonumber(tolua_S, 1, 0))); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_RequestPGG'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_LoadFile00(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isstring(tolua_S, 1, 0, &tolua_err) || !tolua_isnoobj(tolua_S, 2, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_LoadFile00 调用非法",
                [&] { return ToolAPI::LoadFile(tolua_tostring(tolua_S, 1, 0)); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_LoadFile00'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_PutItemIn(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isnumber(tolua_S, 1, 0, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_PutItemIn 调用非法",
                [&] { return ToolAPI::PutItemIn(toInt32(tolua_tonumber(tolua_S, 1, 0))); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_PutItemIn'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_RefreshRttParam(lua_State* tolua_S)
{
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_RefreshRttParam 调用非法",
                [] { return ToolAPI::RefreshRttParam(); });
}

int tolua_LUAAPI_ReLand(lua_State* tolua_S)
{
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_ReLand 调用非法", [] { return ToolAPI::ReLand(); });
}

int tolua_LUAAPI_ReSelector(lua_State* tolua_S)
{
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_ReSelector 调用非法", [] { return ToolAPI::ReSelector(); });
}

int tolua_LUAAPI_SetExpressionPlayTimer(lua_State* tolua_S)
{
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_SetExpressionPlayTimer 调用非法",
                [&] { return ToolAPI::SetExpressionPlayTimer(toInt32(tolua_tonumber(tolua_S, 1, 0))); });
}

int tolua_LUAAPI_SetSystemNoticePlayTimer(lua_State* tolua_S)
{
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_SetSystemNoticePlayTimer 调用非法", [&] {
        return ToolAPI::SetSystemNoticePlayTimer(toInt32(tolua_tonumber(tolua_S, 1, 0)),
                                                 toInt32(tolua_tonumber(tolua_S, 2, 0)));
    });
}

int tolua_LUAAPI_GameCoinUseCheck(lua_State* tolua_S)
{
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_GameCoinUseCheck 调用非法",
                [] { return ToolAPI::GameCoinUseCheck(); });
}

int tolua_LUAAPI_InsertCard(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isnumber(tolua_S, 1, 0, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_InsertCard 调用非法",
                [&] { return ToolAPI::InsertCard(toInt32(tolua_tonumber(tolua_S, 1, 0))); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_InsertCard'.", &tolua_err);
    return 0;
}

int tolua_LUAAPI_SetMaxArenaCompetitor(lua_State* tolua_S)
{
    tolua_Error tolua_err;
    if (!tolua_isnumber(tolua_S, 1, 0, &tolua_err))
        goto tolua_lerror;
    return call(tolua_S, __FILE__, __LINE__, "tolua_LUAAPI_SetMaxArenaCompetitor 调用非法",
                [&] { return ToolAPI::SetMaxCompetitor(toInt32(tolua_tonumber(tolua_S, 1, 0))); });
tolua_lerror:
    tolua_error(tolua_S, "#ferror in function 'tolua_LUAAPI_SetMaxArenaCompetitor'.", &tolua_err);
    return 0;
}

const luaL_Reg toolFunctions[] = {
    {"ExcServerScript", tolua_LUAAPI_ExcServerScrip00},
    {"TraceTargetEntity", tolua_LUAAPI_TraceTargetEntityID00},
    {"PassInterative", tolua_LUAAPI_PassInterative},
    {"PassVieAndManage", tolua_LUAAPI_PassVieAndManage},
    {"InviteToUnion", tolua_LUAAPI_InviteToUnion},
    {"ChangeMainPlayerSpeed", tolua_LUAAPI_ChangeMainPlayerSpeed00},
    {"RequestPGG", tolua_LUAAPI_RequestPGG},
    {"LoadFile", tolua_LUAAPI_LoadFile00},
    {"PutItemIn", tolua_LUAAPI_PutItemIn},
    {"RefreshRttParam", tolua_LUAAPI_RefreshRttParam},
    {"ReLand", tolua_LUAAPI_ReLand},
    {"ReSelector", tolua_LUAAPI_ReSelector},
    {"SetExpressionPlayTimer", tolua_LUAAPI_SetExpressionPlayTimer},
    {"SetSystemNoticePlayTimer", tolua_LUAAPI_SetSystemNoticePlayTimer},
    {"GameCoinUseCheck", tolua_LUAAPI_GameCoinUseCheck},
    {"InsertCard", tolua_LUAAPI_InsertCard},
    {"SetMaxCompetitor", tolua_LUAAPI_SetMaxArenaCompetitor},
    {nullptr, nullptr},
};
} // namespace

const luaL_Reg* ToolAPI::functions()
{
    return toolFunctions;
}
