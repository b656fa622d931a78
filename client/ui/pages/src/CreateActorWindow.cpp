#include "client/pages/CreateActorWindow.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/login/LoginRecords.h"
#include "client/pages/ActorPage.h"
#include "client/pages/CharacterModels.h"
#include "client/pages/IPageWindows.h"
#include "client/pages/PageSlots.h"
#include "client/tables/ICameraPosInfoCfg.h"
#include "client/tables/ICareerInfoWhenCreateCfg.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/IDifferentWeaponCfg.h"
#include "client/tables/IRaceCfg.h"
#include "client/ui/IUIAnimationCfgWorker.h"
#include "client/ui/IUIEffectMgr.h"
#include "engine/display/wrapper/IModelViewManagerWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "tessel/stream/oStreambuffer.h"
#include "tessel/timer/ITimeAxis.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
const char* const kWindow = "CreateActor";
const char* const kNameInput = "CreateActor/Center/ActorNameInput";
const std::uint32_t kHeads = 4;
const std::uint32_t kCareerButtons = 8;
const std::uint32_t kPreviewTimerMs = 333;

IPageWindows::Handler createSlot(ActorPage& page, bool (CreateActorWindow::*method)(const std::string&))
{
    return pageSlot(page, method, [](ActorPage& p) -> CreateActorWindow& { return p.createWindow(); });
}

std::string headName(const char* part, std::uint32_t i)
{
    char name[64];
    std::snprintf(name, sizeof name, "CreateActor/SelectModel/%s%u", part, i);
    return name;
}

std::string careerButton(std::uint32_t k, const char* part = "")
{
    char name[64];
    std::snprintf(name, sizeof name, "CreateActor/SelectCareer/Btn%u%s", k, part);
    return name;
}

// Characters of a GBK text: a lead byte 0x81-0xFE and its trail byte count once.
std::size_t gbkCharacters(const std::string& gbk)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < gbk.size(); ++count)
        i += static_cast<unsigned char>(gbk[i]) >= 0x81 ? 2 : 1;
    return count;
}
} // namespace

std::uint8_t CreateActorWindow::careerOfButton(std::uint32_t button)
{
    static const std::uint8_t kCareers[kCareerButtons] = {4, 3, 1, 2, 5, 6, 7, 8};
    return button < kCareerButtons ? kCareers[button] : 0;
}

std::string CreateActorWindow::createMessage(const CreateCharacterRecord& record)
{
    std::uint8_t buffer[512];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << LoginMsg::LineModule << LoginMsg::CreateCharacter << record;
    return std::string(reinterpret_cast<const char*>(buffer), out.pos());
}

void CreateActorWindow::create()
{
    IPageWindows* windows = m_page.m_context.windows();
    if (m_created || !windows)
        return;
    if (!windows->loadLayout("CreateActor.layout"))
        return;
    m_created = true;
    windows->setProperty(kWindow, "Position", "{{0,0},{0,0}}");
    windows->setVisible(kWindow, false);
    for (std::uint32_t j = 0; j < kHeads; ++j)
    {
        const std::string head = headName("", j);
        windows->setId(head, j);
        windows->subscribe(head, "MouseClick", createSlot(m_page, &CreateActorWindow::onModelClicked));
        windows->subscribe(head, "MouseEntersSurface", createSlot(m_page, &CreateActorWindow::onModelMouseEnter));
        windows->subscribe(head, "MouseLeavesSurface", createSlot(m_page, &CreateActorWindow::onModelMouseLeave));
    }
    windows->subscribe("CreateActor/SelectModel/SelectMale", "MouseClick",
                       createSlot(m_page, &CreateActorWindow::onSelectMale));
    windows->subscribe("CreateActor/SelectModel/SelectFemale", "MouseClick",
                       createSlot(m_page, &CreateActorWindow::onSelectFemale));
    windows->subscribe("CreateActor/Create", "MouseClick", createSlot(m_page, &CreateActorWindow::onCreateClicked));
    windows->subscribe("CreateActor/Cancel", "MouseClick",
                       createSlot(m_page, &CreateActorWindow::onCreateCancelClicked));
    windows->subscribe("CreateActor/RightTurn", "MouseButtonDown", createSlot(m_page, &CreateActorWindow::onTurn));
    windows->subscribe("CreateActor/LeftTurn", "MouseButtonDown", createSlot(m_page, &CreateActorWindow::onTurn));
    for (std::uint32_t k = 0; k < kCareerButtons; ++k)
    {
        windows->setId(careerButton(k), k);
        windows->subscribe(careerButton(k), "MouseClick", createSlot(m_page, &CreateActorWindow::onCareerClicked));
    }
}

