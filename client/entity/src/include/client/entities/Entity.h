#pragma once
#include "client/entity/IEntity.h"
#include "tessel/event/EventData.h"
#include "tessel/event/EventServer.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/property/CPropertySet.h"
#include "tessel/timer/ITimerSink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IEntityLifeStates;
class IGlobalProvider;
struct EntityPropChangeArgs;
struct MonsterTriple;
namespace Tessel
{
class iStreambuffer;
}

// The one class behind every player, NPC, monster, pet and logic object:
// typed properties, attached systems, its own event and message servers, its
// view and its state bits. Main thread only.
class Entity : public IEntity, public Tessel::ObjectHandleBase<Entity>
{
public:
    // Makes the view of an entity; set once at start-up.
    using ViewMaker = std::function<IGameLiving*(IEntity& entity)>;
    // Makes the life-state machine of an entity; set once at start-up.
    using LifeMaker = std::function<IEntityLifeStates*(IEntity& entity)>;
    // Monotonic milliseconds.
    using Clock = std::function<std::uint64_t()>;
    // How a destroyed entity gives its view up (a fading view outlives it); set once at
    // start-up. Without one the view is released at once.
    using ViewReleaser = std::function<void(IGameLiving* view)>;

    static const std::int32_t TimerAlive = 1;
    static const std::int32_t TimerNpcVisibility = 0;
    // Fixed parts of the creation records.
    static const std::int32_t MainPlayerRecordSize = 585;
    static const std::int32_t MainPlayerBlockSize = 34;
    static const std::int32_t PlayerRecordSize = 112;
    static const std::int32_t NpcRecordSize = 132;
    static const std::int32_t OtherPetRecordSize = 151;
    static const std::int32_t OwnPetRecordSize = 161;
    static const std::int32_t LogicObjRecordSize = 76;
    // The longest byte block an entity keeps.
    static const std::uint32_t MaxBlockLength = 4096;

    explicit Entity(IGlobalProvider& provider);
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    static void setViewMaker(ViewMaker maker);
    static void setLifeMaker(LifeMaker maker);
    static void setClock(Clock clock);
    static void setViewReleaser(ViewReleaser releaser);

    void release() override;
    bool create(const void* record, std::int32_t length, bool isMainPlayer) override;
    std::int32_t getId() override;
    IGameLiving* getView() override { return m_view; }
    IGameLiving* createView() override;
    void destroyView() override;
    void getCell(std::int32_t& x, std::int32_t& y) override;
    EntityCellPoint getCellPoint() override;
    std::int32_t getCellX() override;
    std::int32_t getCellY() override;
    IEntitySystem* getSystem(std::int32_t kind) override;
    Tessel::EventServer* getEventServer() override { return &m_events; }
    Tessel::ClientMsgServer* getMsgServer() override { return &m_messages; }
    void setPropInt(std::int32_t key, std::int32_t value) override;
    void setPropFloat(std::int32_t key, float value) override;
    void setPropInt64(std::int32_t key, std::int64_t value) override;
    void setPropString(std::int32_t key, const char* value) override;
    void setPropBytes(std::int32_t key, const void* data, std::uint32_t length) override;
    Tessel::CPropertySet* getPropertySet() override { return &m_properties; }
    std::int32_t getPropType(std::int32_t key) override;
    std::int32_t getPropInt(std::int32_t key, std::int32_t defaultValue) override;
    float getPropFloat(std::int32_t key, float defaultValue) override;
    std::int64_t getPropInt64(std::int32_t key, std::int64_t defaultValue) override;
    Tessel::String getPropString(std::int32_t key, const char* defaultValue) override;
    std::uint32_t getPropBytes(std::int32_t key, void* buffer, std::uint32_t bufferSize) override;
    void getViewPosition(float& x, float& y) override;
    float getViewX() override;
    float getViewY() override;
    bool isLineWalkable(const EntityGroundPoint& a, const EntityGroundPoint& b) override;
    bool requestMoveTo(const EntityGroundPoint& target, std::uint8_t flag, std::int32_t value) override;
    bool hasState(std::int32_t state) override;
    bool findBlockingState(std::int32_t candidate, std::int32_t& blocker) override;
    void addState(std::int32_t state, bool sendRequest) override;
    void removeState(std::int32_t state, bool sendRequest) override;
    void setStateMask(std::uint32_t mask) override;
    bool die(bool playAction) override;
    bool playDeathAction() override;
    bool isDeadActionPlaying() override;
    bool isReliveActionPlaying() override;
    bool deathFly(std::int32_t attacker, float angle) override;
    bool hitFly(std::int32_t attacker, float x1, float y1, float x2, float y2) override;
    bool isFlying() override;
    bool testServerState(std::uint32_t mask) override;
    void setViewVisible(bool visible) override;
    void refreshVisibility(bool checkBattle, bool apply) override;
    bool isTeammateOfMainPlayer() override;
    void requestRelive(std::int32_t target) override;
    void changeLockCount(bool increment) override;
    std::int32_t getLockCount() override { return m_lockCount; }
    void resetLockCount() override { m_lockCount = 0; }
    bool moveToPoint(const EntityWorldPoint& point, float speed, std::int32_t action, bool walkMode) override;
    bool walkPath(const EntityGroundPoint* points, std::int32_t count, float speed, std::int32_t action,
                  bool walkMode) override;
    bool moveToPointKeepSpeed(const EntityWorldPoint& point, float value, std::int32_t action,
                              bool walkMode) override;
    std::int32_t getCultivationLevel(std::int32_t track) override;
    std::int32_t getCultivationPoints(std::int32_t track) override;
    std::int32_t getRebirthRank() override;
    bool canUseByRank(std::int32_t track) override;
    std::int32_t getCultivationByte(std::int32_t track) override;
    std::int32_t getExtraValue1() override { return m_extraValue1; }
    std::int32_t getExtraValue2() override { return m_extraValue2; }
    std::int32_t getCountdownSeconds() override;
    std::int32_t getCounterValue1() override { return m_counterValues[0]; }
    std::int32_t getCounterValue2() override { return m_counterValues[1]; }
    std::int32_t getCounterValue3() override { return m_counterValues[2]; }
    std::uint8_t getOptionFlag() override { return m_optionFlag; }
    void setOptionFlag(std::uint8_t flag) override;
    void refreshAliveEffect() override;
    void attachSystem(IEntitySystem* system) override;

