#include "client/pages/SelectActorWindow.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/login/LoginRecords.h"
#include "client/item/IItemManager.h"
#include "client/item/ItemCfgRecord.h"
#include "client/item/ItemSuitRecord.h"
#include "client/item/ModelQueryRecord.h"
#include "client/pages/ActorPage.h"
#include "client/pages/CharacterModels.h"
#include "client/pages/IPageWindows.h"
#include "client/pages/PageSlots.h"
#include "client/pages/SuitWeapon.h"
#include "client/tables/ICameraPosInfoCfg.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/IRaceCfg.h"
#include "engine/display/wrapper/IModelViewManagerWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "tessel/cfgreader/IniConfig.h"
#include "tessel/stream/oStreambuffer.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace
{
const char* const kWindow = "TmpSelectActor";
const char* const kInfo = "TmpSelectActor/SelectActorinfo";
const char* const kSection = "ActorSelectHistory";
const std::uint32_t kSlots = 4;
// A history longer than any account's characters is a damaged file: read this much of it.
const std::int32_t kMostHistory = 256;

IPageWindows::Handler selectSlot(ActorPage& page, bool (SelectActorWindow::*method)(const std::string&))
{
    return pageSlot(page, method, [](ActorPage& p) -> SelectActorWindow& { return p.selectWindow(); });
}
} // namespace

const char* SelectActorWindow::careerName(std::int32_t career)
{
    static const char* const kNames[] = {"刀客", "游侠", "守护", "狂战", "射手", "猎影", "沙弥", "医师"};
    return career >= 1 && career <= 8 ? kNames[career - 1] : "";
}

std::string SelectActorWindow::slotName(std::uint32_t slot, const char* part)
{
    char name[64];
    std::snprintf(name, sizeof name, "TmpSelectActor/ActorClick%u%s", slot, part);
    return name;
}

void SelectActorWindow::create()
{
    IPageWindows* windows = m_page.m_context.windows();
    if (m_created || !windows)
        return;
    if (windows->loadLayout("TmpSelectActor.layout"))
    {
        windows->setProperty(kWindow, "Position", "{{0,0},{0,0}}");
        windows->setVisible(kWindow, false);
    }
    windows->loadLayout("MainPanelShade.layout");
    m_created = true;
    for (std::uint32_t i = 0; i < kSlots; ++i)
    {
        const std::string slot = slotName(i);
        windows->subscribe(slot, "MouseClick", selectSlot(m_page, &SelectActorWindow::onActorClicked));
        windows->subscribe(slot, "MouseDoubleClick", selectSlot(m_page, &SelectActorWindow::onActorDoubleClicked));
        windows->subscribe(slot, "MouseEntersSurface", selectSlot(m_page, &SelectActorWindow::onActorMouseEnter));
        windows->subscribe(slot, "MouseLeavesSurface", selectSlot(m_page, &SelectActorWindow::onActorMouseLeave));
        windows->setId(slot, i);
    }
    windows->subscribe("TmpSelectActor/EnterGame", "MouseClick",
                       selectSlot(m_page, &SelectActorWindow::onEnterGameClicked));
    windows->subscribe("TmpSelectActor/CreateActor", "MouseClick",
                       selectSlot(m_page, &SelectActorWindow::onCreateActorClicked));
    windows->subscribe("TmpSelectActor/DeleteActor", "MouseClick",
                       selectSlot(m_page, &SelectActorWindow::onDeleteActorClicked));
}

