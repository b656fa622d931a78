#pragma once
#include "client/entity/IGameLiving.h"
#include "engine/display/groupstate/CombineEffectGroupCallback.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "tessel/timer/ITimerSink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class HeadPanelPool;
class IEntity;
class IGlobalProvider;
class ILivingHeadPanels;
class ILivingShow;
namespace Ogre
{
class ICombineEffectGroupResourceManagerWrapper;
class IModelViewManagerWrapper;
} // namespace Ogre

// The on-screen body of a player, NPC, monster, pet, of a rider's mount, or a bare model:
// one character model view driven by the game's requests, whose notifications come back
// as entity properties and events. Main thread only.
class CGameLiving : public IGameLiving,
                    public Tessel::ITimerSink,
                    public Ogre::IModelViewWrapper::MoveCallback,
                    public Ogre::IModelViewWrapper::Listener,
                    public Ogre::CombineEffectGroupCallback
{
public:
    // Calendar seconds, tick milliseconds and a draw; injectable for tests.
    using SecondsClock = std::function<std::int64_t()>;
    using TickClock = std::function<std::uint32_t()>;
    using Random = std::function<std::uint32_t()>;
    using ShowMaker = std::function<ILivingShow*(CGameLiving&)>;
    using HeadPanelsMaker = std::function<ILivingHeadPanels*(CGameLiving&)>;

    static const std::uint32_t TimerIdle = 0;
    static const std::uint32_t TimerFloatingText = 1;
    static const std::uint32_t TimerLoadDelay = 2;

    explicit CGameLiving(IGlobalProvider& provider);
    ~CGameLiving() override;
    CGameLiving(const CGameLiving&) = delete;
    CGameLiving& operator=(const CGameLiving&) = delete;

    static void setSecondsClock(SecondsClock clock);
    static void setTickClock(TickClock clock);
    static void setRandom(Random random);
    static void setShowMaker(ShowMaker maker);
    static void setHeadPanelsMaker(HeadPanelsMaker maker);
    // The entity view registered under the handle, or null.
    static CGameLiving* findView(std::int32_t handle);

    void create(std::int32_t handle, const char* modelName, bool isMainPlayer, std::int32_t entityViewFlag,
                std::int32_t mountViewFlag) override;
    void release() override;
    bool loadEquip(const char* part, const char* model) override;
    bool unloadEquip(const char* part) override;
    void moveTo(const EntityWorldPoint& target, float speed, std::int32_t flags, bool run) override;
    bool movePath(const EntityGroundPoint* points, std::int32_t count, float speed, std::int32_t flags,
                  bool run) override;
    void moveToInTime(const EntityWorldPoint& target, float time, std::int32_t flags, bool run) override;
    void stopMove() override;
    bool snapToCell(std::int32_t cellX, std::int32_t cellY) override;
    void setDirection(float yaw) override;
    void faceTowards(float x, float y, float z) override;
    float getDirection() override;
    void turnBy(float yaw) override;
    void turnTowards(float x, float y, float z) override;
    void setScale(float x, float y, float z) override;
    void getPosition(float& x, float& y, float& z) override;
    void getHeadUpTextScale(float& scale) override;
    bool reserved17(std::int32_t) override { return true; }
    bool reserved18(std::int32_t) override { return true; }
    bool reserved19(std::int32_t, std::int32_t) override { return true; }
    void setPosition(std::int32_t cellX, std::int32_t cellY) override;
    bool setMotionMode(std::int32_t mode) override;
    bool reserved22(std::int32_t) override { return true; }
    bool showHeadUpText(bool show) override;
    bool setAppearanceEffect(const char* name) override;
    bool showAppearanceEffect(bool show) override;
    bool playAction(const char* group) override;
    bool stopAction(const char* group) override;
    bool setSelectionEffectType(std::int32_t type) override;
    bool showSelectionEffect(bool show) override;
    bool tryPlayAction(const char* group) override;
    bool endAction(const char* group) override;
    bool playActionOnce(const char* group) override;
    bool showShadow() override;
    bool showHeadAnimation(const char* templateName, const char* text) override;
    void setPendingDestroy(bool pending) override { m_pendingDestroy = pending; }
    void setSelected(bool) override {}
    void fadeByTime(float startOpacity, float endOpacity, float duration) override;
    Ogre::IModelViewWrapper* getModelView() override { return m_modelView; }
    std::int32_t getEntityHandle() override { return m_entityHandle; }
    bool unInit() override;
    void setVisible(bool visible) override;
    bool isVisible() override;
    void stopMoveAction() override;
    void setHeadUpIcon(std::int32_t kind) override;
    void setTeamLeaderEffect(bool on) override;
    void setVipLevel(std::int32_t level) override;
    void showBattleName(bool inBattle, bool enemy) override;
    void addFloatingText(const char* text, std::int32_t kind, bool critical, bool attachFlag, const char* secondText,
                         std::uint8_t restraintKind) override;
    void showChatBubble(const char* text) override;
    void showNpcSpeech(const char* text) override;
    void showChatEmote(std::int32_t emoteId) override;
    void showNpcEmote(std::int32_t emoteId) override;
    void showBloodBar() override;
    void hideBloodBar() override;
    void showStallName(bool show, std::int32_t handle) override;
    void refreshStallName() override;
    bool hasOpenStall() override;
    void setPanelsVisible(bool visible) override;
    void moveVipIcon(float x, float y) override;
    void updateCharmStarEffect() override;
    void removeBattleEffect() override;
    void showFloatingText(const FloatingTextRecord& record) override;
    float angleTo(const EntityWorldPoint& from, const EntityWorldPoint& to) override;
    bool reserved64(std::int32_t) override { return true; }
    void setModelLoadValue(float value) override;
    void setModelReady(bool ready) override;
    bool changeModel(const char* modelName) override;
    bool playAutoGroup(const char* group) override;
    bool hasAutoGroup(const char* group) override;
    bool stopAutoGroup(const char* group) override;
    void setMoveSpeed(float speed) override;

    // How an entity or a mount gives up its view: an entity view fades out into the game
    // scene's dying list, any other goes at once. Without a model view it deletes the view
    // at once too.
    bool fadeOutAndDestroy();

    std::int32_t onTimer(std::uint32_t id) override;
    void onMoveBegin(Ogre::IModelViewWrapper* view) override;
    void onMoveEnd(Ogre::IModelViewWrapper* view) override;
    void onPositionChanged() override;
    void onFadeFinished() override;
    void onModelLoaded() override;
    void onCombineEffectGroupWillDestroy(Ogre::ICombineEffectGroupStateWrapper*) override {}

    const std::string& getInstanceName() const { return m_instanceName; }
    std::int32_t getMoveState() const { return m_moveState; }
    std::int32_t getRiderHandle() const { return m_riderHandle; }
    bool isPendingDestroy() const { return m_pendingDestroy; }
    bool isEntityView() const { return m_entityView; }
    bool isMountView() const { return m_mountView; }
    // The model view standing for the entity: its mount's while it rides, else its own.
    Ogre::IModelViewWrapper* activeView();
    // The pool of every panel over or under this view's model.
    HeadPanelPool& headPanelPool() { return *m_pool; }
    // Part of the position notification: also called by the benchmark with a position.
    void notifyPosition(float x, float z);

private:
    IEntity* findEntity(std::int32_t handle);
    IEntity* ownEntity();
    IEntity* mainPlayer();
    IGameLiving* boundMountLiving(IEntity* entity);
    Ogre::IModelViewManagerWrapper* modelViewManager();
    const char* moveActionName(IEntity* entity, Tessel::String& scratch);
    void startMoveAction();
    void stopMoveActionOnEnd();
    void fireMoveEvent(std::uint32_t eventId, float x, float z);
    bool shouldFadeIn(IEntity& entity, IEntity& player);
    bool battleTest(IEntity& entity, IEntity& player);
    void onIdleTimer();
    void followCamera(float x, float y, float z, std::uint8_t flagA, std::uint8_t flagB);
    std::int32_t globalMoveActionSwitch();
    ILivingShow* show();
    ILivingHeadPanels* headPanels();

    IGlobalProvider& m_provider;
    std::int32_t m_entityHandle = 0;
    std::string m_instanceName;
    Ogre::IModelViewWrapper* m_modelView = nullptr;
    // Declared before its users: it goes after them.
    std::unique_ptr<HeadPanelPool> m_pool;
    std::unique_ptr<ILivingHeadPanels> m_headPanels;
    Ogre::ICombineEffectGroupResourceManagerWrapper* m_groups = nullptr;
    bool m_run = false;
    float m_lastX = 0.0f;
    float m_lastZ = 0.0f;
    std::uint32_t m_lastTick = 0;
    std::int32_t m_moveState = 0;
    bool m_mainRole = false;
    std::int32_t m_lastCellX = 0;
    std::int32_t m_lastCellY = 0;
    bool m_pendingDestroy = false;
    std::int64_t m_nextIdleTime = 0;
    bool m_standTimerOn = false;
    bool m_floatingTimerOn = false;
    std::unique_ptr<ILivingShow> m_show;
    bool m_entityView = false;
    bool m_mountView = false;
    std::int32_t m_riderHandle = 0;
    bool m_loadDelayPending = false;
    bool m_modelLoaded = false;
    bool m_wantedVisible = false;
    bool m_registered = false;
};
