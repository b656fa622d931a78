#include "client/core/globalprovider/ScriptApiHost.h"

#include "client/chat/ITipMsg.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/page/IPage.h"
#include "client/core/page/IPageManager.h"
#include "client/entity/IEntity.h"
#include "client/tables/IGlobalCfg.h"

namespace
{
void notAvailable(const char* operation)
{
    CLIENT_LOG_E("[ScriptApiHost::%s]the system it needs is not available", operation);
}
} // namespace

IClientSocketClient* ScriptApiHost::getClientSocket()
{
    return m_provider.getClientSocket();
}

std::uint32_t ScriptApiHost::getSelectedEntity()
{
    return m_provider.getSelectedEntity();
}

bool ScriptApiHost::setLoginState(std::int32_t state)
{
    return m_provider.setLoginState(state);
}

std::int32_t ScriptApiHost::getCurrentPageId()
{
    IPageManager* pages = m_provider.getPageManager();
    IPage* page = pages ? pages->getCurrentPage() : nullptr;
    return page ? page->getPageId() : -1;
}

void ScriptApiHost::returnToActorPage()
{
    notAvailable("returnToActorPage");
}

bool ScriptApiHost::hasMainPlayer()
{
    return m_provider.getMainPlayer() != nullptr;
}

std::int32_t ScriptApiHost::getMainPlayerId()
{
    return m_provider.getMainPlayerId();
}

std::int32_t ScriptApiHost::getMainPlayerPropInt(std::int32_t id, std::int32_t def)
{
    IEntity* player = m_provider.getMainPlayer();
    return player ? player->getPropInt(id, def) : def;
}

bool ScriptApiHost::getMainPlayerTeam(ScriptTeamState&)
{
    notAvailable("getMainPlayerTeam");
    return false;
}

void ScriptApiHost::showTip(std::int32_t playerId, std::int32_t tipId)
{
    if (ITipMsg* tips = m_provider.getTipMsg())
        tips->show(playerId, tipId);
    else
        notAvailable("showTip");
}

void ScriptApiHost::requestPassInteraction(std::int32_t, std::uint16_t)
{
    notAvailable("requestPassInteraction");
}

void ScriptApiHost::requestPassVieAndManage(std::int32_t)
{
    notAvailable("requestPassVieAndManage");
}

void ScriptApiHost::inviteToUnion(const char*, std::int32_t)
{
    notAvailable("inviteToUnion");
}

void ScriptApiHost::setMainPlayerSpeed(float)
{
    notAvailable("setMainPlayerSpeed");
}

void ScriptApiHost::requestSmallGame(std::int32_t)
{
    notAvailable("requestSmallGame");
}

void ScriptApiHost::requestBagRange(std::int32_t, std::int32_t)
{
    notAvailable("requestBagRange");
}

void ScriptApiHost::requestInsertCard(std::int32_t)
{
    notAvailable("requestInsertCard");
}

bool ScriptApiHost::reloadGlobalCfg(const char* path)
{
    IGlobalCfg* cfg = m_provider.getGlobalCfg();
    if (!cfg)
    {
        notAvailable("reloadGlobalCfg");
        return false;
    }
    return cfg->create(path);
}

void ScriptApiHost::refreshPropertyRtt()
{
    notAvailable("refreshPropertyRtt");
}

void ScriptApiHost::refreshPetRtt()
{
    notAvailable("refreshPetRtt");
}

void ScriptApiHost::refreshTeamRtt()
{
    notAvailable("refreshTeamRtt");
}

void ScriptApiHost::setExpressionPlayTimer(std::int32_t)
{
    notAvailable("setExpressionPlayTimer");
}

void ScriptApiHost::setSystemNoticePlayTimer(std::int32_t, std::int32_t)
{
    notAvailable("setSystemNoticePlayTimer");
}