void CreateActorWindow::placeCamera(bool creation)
{
    if (creation)
        m_page.m_context.placeCreateCamera();
    else
        m_page.m_context.placeSelectCamera();
}

bool CreateActorWindow::openCreateWindow()
{
    PageContext& context = m_page.m_context;
    IGlobalProvider& provider = context.provider();
    placeCamera(true);
    m_page.restartLoginAnimations();
    if (IUIEffectMgr* effects = provider.getUIEffectMgr())
        effects->init();
    else
        TESSEL_LOG(Client::instance(), Tessel::LOG_I, "[ActorPage::openCreateWindow]no UI effects");
    m_page.m_step = 2;
    context.fireEvent(15);
    m_page.m_chosenSex = 1;
    m_page.m_chosenModelIndex = static_cast<std::uint8_t>(std::rand() % 4);
    refreshModelList();
    m_page.m_chosenCareer = 0;
    refreshCareerInfo();
    // Without a display layer there are no models to give up, but the window still opens.
    const CharacterModels models(context);
    const bool layer = models.layer() != nullptr;
    if (Ogre::IModelViewManagerWrapper* manager = layer ? models.manager() : nullptr)
    {
        for (Ogre::IModelViewWrapper* model : m_page.m_listModels)
            CharacterModels::destroy(*manager, model);
    }
    m_page.m_listModels.clear();
    if (IPageWindows* windows = context.windows())
    {
        windows->setText(kNameInput, "");
        windows->setVisible("TmpSelectActor", true);
        windows->moveToBack("TmpSelectActor");
        windows->setProperty("TmpSelectActor", "MousePassThroughEnabled", "true");
        windows->setVisible(kWindow, true);
        windows->moveToFront(kWindow);
        windows->setProperty(kWindow, "MousePassThroughEnabled", "false");
    }
    showPreviewModel();
    return layer;
}

void CreateActorWindow::refreshModelList()
{
    m_page.m_raceChoices.clear();
    IConfigFileMgr* tables = m_page.m_context.provider().getConfigFileMgr();
    if (IRaceCfg* races = tables ? tables->getRaceCfg() : nullptr)
    {
        for (const RaceRecord& race : races->getAllRaces())
            if (race.listGroup == m_page.m_chosenSex)
                m_page.m_raceChoices.push_back(race);
    }
    else
        CLIENT_LOG_E("[ActorPage::refreshModelList]no race table");
    IPageWindows* windows = m_page.m_context.windows();
    if (!windows)
        return;
    for (std::uint32_t i = 0; i < kHeads; ++i)
    {
        windows->setProperty(headName("HeadImg", i), "Image", "");
        windows->setVisible(headName("Hover", i), false);
        windows->setVisible(headName("Selected", i), false);
    }
    for (std::uint32_t i = 0; i < m_page.m_raceChoices.size() && i < kHeads; ++i)
    {
        windows->setProperty(headName("HeadImg", i), "Image", m_page.m_raceChoices[i].createHeadImage.c_str());
        if (i == m_page.m_chosenModelIndex)
            windows->setVisible(headName("Selected", i), true);
    }
    if (m_page.m_chosenModelIndex < m_page.m_raceChoices.size())
        showRaceBackground();
}

