#pragma once
#include "client/living/ILivingShow.h"
#include "tessel/handle/ObjectHandleBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CAnimation;
class CBloodBar;
class CFeetDownPanel;
class CFeetDownText;
class CHeadUpIconPanel;
class CVipIconPanel;
class HeadPanelPool;
class IEntity;
class IEntityBattleSceneSystem;
class IGlobalProvider;
namespace Tessel
{
struct EventData;
}

// What a creature-table row gives the head: the subtitle, the name colour (1 green,
// 0 yellow) and the function icon.
struct CreatureHeadRow
{
    std::string title;
    std::int32_t nameColour = 0;
    std::int32_t functionIcon = 0;
};

// The name block, head icons, head effects, VIP icon and blood bar that travel with one
// entity's model, rebuilt from the entity's data whenever an entity event says it changed.
// In mount mode it sits on the mount's model and shows the rider. Main thread only.
class CLivingShow : public ILivingShow, public Tessel::ObjectHandleBase<CLivingShow>
{
public:
    // The creature-table row of an NPC; false without one.
    using CreatureRowReader = std::function<bool(std::int32_t creatureId, CreatureHeadRow& row)>;

    CLivingShow(IGlobalProvider& provider, HeadPanelPool& pool);
    ~CLivingShow() override;
    CLivingShow(const CLivingShow&) = delete;
    CLivingShow& operator=(const CLivingShow&) = delete;

    static void setCreatureRowReader(CreatureRowReader reader);

    void init(std::int32_t handle, Ogre::IModelViewWrapper* modelView, bool entityMode) override;
    void setPanelsVisible(bool visible) override;
    void setHeadUpIcon(std::int32_t kind) override { setHeadUpIconKind(kind); }
    bool setHeadUpIconKind(std::int32_t kind);
    void setTeamLeaderEffect(bool on) override;
    void setVipLevel(std::int32_t level) override;
    void showBattleName(bool inBattle, bool enemy) override;
    void showBloodBar() override;
    void hideBloodBar() override;
    void moveVipIcon(float x, float y) override;
    void updateCharmStarEffect() override;
    void removeBattleEffect() override;

    bool refreshHeadText();
    void updateLifeSkillEffect();
    void createBloodBar();
    void updateBloodBar();
    virtual std::int32_t hide(const Tessel::EventData* args);
    virtual std::int32_t show(const Tessel::EventData* args);
    std::string headFontName();

    std::int32_t onModelLoaded(const Tessel::EventData* args);
    std::int32_t onMainEnterBattle(const Tessel::EventData* args);
    std::int32_t onMainLeaveBattle(const Tessel::EventData* args);
    std::int32_t onMainEnterWatch(const Tessel::EventData* args);
    std::int32_t onMainLeaveWatch(const Tessel::EventData* args);
    std::int32_t onOtherEnterBattle(const Tessel::EventData* args);
    std::int32_t onOtherLeaveBattle(const Tessel::EventData* args);
    std::int32_t onOtherEnterWatch(const Tessel::EventData* args);
    std::int32_t onOtherLeaveWatch(const Tessel::EventData* args);
    std::int32_t onViewChange(const Tessel::EventData* args);
    std::int32_t onSmallGameStart(const Tessel::EventData* args);
    std::int32_t onSmallGameEnd(const Tessel::EventData* args);
    std::int32_t onLifeSkillStart(const Tessel::EventData* args);
    std::int32_t onLifeSkillStop(const Tessel::EventData* args);
    std::int32_t onSysOperation(const Tessel::EventData* args);
    std::int32_t onPropChange(const Tessel::EventData* args);

    std::int32_t getEntityHandle() const { return m_entityHandle; }
    bool isShown() const { return m_shown; }
    bool isEntityMode() const { return m_entityMode; }
    std::int32_t getVipLevel() const { return m_vipLevel; }
    CFeetDownPanel* getNamePanel() const { return m_namePanel; }
    CHeadUpIconPanel* getHeadUpIconPanel() const { return m_headUpIconPanel; }
    CVipIconPanel* getVipIconPanel() const { return m_vipIconPanel; }
    CBloodBar* getBloodBar() const { return m_bloodBar; }
    // The lines of the last rebuild: name, title, marriage, apprentice, camp.
    CFeetDownText* getLine(int index) const { return index >= 0 && index < 5 ? m_lines[index] : nullptr; }

private:
    struct Subscription
    {
        bool global;
        std::uint32_t eventId;
        std::int32_t (CLivingShow::*handler)(const Tessel::EventData*);
    };

    IEntity* entity();
    IEntity* mainPlayer();
    IEntityBattleSceneSystem* battle();
    bool mainInBattleScene();
    bool mainFights();
    bool mainWatches();
    bool sameBattle();
    std::int32_t sideOf(std::int32_t handle);
    bool isLeader(IEntity* e);
    bool option(std::int32_t index);
    void releaseNamePanel();
    void releasePanel(CAnimation*& panel);
    bool attachPanel(CAnimation* panel, const char* point);
    void playEffect(const std::string& name, const char* resource, Ogre::IModelViewWrapper* model);
    void removeEffect(const std::string& name);
    std::string effectName(const char* format) const;
    Ogre::IModelViewWrapper* entityModel();
    Ogre::IModelViewWrapper* riddenModel();
    void battleForm(bool enemy, IEntity* e);
    void subscribeAll(IEntity& e);
    void unsubscribeAll();
    void forgetPanel(CAnimation* panel);

    IGlobalProvider& m_provider;
    std::int32_t m_entityHandle = 0;
    Ogre::IModelViewWrapper* m_modelView = nullptr;
    HeadPanelPool* m_pool = nullptr;
    CHeadUpIconPanel* m_headUpIconPanel = nullptr;
    CFeetDownPanel* m_namePanel = nullptr;
    CBloodBar* m_bloodBar = nullptr;
    CVipIconPanel* m_vipIconPanel = nullptr;
    bool m_entityMode = true;
    bool m_shown = true;
    std::int32_t m_vipLevel = 0;
    CFeetDownText* m_lines[5] = {};
    std::vector<Subscription> m_subscriptions;
};
