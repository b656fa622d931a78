#include "client/core/gui/Duzo3V.h"

#include "client/battle/IActorBattlePanel.h"
#include "client/battle/IEntityBattleSceneSystem.h"
#include "client/battle/IMainPlayerBattleSkillPetUI_New.h"
#include "client/battle/IMainPlayerBattleSkillUI_New.h"
#include "client/battle/IMainPlayerSkillBoard_New.h"
#include "client/chat/IChatUI.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IEntity.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/item/IItemBagSubSystem.h"
#include "client/pet/IMainPlayerPetUI.h"
#include "client/ui/IMainPlayerWorldMap.h"
#include "client/social/IEntityUnionsubSystem.h"
#include "client/social/IUIinterface.h"
#include "client/ui/ICEGUIRuleMgr.h"
#include "client/ui/IGuiWindows.h"
#include "client/ui/IMainPlayerBattleSceneInsIssue.h"
#include "client/ui/IMainPlayerItemRelatedUI.h"
#include "client/ui/IMainPlayerProperty.h"
#include "client/ui/IMissionDetailUI.h"
#include "client/ui/INewGuildEntitySys.h"
#include "client/ui/IQuickPanel.h"
#include "client/ui/ISysOperation.h"
#include "platform/window/NativeWindow.h"
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"

#include <cstdlib>
#include <vector>

namespace
{
const std::int32_t kPropLevel = 18;
const char* const kMap = "MMap";
const char* const kMapTip = "MMap/Main/CS/Tip";

bool isAlt(std::uint32_t key)
{
    return key == Duzo3V::KEY_LEFT_ALT || key == Duzo3V::KEY_RIGHT_ALT;
}
bool ownMode(std::int32_t mode)
{
    return mode >= 1 && mode <= 6;
}
bool petMode(std::int32_t mode)
{
    return mode >= 7 && mode <= 9;
}

// Key-downs while Alt is held never reach the window (bit 29 of a key message is Alt).
bool altKeyDownFilter(const Platform::WindowMessage& msg)
{
    const bool keyDown = msg.id == Platform::MSG_KEYDOWN || msg.id == Platform::MSG_SYSKEYDOWN;
    return !(keyDown && ((static_cast<std::uint32_t>(msg.lParam) >> 29) & 1));
}

std::uint32_t keyOf(const void* data)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(data));
}
} // namespace

Duzo3V::Duzo3V(IGlobalProvider& provider)
    : m_provider(provider), m_altHeld(&Platform::NativeWindow::isAltHeld)
{
}

Duzo3V::~Duzo3V()
{
    if (m_hooked)
        Platform::NativeWindow::setKeyFilter(Platform::NativeWindow::KeyFilter());
}

void Duzo3V::init()
{
    if (Tessel::EventServer* events = m_provider.getEventServer())
    {
        Tessel::EventServerDelegatePtr create(
            new Tessel::EventServerDelegateTemplate<Duzo3V>(&Duzo3V::onMainPlayerCreate, this));
        events->subscribe(EVENT_MAINPLAYER_CREATE, &create);
        Tessel::EventServerDelegatePtr destroy(
            new Tessel::EventServerDelegateTemplate<Duzo3V>(&Duzo3V::onMainPlayerDestroy, this));
        events->subscribe(EVENT_MAINPLAYER_DESTROY, &destroy);
    }
    Platform::NativeWindow::setKeyFilter(&altKeyDownFilter);
    m_hooked = true;
}

void Duzo3V::subscribeKeys(bool subscribe)
{
    Tessel::ClientMsgServer* server = m_provider.getClientMsgServer();
    if (!server)
        return;
    const struct
    {
        std::uint32_t id;
        std::int32_t (Duzo3V::*method)(std::uint32_t, const void*, std::int32_t);
    } keys[] = {{MSG_KEY_UP_GAME, &Duzo3V::onKeyUpGame},
                {MSG_KEY_UP, &Duzo3V::onKeyUp},
                {MSG_KEY_DOWN, &Duzo3V::onKeyDown}};
    for (const auto& key : keys)
    {
        Tessel::ClientMsgServerDelegatePtr holder(
            new Tessel::ClientMsgServerDelegateTemplate<Duzo3V>(key.method, this));
        if (subscribe)
            server->subscribe(key.id, &holder);
        else
            server->unsubscribe(key.id, &holder);
    }
}

std::int32_t Duzo3V::onMainPlayerCreate(const Tessel::EventData*)
{
    subscribeKeys(true);
    return 0;
}

std::int32_t Duzo3V::onMainPlayerDestroy(const Tessel::EventData*)
{
    subscribeKeys(false);
    return 0;
}

std::int32_t Duzo3V::onKeyUpGame(std::uint32_t, const void*, std::int32_t)
{
    return 0;
}

template <class T> T* Duzo3V::present(T* service, const char* what)
{
    if (!service && m_reported.insert(what).second)
        TESSEL_LOG(Client::instance(), Tessel::LOG_W, "[Duzo3V]no %s yet: its hot keys do nothing", what);
    return service;
}