void CreateActorWindow::showRaceBackground()
{
    IPageWindows* windows = m_page.m_context.windows();
    if (!windows || m_page.m_chosenModelIndex >= m_page.m_raceChoices.size())
        return;
    const RaceRecord& race = m_page.m_raceChoices[m_page.m_chosenModelIndex];
    char image[32];
    std::snprintf(image, sizeof image, "imagetRace%d", race.raceId);
    if (windows->makeImage(image, race.createPictureFile.c_str()))
        windows->setProperty("CreateActor/ModelBG", "Image", image);
}

std::uint8_t CreateActorWindow::getChosenRaceId() const
{
    const std::uint8_t index = m_page.m_chosenModelIndex;
    if (index > 4 || index >= m_page.m_raceChoices.size())
        return NoRace;
    return static_cast<std::uint8_t>(m_page.m_raceChoices[index].raceId);
}

void CreateActorWindow::refreshCareerInfo()
{
    IPageWindows* windows = m_page.m_context.windows();
    if (!windows)
        return;
    windows->setVisible("CreateActor/SelectCareer", true);
    windows->setVisible("CreateActor/CareerInfo", true);
    for (std::uint32_t k = 0; k < kCareerButtons; ++k)
        windows->setVisible(careerButton(k, "/Hover"), false);
    if (m_page.m_chosenCareer == 0)
    {
        windows->setText("CreateActor/CareerInfo/CareerDes", "");
        return;
    }
    IConfigFileMgr* tables = m_page.m_context.provider().getConfigFileMgr();
    ICareerInfoWhenCreateCfg* careers = tables ? tables->getCareerInfoWhenCreateCfg() : nullptr;
    const CareerCreateInfo* info = careers ? careers->findCareer(m_page.m_chosenCareer) : nullptr;
    if (!info)
        return;
    windows->setText("CreateActor/CareerInfo/CareerDes", info->careerIntro.c_str());
    windows->setText("CreateActor/CareerInfo/Des1", info->careerIntro1.c_str());
    windows->setText("CreateActor/CareerInfo/CareerDes0", info->careerIntro2.c_str());
}

bool CreateActorWindow::showPreviewModel()
{
    PageContext& context = m_page.m_context;
    if (IPageWindows* windows = context.windows())
        for (std::uint32_t i = 0; i < 4; ++i)
            windows->setText(SelectActorWindow::slotName(i, "/Name"), "");
    ++m_page.m_modelNameCounter;
    const std::uint8_t raceId = getChosenRaceId();
    if (raceId == NoRace)
        return false;
    const CharacterModels models(context);
    if (!models.layer())
        return false;
    Ogre::IModelViewManagerWrapper* manager = models.manager();
    if (!manager)
        return false;
    if (m_page.m_previewModel)
    {
        CharacterModels::destroy(*manager, m_page.m_previewModel);
        m_page.m_previewModel = nullptr;
    }
    Ogre::IModelViewWrapper* preview = models.create(*manager, std::to_string(m_page.m_modelNameCounter), raceId);
    if (!preview)
        return false;
    m_page.m_previewModel = preview;
    if (const LandCameraRecord* camera = models.cameraRecord())
        CharacterModels::place(*preview, camera->createActorPosition, camera->createActorScale,
                               camera->createActorDirection);
    IConfigFileMgr* tables = context.provider().getConfigFileMgr();
    IDifferentWeaponCfg* weapons = tables ? tables->getDifferentWeaponCfg() : nullptr;
    const RaceWeaponRecord* race = weapons ? weapons->findRace(raceId) : nullptr;
    const std::uint8_t career = m_page.m_chosenCareer;
    if (race && career != 0)
    {
        auto forCareer = race->weapons.find(career);
        if (forCareer != race->weapons.end())
        {
            auto weapon = forCareer->second.find(m_page.m_variantKey);
            if (weapon != forCareer->second.end())
                CharacterModels::loadEquip(*preview, "weapon", weapon->second.c_str());
        }
    }
    preview->setMoveMode(2, 0.0f);
    if (race)
    {
        auto forCareer = race->standActions.find(career);
        if (forCareer != race->standActions.end())
        {
            auto actions = forCareer->second.find(m_page.m_variantKey);
            if (actions != forCareer->second.end())
                for (const Tessel::String& action : actions->second)
                    CharacterModels::play(preview, action.c_str());
        }
    }
    preview->fadeByTime(0.0f, 1.0f, 0.5f);
    m_page.killTimer(ActorPage::TimerModelFade);
    m_page.setTimer(ActorPage::TimerModelFade, kPreviewTimerMs, "MOdel Fade out");
    preview->setShadowVisible(true);
    return true;
}

