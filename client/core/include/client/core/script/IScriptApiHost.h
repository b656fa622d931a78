#pragma once
#include "client/core/script/ScriptTeamState.h"

#include <cstdint>

class IClientSocketClient;
class ILuaScriptEngine_Client;

// The client as the script libraries reach it (the registry provides it).
// Operations on the main player's systems and on windows do nothing when the
// main player, the system or the window does not exist.
class IScriptApiHost
{
public:
    virtual IClientSocketClient* getClientSocket() = 0;
    virtual ILuaScriptEngine_Client* getScriptEngine() = 0;
    virtual std::uint32_t getSelectedEntity() = 0;
    virtual bool setLoginState(std::int32_t state) = 0;
    // Page id of the current page (0 log-in, 1 character, 2 game); -1 without one.
    virtual std::int32_t getCurrentPageId() = 0;
    // The current page's request to return to character selection.
    virtual void returnToActorPage() = 0;

    virtual bool hasMainPlayer() = 0;
    virtual std::int32_t getMainPlayerId() = 0;
    virtual std::int32_t getMainPlayerPropInt(std::int32_t id, std::int32_t def) = 0;
    // False without a main player or without its team system (entity system 4).
    virtual bool getMainPlayerTeam(ScriptTeamState& team) = 0;
    // The tip-message service's show tip (player id, tip id, six zeros).
    virtual void showTip(std::int32_t playerId, std::int32_t tipId) = 0;

    // Toll-gate system (36): interaction request and contest-and-management request.
    virtual void requestPassInteraction(std::int32_t gate, std::uint16_t value) = 0;
    virtual void requestPassVieAndManage(std::int32_t gate) = 0;
    // Union system (39): invite by name.
    virtual void inviteToUnion(const char* name, std::int32_t reason) = 0;
    // The main player's view: the model-view wrapper's speed.
    virtual void setMainPlayerSpeed(float speed) = 0;
    // Small-game system (42): game request.
    virtual void requestSmallGame(std::int32_t value) = 0;
    // Item bag (13): the range request for bag indexes first..last.
    virtual void requestBagRange(std::int32_t first, std::int32_t last) = 0;
    // Card collection system (59): insert-card request.
    virtual void requestInsertCard(std::int32_t value) = 0;

    // Reloads the global configuration table from path.
    virtual bool reloadGlobalCfg(const char* path) = 0;
    // Render-to-texture refresh of the property, pet and team windows.
    virtual void refreshPropertyRtt() = 0;
    virtual void refreshPetRtt() = 0;
    virtual void refreshTeamRtt() = 0;
    // The emote window manager's play-timer value.
    virtual void setExpressionPlayTimer(std::int32_t value) = 0;
    // The system notice panel's timer (value, interval in milliseconds).
    virtual void setSystemNoticePlayTimer(std::int32_t value, std::int32_t intervalMs) = 0;

protected:
    ~IScriptApiHost() = default;
};