    std::int32_t onTimer(std::uint32_t id);
    bool isMainPlayer() const { return m_isMainPlayer != 0; }
    std::uint32_t getStateMask() const { return m_stateMask; }

    // Handlers of the entity's own messages and event 5.
    std::int32_t onMsgPropUpdate(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onMsgPropBatch(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onMsgStateBits(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onMsgUnionInfo(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onMsgAutoRecover(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onMsgExtraValues(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onMsgCounters(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onPropChanged(const Tessel::EventData* args);

private:
    class TimerSink : public Tessel::ITimerSink
    {
    public:
        explicit TimerSink(Entity& owner) : m_owner(owner) {}
        ~TimerSink() = default;
        std::int32_t onTimer(std::uint32_t id) override { return m_owner.onTimer(id); }

    private:
        Entity& m_owner;
    };

    bool createMainPlayer(const std::uint8_t* record, std::int32_t length);
    bool createPlayer(const std::uint8_t* record, std::int32_t length);
    bool createNPC(const std::uint8_t* record, std::int32_t length);
    bool createPet(const std::uint8_t* record, std::int32_t length);
    bool createLogicObj(const std::uint8_t* record, std::int32_t length);
    void loadCreationSections(const std::uint8_t* record, std::int32_t length, std::int32_t offset);
    void buildView(std::int32_t modelId, bool asMainPlayer);
    void initLife(std::int32_t lifeState);
    void placeView(float x, float y);
    // NPCs and logic objects: the view with its scale, life, cell and X-Y-Z facing.
    void buildRotatedView(const std::uint8_t* record, std::int32_t modelOffset, std::int32_t scaleOffset,
                          std::int32_t rotationOffset);
    void setViewScale(float scale);
    // The mount's view while riding, else the entity's own.
    IGameLiving* movingView();
    // A player's mount binds its rider again after a model or scale change.
    void rebindMount();
    void callOnCreated();
    void applyNpcAppearance(std::int32_t appearanceId);
    void subscribeHandlers();
    void unsubscribeHandlers();
    // Reads one typed value of a message and, when apply is set and it was read
    // whole, stores it through the setters; false for an unknown type.
    bool readTypedValue(Tessel::iStreambuffer& in, std::int32_t key, std::int32_t type, bool apply);
    bool acceptsWireKey(std::int32_t key) const;
    bool acceptsKey(std::int32_t key, std::uint32_t type) const;
    void firePropChange(EntityPropChangeArgs& args);
    void fireHandleEvent(std::uint32_t eventId);
    void fireGlobalHandleEvent(std::uint32_t eventId);
    void fireStateChange(std::uint32_t oldMask);
    void sendStateRequest(std::int32_t state, bool add);
    void send(const void* data, std::int32_t length);
    void setVisibleFor(bool visible);
    bool finalVisibilityHides();
    bool isVisibleByMission();
    // The NPC's visibility conditions from its creature row; null without a row.
    const std::vector<MonsterTriple>* visibilityConditions();
    bool anyConditionHolds(IEntity& player, const std::vector<MonsterTriple>& conditions);
    void onNpcVisibilityTimer();
    IEntity* mainPlayer();

    IGlobalProvider& m_provider;
    TimerSink m_timerSink;
    IGameLiving* m_view = nullptr;
    Tessel::CPropertySet m_properties;
    std::vector<IEntitySystem*> m_systems;
    std::unique_ptr<IEntityLifeStates> m_life;
    Tessel::EventServer m_events;
    Tessel::ClientMsgServer m_messages;
    std::uint8_t m_isMainPlayer = 0;
    std::uint32_t m_stateMask = 0;
    std::int32_t m_lockCount = 0;
    std::int32_t m_extraValue1 = 0;
    std::int32_t m_extraValue2 = 0;
    std::int32_t m_countdownSeconds = 0;
    std::int32_t m_counterValues[3] = {0, 0, 0};
    std::uint32_t m_countdownReceivedAt = 0;
    std::uint8_t m_optionFlag = 0;
    bool m_subscribed = false;
};