void CreateActorWindow::onPreviewTimer(std::uint32_t id)
{
    m_page.killTimer(id);
    Ogre::IModelViewWrapper* preview = m_page.m_previewModel;
    if (id == ActorPage::TimerModelFade)
    {
        if (preview)
        {
            m_page.killTimer(ActorPage::TimerModelAction);
            m_page.setTimer(ActorPage::TimerModelAction, kPreviewTimerMs, "ActorPage::onTimer 播放动作");
        }
        return;
    }
    const std::uint8_t raceId = getChosenRaceId();
    if ((m_page.m_step != 2 && m_page.m_step != 4) || !preview || raceId == NoRace)
        return;
    IConfigFileMgr* tables = m_page.m_context.provider().getConfigFileMgr();
    IDifferentWeaponCfg* weapons = tables ? tables->getDifferentWeaponCfg() : nullptr;
    const RaceWeaponRecord* race = weapons ? weapons->findRace(raceId) : nullptr;
    if (!race)
        return;
    if (m_page.m_chosenCareer == 0)
    {
        CharacterModels::play(preview, race->idleAction.c_str());
        return;
    }
    auto forCareer = race->attackActions.find(m_page.m_chosenCareer);
    if (forCareer == race->attackActions.end())
        return;
    auto action = forCareer->second.find(m_page.m_variantKey);
    if (action != forCareer->second.end())
        CharacterModels::play(preview, action->second.c_str());
}

bool CreateActorWindow::onModelClicked(const std::string& windowName)
{
    IPageWindows* windows = m_page.m_context.windows();
    if (!windows)
        return true;
    const std::uint32_t n = windows->getId(windowName);
    if (n == m_page.m_chosenModelIndex)
        return true;
    windows->setVisible(headName("Hover", n), false);
    windows->setVisible(headName("Selected", n), true);
    if (m_page.m_chosenModelIndex < kHeads)
        windows->setVisible(headName("Selected", m_page.m_chosenModelIndex), false);
    m_page.m_chosenModelIndex = static_cast<std::uint8_t>(n);
    if (n < m_page.m_raceChoices.size())
        showRaceBackground();
    showPreviewModel();
    return true;
}

bool CreateActorWindow::onModelMouseEnter(const std::string& windowName)
{
    IPageWindows* windows = m_page.m_context.windows();
    if (!windows)
        return true;
    const std::uint32_t n = windows->getId(windowName);
    if (n != m_page.m_chosenModelIndex)
    {
        windows->setVisible(headName("Hover", n), true);
        windows->setVisible(headName("Selected", n), false);
    }
    return true;
}

bool CreateActorWindow::onModelMouseLeave(const std::string& windowName)
{
    if (IPageWindows* windows = m_page.m_context.windows())
        windows->setVisible(headName("Hover", windows->getId(windowName)), false);
    return true;
}

void CreateActorWindow::selectSex(std::int32_t sex)
{
    if (m_page.m_chosenSex == sex)
        return;
    m_page.m_chosenSex = sex;
    m_page.m_chosenModelIndex = static_cast<std::uint8_t>(std::rand() % 4);
    refreshModelList();
    showPreviewModel();
}