void SelectActorWindow::showSelectWindow()
{
    if (IPageWindows* windows = m_page.m_context.windows())
    {
        windows->setVisible("CreateActor", true);
        windows->moveToBack("CreateActor");
        windows->setProperty("CreateActor", "MousePassThroughEnabled", "true");
        windows->setVisible(kWindow, true);
        windows->moveToFront(kWindow);
        windows->setProperty(kWindow, "MousePassThroughEnabled", "false");
    }
    if (!m_page.m_inGameLineList)
    {
        m_page.restartLoginAnimations();
        readHistory();
        const std::vector<CharacterRecord>& characters = m_page.m_characters;
        m_page.m_selectedIndex = 0;
        bool found = false;
        for (std::int64_t id : m_page.m_selectionHistory)
        {
            for (std::size_t i = 0; i < characters.size() && !found; ++i)
            {
                if (characters[i].characterId == id)
                {
                    m_page.m_selectedIndex = static_cast<std::uint8_t>(i);
                    found = true;
                }
            }
            if (found)
                break;
        }
        // A character just created wins over the history; with nothing created there is nothing to match
        // (a name too long for the buffer converts to the empty text too).
        if (!m_page.m_createdName.empty())
        {
            for (std::size_t i = 0; i < characters.size(); ++i)
            {
                if (characters[i].gbkName(24) == m_page.m_createdName)
                {
                    m_page.m_selectedIndex = static_cast<std::uint8_t>(i);
                    break;
                }
            }
        }
    }
    refreshSelectedInfo();
}

void SelectActorWindow::readHistory()
{
    m_page.m_selectionHistory.clear();
    Tessel::IniConfig ini;
    if (!ini.load(m_page.m_historyName.c_str()))
        return;
    std::int32_t number = ini.getInt(kSection, "number", 1);
    if (number > kMostHistory)
    {
        CLIENT_LOG_E("[ActorPage]%s names %d characters; reading the first %d", m_page.m_historyName.c_str(),
                     number, kMostHistory);
        number = kMostHistory;
    }
    for (std::int32_t i = 1; i <= number; ++i)
    {
        char key[16];
        std::snprintf(key, sizeof key, "ID%d", i);
        const Tessel::String value = ini.getString(kSection, key, "0");
        m_page.m_selectionHistory.push_back(std::strtoll(value.c_str(), nullptr, 10));
    }
}

void SelectActorWindow::writeHistory(std::int64_t enteredId)
{
    Tessel::IniConfig ini;
    if (!ini.loadFile(m_page.m_historyPath.c_str()))
    {
        TESSEL_LOG(Client::instance(), Tessel::LOG_I, "[ActorPage]%s not found: history not written",
                   m_page.m_historyPath.c_str());
        return;
    }
    std::vector<std::int64_t>& history = m_page.m_selectionHistory;
    auto old = std::find(history.begin(), history.end(), enteredId);
    if (old != history.end())
        history.erase(old);
    history.insert(history.begin(), enteredId);
    ini.setInt(kSection, "number", static_cast<std::int32_t>(history.size()));
    for (std::size_t i = 0; i < history.size(); ++i)
    {
        char key[32];
        char value[32];
        std::snprintf(key, sizeof key, "ID%zu", i + 1);
        std::snprintf(value, sizeof value, "%" PRId64, history[i]);
        ini.setString(kSection, key, value);
    }
    if (!ini.save())
        CLIENT_LOG_E("[ActorPage]%s not written", m_page.m_historyPath.c_str());
}

void SelectActorWindow::refreshActorList()
{
    IPageWindows* windows = m_page.m_context.windows();
    if (windows)
        for (std::uint32_t i = 0; i < kSlots; ++i)
            windows->setText(slotName(i, "/Name"), "");
    const std::vector<CharacterRecord>& characters = m_page.m_characters;
    if (characters.empty())
        return;
    const CharacterModels models(m_page.m_context);
    if (!models.layer())
        return;
    Ogre::IModelViewManagerWrapper* manager = models.manager();
    if (manager)
        for (Ogre::IModelViewWrapper* model : m_page.m_listModels)
            CharacterModels::destroy(*manager, model);
    m_page.m_listModels.clear();
    const LandCameraRecord* camera = models.cameraRecord();
    for (std::uint32_t i = 0; i < characters.size() && i < kSlots; ++i)
    {
        const CharacterRecord& character = characters[i];
        ++m_page.m_modelNameCounter;
        if (windows)
            windows->setText(slotName(i, "/Name"), character.gbkName(64));
        // A slot without a model keeps its place, so models stay at their slot's index.
        Ogre::IModelViewWrapper* model =
            manager ? models.create(*manager, std::to_string(m_page.m_modelNameCounter), character.raceId) : nullptr;
        m_page.m_listModels.push_back(model);
        if (!model)
            continue;
        if (camera)
        {
            const ActorPlace& place = camera->selectPlaces[i];
            CharacterModels::place(*model, place.position, place.scale, place.direction);
        }
        dress(*model, character);
        model->fadeByTime(0.0f, 1.0f, 1.2f);
        model->setMoveMode(2, 0.0f);
        model->setShadowVisible(true);
        if (i == m_page.m_selectedIndex)
            CharacterModels::play(model, CharacterModels::HighlightGroup);
    }
}

