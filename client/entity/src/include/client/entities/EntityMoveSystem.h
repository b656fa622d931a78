#pragma once
#include "client/entity/IEntityMoveSystem.h"
#include "client/scene/PathPointLineHelper.h"
#include "tessel/event/EventData.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/timer/ITimerSink.h"

#include <cstdint>
#include <functional>
#include <vector>

class IEntity;
class IGameLiving;
class IGlobalProvider;

// The walking state of one entity: the paths the server sends, corrected to
// start where the model stands; for the main player also its own move
// requests, the route chunks it sends, the blocked-cell recovery, the server
// time query and the automatic enemy encounter. Main thread only.
class EntityMoveSystem final : public IEntityMoveSystem, public Tessel::ObjectHandleBase<EntityMoveSystem>
{
public:
    // Clocks and the random source; a member left empty takes the system's own.
    struct Sources
    {
        std::function<std::uint32_t()> milliseconds; // multimedia time
        std::function<std::int32_t()> seconds;       // calendar clock
        std::function<std::uint32_t()> random;
    };
    static void setSources(Sources sources);

    static const std::int32_t MoveStateBit = 11;
    static const std::int32_t WalkAction = 57;
    static const std::uint32_t EncounterTimer = 100;
    // Entity whose server paths and routes are traced (0: none).
    static std::int32_t& tracedEntityId();

    // Wire coordinates: the value times 100, truncated and held to 0..65535.
    static std::uint16_t toWire(float coordinate);
    static float fromWire(std::uint16_t value) { return static_cast<float>(value / 100.0); }
    // Cuts a route into the first chunk (at most 8 points, or until the squared segment
    // lengths reach 400) and the rest, which starts with the chunk's last point.
    static void splitRoute(const std::vector<PathPoint>& path, std::vector<PathPoint>& first,
                           std::vector<PathPoint>& rest);

    explicit EntityMoveSystem(IGlobalProvider& provider);
    ~EntityMoveSystem();
    EntityMoveSystem(const EntityMoveSystem&) = delete;
    EntityMoveSystem& operator=(const EntityMoveSystem&) = delete;

    std::int32_t getSystemKind() override { return 1; }
    void release() override;
    bool create(std::int32_t handle, const void* data, std::int32_t length) override;
    bool createObserver(std::int32_t handle, const void* data, std::int32_t length) override;
    bool isReady() override { return true; }
    void onCreated() override;
    bool moveToPosition(std::int32_t x, std::int32_t y) override;
    bool moveToPosition(std::int32_t x, std::int32_t y, std::int32_t stopCount) override;
    int sendMoveOption(std::uint8_t value) override;
    void stopMoving(bool asMainPlayer, std::int32_t direction, bool turnView) override;
    std::int32_t getLastStopTime() override { return m_lastStopTime; }
    bool isWalking() override { return !m_currentPath.empty(); }
    bool checkActorIsInBlockTile() override;
    void resumeWalk() override;
    void toggleAutoEncounter() override;
    void onRouteResult(const void* payload, std::int32_t length) override;

    // Message and event handlers (delegates of the entity's servers).
    std::int32_t onServerMsg(std::uint32_t id, const void* data, std::int32_t length);
    std::int32_t onServerMsgStateMask(std::uint32_t id, const void* data, std::int32_t length);
    std::int32_t onEnterBattleScene(const Tessel::EventData* args);
    std::int32_t onLeaveBattleScene(const Tessel::EventData* args);
    std::int32_t onEntityMoveStart(const Tessel::EventData* args);
    std::int32_t onEntityMoveEnd(const Tessel::EventData* args);
    std::int32_t onEntityMove(const Tessel::EventData* args);
    std::int32_t onTransBegin(const Tessel::EventData* args);
    std::int32_t onTimer(std::uint32_t id);

    // State seen by tests and the benchmark.
    const std::vector<PathPoint>& currentPath() const { return m_currentPath; }
    const std::vector<PathPoint>& pendingPath() const { return m_pendingPath; }
    const std::vector<PathPoint>& nextChunk() const { return m_nextChunk; }
    std::uint32_t reachedIndex() const { return m_reachedIndex; }
    std::uint32_t moveLimit() const { return m_moveLimit; }
    float moveSpeed() const { return m_moveSpeed; }
    std::uint8_t walkMode() const { return m_walkMode; }
    bool autoEncounter() const { return m_autoEncounter; }
    std::int32_t serverTimeOffset() const { return m_serverTimeOffset; }

private:
    class TimerSink : public Tessel::ITimerSink
    {
    public:
        explicit TimerSink(EntityMoveSystem& owner) : m_owner(owner) {}
        ~TimerSink() = default;
        std::int32_t onTimer(std::uint32_t id) override { return m_owner.onTimer(id); }

    private:
        EntityMoveSystem& m_owner;
    };

    IEntity* entity() const;
    bool isMainPlayer(IEntity& entity) const;
    // The main player's battle-scene system holds the handle in either side's set.
    bool mainPlayerBattleHolds(std::int32_t handle) const;
    // Steps 4 and 5 of a move request: the move limit and a teammate in battle.
    bool moveAllowed(IEntity& entity) const;
    // Steps every move request takes first; the entity when the request may go on.
    IEntity* prepareMove();
    // After the exact length check of a message: the entity's view (and the entity), or null.
    IGameLiving* viewFor(std::int32_t required, std::int32_t length, IEntity*& entity) const;
    void subscribe(IEntity& entity, bool withMoveStart);
    void unsubscribe(IEntity& entity);
    void parseCreationPath(const std::uint8_t* data, std::int32_t length);
    void walk(IEntity& entity, const std::vector<PathPoint>& path, float speed);
    bool send(const void* data, std::uint32_t length) const;

    void onServerMsgEntityStartPath(const std::uint8_t* data, std::int32_t length);
    void onServerMsgEntityStand(const std::uint8_t* data, std::int32_t length);
    void onServerMsgMoveLimit(const std::uint8_t* data, std::int32_t length);
    void onServerMsgTurn(const std::uint8_t* data, std::int32_t length);
    void onServerMsgSpeed(const std::uint8_t* data, std::int32_t length);
    void onServerMsgWalkEffect(const std::uint8_t* data, std::int32_t length);
    void onServerMsgTimeQuery();
    void onServerEntityResetPosition(const std::uint8_t* data, std::int32_t length);
    void onServerMsgAutoEncounterEnd();
    void onServerMsgAutoEncounterCount(const std::uint8_t* data, std::int32_t length);
    void onPathFindingResult(const std::uint8_t* data, std::int32_t length);
    bool sendPath(const std::vector<PathPoint>& path, std::uint8_t showOnMap);
    void pickEncounterTarget();

    IGlobalProvider& m_provider;
    TimerSink m_timerSink;
    std::vector<PathPoint> m_pendingPath;
    std::int32_t m_entityHandle = 0;
    std::uint32_t m_moveLimit = 0;
    float m_moveSpeed = 0.0f;
    std::int32_t m_lastStopTime = 0;
    std::uint8_t m_walkMode = 0;
    std::vector<PathPoint> m_currentPath;
    std::vector<PathPoint> m_nextChunk;
    std::uint32_t m_reachedIndex = 0;
    std::int32_t m_serverTimeOffset = 0;
    bool m_autoEncounter = false;
    std::int32_t m_encounterCentreX = 0;
    std::int32_t m_encounterCentreY = 0;
    bool m_subscribed = false;
    bool m_timerStarted = false;
};