IMainPlayerProvider* Duzo3V::panels()
{
    return present(m_provider.getMainPlayerProvider(), "MainPlayerProvider");
}

bool Duzo3V::isWindowVisible(const char* name)
{
    IGuiWindows* windows = present(m_provider.getGuiWindows(), "GUI windows");
    return windows && windows->isVisible(name);
}

void Duzo3V::toggleRuledWindow(const char* name)
{
    if (ICEGUIRuleMgr* rules = present(m_provider.getCEGUIRuleMgr(), "CCEGUIRuleMgr"))
        rules->openOrClose(name, !isWindowVisible(name), 1);
}

IEntityBattleSceneSystem* Duzo3V::battleGridOf(IEntity& player)
{
    IEntityBattleSceneSystem* scene =
        entitySystemOf<IEntityBattleSceneSystem>(&player, SystemKindBattleScene);
    return scene && scene->isInGrid(player.getId()) ? scene : nullptr;
}

std::int32_t Duzo3V::onKeyUp(std::uint32_t, const void* data, std::int32_t)
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player)
        return 0;
    const std::uint32_t key = keyOf(data);
    IMainPlayerProvider* ui = panels();
    if (isAlt(key))
    {
        if (IMainPlayerWorldMap* map = ui ? present(ui->getMainPlayerWorldMap(), "MainPlayerWorldMap") : nullptr)
            map->setAltDown(false);
    }
    if (key == KEY_TAB)
    {
        toggleRuledWindow(kMap);
        if (IGuiWindows* windows = m_provider.getGuiWindows())
        {
            const std::int32_t level = player->getPropInt(kPropLevel, 0);
            windows->setVisible(kMapTip, level >= 10 && level <= 20);
        }
    }
    if (key >= KEY_F1 && key <= KEY_F8)
    {
        if (IQuickPanel* quick = ui ? present(ui->getQuickPanel(), "CQuickPanel") : nullptr)
            quick->useSlot(static_cast<std::int32_t>(key - KEY_F1));
    }
    else if (key == KEY_F9)
    {
        // Not while the main player takes part in a battle.
        IEntityBattleSceneSystem* scene =
            entitySystemOf<IEntityBattleSceneSystem>(player, SystemKindBattleScene);
        const std::int32_t id = player->getId();
        const bool inBattle =
            scene && (scene->isInGrid(id) || scene->isInFirstIdSet(id) || scene->isInSecondIdSet(id));
        if (!inBattle)
            if (ISysOperation* settings = present(m_provider.getSysOperation(), "CSysOperation"))
                settings->toggleSetting8();
    }
    else if (key == KEY_F11)
    {
        if (ISysOperation* settings = present(m_provider.getSysOperation(), "CSysOperation"))
            settings->toggleHideAll();
    }
    // Alt counts as it is at the release, not as it was at the press.
    if (m_altHeld && m_altHeld())
        onAltKeyUp(*player, key);
    return 0;
}