void SelectActorWindow::dress(Ogre::IModelViewWrapper& model, const CharacterRecord& character)
{
    IItemManager* items = m_page.m_context.provider().getItemManager();
    if (!items)
    {
        TESSEL_LOG(Client::instance(), Tessel::LOG_I, "[ActorPage]no item manager: characters undressed");
        return;
    }
    const ItemCfgRecord* item = items->getItemCfg(character.weaponItemId);
    if (!item)
        return;
    ModelQueryRecord art{};
    if (!items->getEquipArtModel(item->artModelId, &art))
        return;
    std::string modelName = art.modelName.c_str();
    if (character.suitId != 0 && character.suitId == item->suitId)
    {
        ItemSuitRecord suit{};
        if (items->getItemSuit(character.suitId, &suit))
        {
            const std::string weapon = chooseSuitWeapon(suit, character.suitLevel, character.suitPieces, item->career);
            if (!weapon.empty())
                modelName = weapon;
        }
    }
    CharacterModels::loadEquip(model, art.bindName.c_str(), modelName);
    for (const Tessel::String& group : art.effectNames)
        CharacterModels::play(&model, group.c_str());
}

void SelectActorWindow::refreshSelectedInfo()
{
    showActorInfo(true, m_page.m_selectedIndex);
}

void SelectActorWindow::showActorInfo(bool show, std::uint8_t index)
{
    if (show)
    {
        for (std::size_t i = 0; i < m_page.m_listModels.size(); ++i)
        {
            if (i == index)
                CharacterModels::play(m_page.m_listModels[i], CharacterModels::HighlightGroup);
            else
                CharacterModels::stop(m_page.m_listModels[i], CharacterModels::HighlightGroup);
        }
    }
    IPageWindows* windows = m_page.m_context.windows();
    if (!windows)
        return;
    if (index >= m_page.m_characters.size())
    {
        windows->setVisible(kInfo, false);
        return;
    }
    const CharacterRecord& character = m_page.m_characters[index];
    char text[32];
    windows->setText("TmpSelectActor/SelectActorinfo/NameT/Value", character.gbkName(64));
    windows->setText("TmpSelectActor/SelectActorinfo/CarrerT/Value", careerName(character.career));
    std::snprintf(text, sizeof text, "%d", character.level);
    windows->setText("TmpSelectActor/SelectActorinfo/LvT/Value", text);
    std::snprintf(text, sizeof text, "%" PRId64, character.characterId);
    windows->setText("TmpSelectActor/SelectActorinfo/IDT/Value", text);
    IConfigFileMgr* tables = m_page.m_context.provider().getConfigFileMgr();
    IRaceCfg* races = tables ? tables->getRaceCfg() : nullptr;
    if (const RaceRecord* race = races ? races->findRace(character.raceId) : nullptr)
        windows->setProperty("TmpSelectActor/SelectActorinfo/HeadImage", "Image", race->headImage.c_str());
    windows->setVisible(kInfo, show);
}

std::int32_t SelectActorWindow::getEnteringLevel() const
{
    if (m_page.m_savedLineReply.resumeLevel != 0)
        return m_page.m_savedLineReply.resumeLevel;
    if (m_page.m_selectedIndex < m_page.m_characters.size())
        return m_page.m_characters[m_page.m_selectedIndex].level;
    return 0;
}

std::uint32_t SelectActorWindow::slotOf(const std::string& windowName) const
{
    IPageWindows* windows = m_page.m_context.windows();
    return windows ? windows->getId(windowName) : kSlots;
}