bool CreateActorWindow::onSelectMale(const std::string&)
{
    selectSex(0);
    return true;
}

bool CreateActorWindow::onSelectFemale(const std::string&)
{
    selectSex(1);
    return true;
}

bool CreateActorWindow::onCareerClicked(const std::string& windowName)
{
    IPageWindows* windows = m_page.m_context.windows();
    if (!windows)
        return true;
    const std::uint32_t k = windows->getId(windowName);
    m_page.m_chosenCareer = careerOfButton(k);
    refreshCareerInfo();
    windows->setVisible(careerButton(k, "/Hover"), true);
    return true;
}

std::string CreateActorWindow::typedName(std::size_t* characters) const
{
    IPageWindows* windows = m_page.m_context.windows();
    const std::string name = windows ? windows->getText(kNameInput) : std::string();
    if (characters)
        *characters = gbkCharacters(name);
    return name;
}

const char* CreateActorWindow::checkChoice(bool illegalCharacters) const
{
    if (getChosenRaceId() == NoRace)
        return "请选择角色";
    if (m_page.m_chosenCareer == 0)
        return "请选择职业";
    std::size_t characters = 0;
    const std::string name = typedName(&characters);
    if (name.empty())
        return "请输入角色名称";
    if (characters < 2)
        return "角色名称不能少于两个字";
    if (illegalCharacters)
    {
        const std::string sent = cutGbkName(name);
        if (m_page.m_context.provider().hasIllegalChar(sent.c_str(), static_cast<std::int32_t>(sent.size())))
            return "名字中包含屏蔽字符";
    }
    return nullptr;
}

bool CreateActorWindow::onCreateClicked(const std::string&)
{
    if (const char* refusal = checkChoice(true))
    {
        m_page.showNotice(refusal);
        return true;
    }
    m_page.openQuestion("请确认是否创建角色", "", createSlot(m_page, &CreateActorWindow::onCreateConfirmed));
    return true;
}

bool CreateActorWindow::onCreateConfirmed(const std::string&)
{
    m_page.closeMessageBox();
    // The name may have changed while the box was open: every check again.
    if (const char* refusal = checkChoice(true))
    {
        m_page.showNotice(refusal);
        return true;
    }
    CreateCharacterRecord record{};
    record.raceId = getChosenRaceId();
    const std::string name = cutGbkName(typedName(nullptr));
    std::memcpy(record.name, name.data(), name.size());
    record.career = m_page.m_chosenCareer;
    m_page.m_createdName = name;
    const std::string message = createMessage(record);
    m_page.m_context.send(message.data(), message.size(), "CreateCharacter");
    m_page.m_step = 4;
    return true;
}

bool CreateActorWindow::onCreateCancelClicked(const std::string&)
{
    m_page.openQuestion("你还没有创建角色，是否确认返回？", "",
                        createSlot(m_page, &CreateActorWindow::onReturnConfirmed));
    return true;
}

bool CreateActorWindow::onReturnConfirmed(const std::string&)
{
    returnToSelection();
    return true;
}

void CreateActorWindow::returnToSelection()
{
    const CharacterModels models(m_page.m_context);
    // Without a display layer there is no preview to give up, but the player still goes back.
    if (models.layer() && m_page.m_previewModel)
    {
        if (Ogre::IModelViewManagerWrapper* manager = models.manager())
            CharacterModels::destroy(*manager, m_page.m_previewModel);
        m_page.m_previewModel = nullptr;
    }
    placeCamera(false);
    m_page.closeMessageBoxOnly();
    m_page.m_context.fireEvent(13);
    m_page.m_step = 16;
    m_page.showSelectWindow();
    m_page.refreshActorList();
}

bool CreateActorWindow::onTurn(const std::string&)
{
    return true;
}