void Duzo3V::onAltKeyUp(IEntity& player, std::uint32_t key)
{
    IMainPlayerProvider* ui = panels();
    IMainPlayerBattleSceneInsIssue* instructions =
        ui ? present(ui->getBattleSceneInsIssue(), "MainPlayerBattleSceneInsIssue") : nullptr;
    const std::int32_t mode = instructions ? instructions->getMode() : 0;
    switch (key)
    {
    case KEY_SPACE:
        if (ISysOperation* settings = present(m_provider.getSysOperation(), "CSysOperation"))
            settings->toggleTray();
        break;
    case KEY_A:
        if (IEntityBattleSceneSystem* scene = battleGridOf(player))
            randomAttack(player, *scene, mode);
        break;
    case KEY_D:
        if (IEntityBattleSceneSystem* scene = battleGridOf(player))
        {
            if (ownMode(mode))
                scene->selectSkillTarget(0, 0, 4);
            else if (petMode(mode))
                scene->selfPetSelectAttackTarget(0, 0, 4);
        }
        break;
    case KEY_S:
        if (battleGridOf(player) && instructions)
        {
            if (ownMode(mode))
            {
                if (IMainPlayerBattleSkillUI_New* skills =
                        present(ui->getBattleSkillUI(), "MainPlayerBattleSkillUI_New"))
                    skills->toggle();
                instructions->setMode(1);
            }
            else if (petMode(mode))
            {
                if (IMainPlayerBattleSkillPetUI_New* skills =
                        present(ui->getBattleSkillPetUI(), "MainPlayerBattleSkillPetUI_New"))
                    skills->toggle();
                instructions->setMode(8);
            }
        }
        break;
    case KEY_X:
        if (IEntityBattleSceneSystem* scene = battleGridOf(player))
        {
            IItemBagSubSystem* bag = entitySystemOf<IItemBagSubSystem>(&player, SystemKindItemBag);
            const bool pet = findEntityByHandle(scene->getPetHandle()) != nullptr;
            std::int32_t next = 0;
            if (ownMode(mode) && scene->getInstructingSide() == 1)
                next = 3;
            else if ((ownMode(mode) && scene->getInstructingSide() == 2 && pet) || (petMode(mode) && pet))
                next = 9;
            if (next != 0 && bag)
            {
                bag->openForBattleUse();
                if (instructions)
                    instructions->setMode(next);
            }
        }
        break;
    case KEY_G:
        if (IEntityBattleSceneSystem* scene = battleGridOf(player))
        {
            if (scene->getInstructingSide() != 1 || !ui)
                break;
            if (IMainPlayerBattleSkillUI_New* skills =
                    present(ui->getBattleSkillUI(), "MainPlayerBattleSkillUI_New"))
                skills->show(false);
            if (instructions)
                instructions->setMode(4);
            if (IActorBattlePanel* panel = present(ui->getActorBattlePanel(), "CActorBattlePanel"))
                panel->show(false);
        }
        break;
    case KEY_W:
        if (IMainPlayerProperty* property =
                ui ? present(ui->getMainPlayerProperty(), "MainPlayerProperty") : nullptr)
            property->toggle();
        break;
    case KEY_E:
        if (IMainPlayerItemRelatedUI* items =
                ui ? present(ui->getMainPlayerItemRelatedUI(), "MainPlayerItemRelatedUI") : nullptr)
            items->showBag(!isWindowVisible("Bag"), 1);
        break;
    case KEY_C:
        if (IMainPlayerPetUI* pets = ui ? present(ui->getPetUI(), "MainPlayerPetUI") : nullptr)
            pets->toggle();
        break;
    case KEY_Q:
        if (IMissionDetailUI* missions = ui ? present(ui->getMissionDetailUI(), "MissionDetailUI") : nullptr)
            missions->onMainPlayerCreate();
        toggleRuledWindow("MissionDetail");
        break;
    case KEY_T:
        toggleRuledWindow("TeamManagerUI");
        break;
    case KEY_F:
        if (IUIinterface* friends = ui ? present(ui->getUIinterface(), "UIinterface") : nullptr)
            friends->toggleFriendManager();
        break;
    case KEY_J:
        if (!isWindowVisible("UnionMainUI"))
            if (IEntityUnionsubSystem* unions =
                    entitySystemOf<IEntityUnionsubSystem>(&player, SystemKindUnion))
                unions->requestRefresh();
        toggleRuledWindow("UnionMainUI");
        break;
    case KEY_1:
        if (IEntityBattleSceneSystem* scene =
                entitySystemOf<IEntityBattleSceneSystem>(&player, SystemKindBattleScene))
            scene->requestAutoBattle(scene->isAutoBattle() ? 0 : 1);
        break;
    case KEY_GRAVE:
        if (IChatUI* chat = ui ? present(ui->getChatUI(), "ChatUI") : nullptr)
            chat->switchChannel(1, "大区");
        break;
    case KEY_R:
        if (IMainPlayerSkillBoard_New* board =
                ui ? present(ui->getSkillBoard(), "MainPlayerSkillBoard_New") : nullptr)
            board->toggle();
        break;
    default:
        break;
    }
}

void Duzo3V::randomAttack(IEntity& player, IEntityBattleSceneSystem& scene, std::int32_t mode)
{
    if (!ownMode(mode) && !petMode(mode))
        return;
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::int32_t rowA = 0;
    std::int32_t rowB = 0;
    if (!scene.findInGrid(player.getId(), row, column) || !scene.getOpposingRows(row, rowA, rowB))
        return;
    std::vector<std::int32_t> targets;
    for (std::int32_t r = 0; r < IEntityBattleSceneSystem::GridRows; ++r)
    {
        if (r != rowA && r != rowB)
            continue;
        for (std::int32_t c = 0; c < IEntityBattleSceneSystem::GridColumns; ++c)
            if (const std::int32_t id = scene.getGridId(r, c))
                targets.push_back(id);
    }
    if (targets.empty())
        return;
    const std::int32_t target = targets[static_cast<std::size_t>(std::rand()) % targets.size()];
    if (ownMode(mode))
        scene.selectSkillTarget(0, target, 1);
    else
        scene.selfPetSelectAttackTarget(0, target, 1);
}

std::int32_t Duzo3V::onKeyDown(std::uint32_t, const void* data, std::int32_t)
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player)
        return 0;
    const std::uint32_t key = keyOf(data);
    if (isAlt(key))
    {
        IMainPlayerProvider* ui = panels();
        if (IMainPlayerWorldMap* map = ui ? present(ui->getMainPlayerWorldMap(), "MainPlayerWorldMap") : nullptr)
            map->setAltDown(true);
    }
    else if (key == KEY_ESCAPE)
    {
        IGuiWindows* windows = m_provider.getGuiWindows();
        INewGuildEntitySys* guide = entitySystemOf<INewGuildEntitySys>(player, SystemKindNewGuild);
        if (guide && windows && windows->exists("IdearPanel") && windows->isVisible("IdearPanel"))
        {
            const std::int32_t payload[2] = {1, 1};
            guide->guide(0, payload, static_cast<std::int32_t>(sizeof payload));
            return 0;
        }
        if (ICEGUIRuleMgr* rules = present(m_provider.getCEGUIRuleMgr(), "CCEGUIRuleMgr"))
            rules->onEscape();
    }
    return 0;
}
