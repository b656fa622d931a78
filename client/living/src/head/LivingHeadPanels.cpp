#include "client/living/head/LivingHeadPanels.h"

#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IEntity.h"
#include "client/entity/IEntityMountSystem.h"
#include "client/living/head/CAnimation.h"
#include "client/living/head/HeadPanelPool.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "platform/time/Clock.h"

namespace
{
LivingHeadPanels::TickClock g_tickClock;
bool g_noStallPlateLogged = false;

std::uint32_t nowTick()
{
    return g_tickClock ? g_tickClock() : static_cast<std::uint32_t>(Platform::Clock::tickMs());
}

void logOnce(bool& logged, const char* text)
{
    if (logged)
        return;
    logged = true;
    CLIENT_LOG_E("%s", text);
}
} // namespace

LivingHeadPanels::LivingHeadPanels(IGlobalProvider& provider, IGameLiving& view, HeadPanelPool& pool)
    : m_provider(provider), m_view(view), m_pool(pool)
{
    m_pool.setEndListener(this,
                          [this](CAnimation* panel)
                          {
                              if (panel == m_speechPanel)
                                  m_speechPanel = nullptr;
                              if (panel == m_stallPanel)
                                  m_stallPanel = nullptr;
                          });
}

LivingHeadPanels::~LivingHeadPanels()
{
    m_pool.setEndListener(this, nullptr);
}

void LivingHeadPanels::setTickClock(TickClock clock)
{
    g_tickClock = std::move(clock);
}

const char* LivingHeadPanels::imageFontOf(std::int32_t kind)
{
    switch (kind)
    {
    case 1:
        return "GreenImageFont";
    case 2:
        return "RedImageFont";
    case 3:
        return "BlueImageFont";
    case 4:
        return "RedImageFont";
    default:
        return nullptr;
    }
}

CAnimation* LivingHeadPanels::attachPanel(Ogre::IModelViewWrapper* model, const char* templateName,
                                          const char* point, bool flag, bool bind)
{
    CAnimation* panel = m_pool.createAnimation();
    if (!panel)
        return nullptr;
    const std::uint32_t id = model ? model->playUIAnimation(Ogre::TOgreName(templateName), panel,
                                                            Ogre::TOgreName(point), flag, Ogre::Vector3::ZERO)
                                   : 0;
    if (id == 0)
    {
        m_pool.release(panel);
        return nullptr;
    }
    if (bind)
        panel->attachWithFloatText(static_cast<std::int32_t>(id), &m_pool, model);
    return panel;
}

void LivingHeadPanels::addFloatingText(const char* text, std::int32_t kind, bool critical, bool attachFlag,
                                       const char* secondText, std::uint8_t restraintKind)
{
    if (!text)
        return;
    FloatingTextRecord record;
    record.text = text;
    record.kind = kind;
    record.critical = critical;
    record.attachFlag = attachFlag;
    record.secondText = secondText ? secondText : "";
    record.restraintKind = restraintKind;
    if (m_shownFloating && nowTick() - m_lastFloatingTick < 331)
        m_queue.push_back(record);
    else
        showFloatingText(record);
}

void LivingHeadPanels::onQueueTimer()
{
    if (m_queue.empty())
        return;
    if (m_shownFloating && nowTick() - m_lastFloatingTick <= 330)
        return;
    const FloatingTextRecord record = m_queue.front();
    m_queue.pop_front();
    showFloatingText(record);
}

void LivingHeadPanels::showFloatingText(const FloatingTextRecord& record)
{
    const char* font = imageFontOf(record.kind);
    if (!font)
        return;
    const char* animation =
        record.critical ? "战斗飘血爆击" : (record.kind == 4 ? "战斗飘血文字" : "战斗飘血数字");
    CAnimation* panel = attachPanel(m_view.getModelView(), animation, "Upper", record.attachFlag, true);
    if (!panel)
        return;
    panel->setupFloatingText(record.text.c_str(), font, record.critical,
                             record.secondText.empty() ? nullptr : record.secondText.c_str(),
                             record.restraintKind);
    m_lastFloatingTick = nowTick();
    m_shownFloating = true;
}

bool LivingHeadPanels::showHeadAnimation(const char* templateName, const char* text)
{
    CAnimation* panel =
        attachPanel(m_view.getModelView(), templateName ? templateName : "", "upper", true, true);
    if (!panel)
        return false;
    panel->showFloatText(text);
    return true;
}

CAnimation* LivingHeadPanels::speechPanel(const char* templateName)
{
    if (!m_speechPanel)
        m_speechPanel = attachPanel(m_view.getModelView(), templateName, "Upper", true, true);
    return m_speechPanel;
}

namespace
{
ChatMessageView plainMessage(const char* text)
{
    ChatMessageView message;
    message.text = text ? text : "";
    return message;
}
} // namespace

void LivingHeadPanels::showChatBubble(const char* text)
{
    if (CAnimation* panel = speechPanel("聊天表情和聊天气泡"))
        panel->addChatText(plainMessage(text));
}

void LivingHeadPanels::showNpcSpeech(const char* text)
{
    if (CAnimation* panel = speechPanel("NpcSpeek"))
        panel->addNpcSpeech(plainMessage(text));
}

void LivingHeadPanels::showChatEmote(std::int32_t emoteId)
{
    if (CAnimation* panel = speechPanel("聊天表情和聊天气泡"))
        panel->addChatEmote(emoteId);
}

void LivingHeadPanels::showNpcEmote(std::int32_t emoteId)
{
    if (CAnimation* panel = speechPanel("NpcSpeek"))
        panel->addNpcEmote(emoteId);
}

// The stall system is not built yet: no player has an open stall.
bool LivingHeadPanels::hasOpenStall()
{
    return false;
}

void LivingHeadPanels::showStallName(bool show, std::int32_t handle)
{
    if (show)
    {
        if (!m_stallPanel)
            m_stallPanel = m_pool.createAnimation();
        if (!m_stallPanel)
            return;
        IEntity* entity = findEntityByHandle(static_cast<std::uint32_t>(handle));
        if (!entity)
            return;
        auto* mounts = entitySystemOf<IEntityMountSystem>(entity, SystemKindMount);
        IGameLiving* mount = mounts ? mounts->getMountLiving() : nullptr;
        Ogre::IModelViewWrapper* model =
            mount && mount->getModelView() ? mount->getModelView() : m_view.getModelView();
        const std::uint32_t id =
            model ? model->playUIAnimation(Ogre::TOgreName("摊位名称"), m_stallPanel,
                                           Ogre::TOgreName("Upper"), true, Ogre::Vector3::ZERO)
                  : 0;
        if (id == 0)
        {
            m_pool.release(m_stallPanel);
            m_stallPanel = nullptr;
            return;
        }
    }
    if (m_stallPanel)
        logOnce(g_noStallPlateLogged,
                "[LivingHeadPanels]the stall title plate is not built yet; no stall name is shown");
}

void LivingHeadPanels::refreshStallName()
{
    if (m_stallPanel)
        logOnce(g_noStallPlateLogged,
                "[LivingHeadPanels]the stall title plate is not built yet; no stall name is shown");
}