bool SelectActorWindow::onActorClicked(const std::string& windowName)
{
    const std::uint32_t n = slotOf(windowName);
    if (n >= m_page.m_characters.size() || n == m_page.m_selectedIndex)
        return true;
    const std::uint32_t old = m_page.m_selectedIndex;
    m_page.m_selectedIndex = static_cast<std::uint8_t>(n);
    std::vector<Ogre::IModelViewWrapper*>& models = m_page.m_listModels;
    if (n < models.size())
        CharacterModels::play(models[n], CharacterModels::HighlightGroup);
    if (old < models.size() && old != n)
        CharacterModels::stop(models[old], CharacterModels::HighlightGroup);
    refreshSelectedInfo();
    return true;
}

bool SelectActorWindow::onActorDoubleClicked(const std::string& windowName)
{
    const std::uint32_t n = slotOf(windowName);
    m_page.m_selectedIndex = static_cast<std::uint8_t>(n);
    if (n < m_page.m_characters.size())
    {
        refreshSelectedInfo();
        onEnterGameClicked(windowName);
    }
    return true;
}

bool SelectActorWindow::onActorMouseEnter(const std::string& windowName)
{
    const std::uint32_t n = slotOf(windowName);
    if (n != m_page.m_selectedIndex && n < m_page.m_listModels.size())
        CharacterModels::play(m_page.m_listModels[n], CharacterModels::HighlightGroup);
    return true;
}

bool SelectActorWindow::onActorMouseLeave(const std::string& windowName)
{
    const std::uint32_t n = slotOf(windowName);
    if (n != m_page.m_selectedIndex && n < m_page.m_listModels.size())
        CharacterModels::stop(m_page.m_listModels[n], CharacterModels::HighlightGroup);
    return true;
}

bool SelectActorWindow::onEnterGameClicked(const std::string&)
{
    if (m_page.m_loginState != ActorPage::enLoginState_SelectActor)
        return true;
    const std::vector<CharacterRecord>& characters = m_page.m_characters;
    if (characters.empty())
    {
        m_page.showNotice("未选择游戏角色，无法进入游戏");
        return true;
    }
    if (m_page.m_selectedIndex >= characters.size())
    {
        m_page.showNotice("请选择角色后再进入游戏");
        return true;
    }
    if (m_page.m_context.provider().getGameLoginFlag())
    {
        m_page.showNotice("创建角色已成功，服务器正式开放后即可进入游戏，敬请期待！");
        return true;
    }
    const std::int64_t id = characters[m_page.m_selectedIndex].characterId;
    m_page.enterGame();
    IPageWindows* windows = m_page.m_context.windows();
    if (windows)
        windows->setVisible("TmpSelectLine", false);
    writeHistory(id);
    if (windows)
        for (const char* name : {"TmpSelectLine", "TmpCreateActor", kWindow, "CreateActor"})
            windows->setVisible(name, false);
    return true;
}

bool SelectActorWindow::onCreateActorClicked(const std::string&)
{
    if (m_page.m_loginState != ActorPage::enLoginState_SelectActor)
        return true;
    if (m_page.m_characters.size() < 4)
        m_page.m_createWindow.openCreateWindow();
    else
        m_page.showNotice("角色创建数量已满");
    return true;
}

bool SelectActorWindow::onDeleteActorClicked(const std::string&)
{
    if (m_page.m_characters.empty())
    {
        m_page.showNotice("没有角色");
        return true;
    }
    if (m_page.m_selectedIndex >= m_page.m_characters.size())
        return false;
    m_page.openQuestion("请确认是否删除角色，请按住Ctrl键点击确认按钮。", "确认(Ctrl)",
                        selectSlot(m_page, &SelectActorWindow::onDeleteConfirmed));
    return true;
}

bool SelectActorWindow::onDeleteConfirmed(const std::string&)
{
    m_page.closeMessageBox();
    if (!m_page.m_context.isCtrlHeld())
        return true;
    // Without a selected character there is nothing to delete: id 0 is nobody's.
    if (m_page.m_selectedIndex >= m_page.m_characters.size())
    {
        CLIENT_LOG_E("[ActorPage]delete confirmed without a selected character");
        return true;
    }
    std::uint8_t buffer[64];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << LoginMsg::LineModule << LoginMsg::DeleteCharacter << m_page.m_characters[m_page.m_selectedIndex].characterId;
    m_page.m_context.send(buffer, out.pos(), "DeleteCharacter");
    m_page.m_step = 8;
    return true;
}
