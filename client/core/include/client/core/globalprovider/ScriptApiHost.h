#pragma once
#include "client/core/script/IScriptApiHost.h"

class IGlobalProvider;

// The script libraries' view of the client, over the registry. Systems that
// are not there yet are reported in the log and the call does nothing.
class ScriptApiHost : public IScriptApiHost
{
public:
    ScriptApiHost(IGlobalProvider& provider, ILuaScriptEngine_Client* engine) : m_provider(provider), m_engine(engine) {}
    virtual ~ScriptApiHost() = default;

    IClientSocketClient* getClientSocket() override;
    ILuaScriptEngine_Client* getScriptEngine() override { return m_engine; }
    std::uint32_t getSelectedEntity() override;
    bool setLoginState(std::int32_t state) override;
    std::int32_t getCurrentPageId() override;
    void returnToActorPage() override;
    bool hasMainPlayer() override;
    std::int32_t getMainPlayerId() override;
    std::int32_t getMainPlayerPropInt(std::int32_t id, std::int32_t def) override;
    bool getMainPlayerTeam(ScriptTeamState& team) override;
    void showTip(std::int32_t playerId, std::int32_t tipId) override;
    void requestPassInteraction(std::int32_t gate, std::uint16_t value) override;
    void requestPassVieAndManage(std::int32_t gate) override;
    void inviteToUnion(const char* name, std::int32_t reason) override;
    void setMainPlayerSpeed(float speed) override;
    void requestSmallGame(std::int32_t value) override;
    void requestBagRange(std::int32_t first, std::int32_t last) override;
    void requestInsertCard(std::int32_t value) override;
    bool reloadGlobalCfg(const char* path) override;
    void refreshPropertyRtt() override;
    void refreshPetRtt() override;
    void refreshTeamRtt() override;
    void setExpressionPlayTimer(std::int32_t value) override;
    void setSystemNoticePlayTimer(std::int32_t value, std::int32_t intervalMs) override;

private:
    IGlobalProvider& m_provider;
    ILuaScriptEngine_Client* m_engine;
};
