#pragma once
#include "client/scene/IAutoPathFinding.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/timer/ITimerSink.h"

#include <cstdint>
#include <vector>

class IEntity;
class IGlobalProvider;
namespace Tessel
{
struct EventData;
}

// Walks the main player by itself to a point of any map, or to an NPC or a
// logic object, across map exits and map units; on arrival it turns the
// player to the target and starts the interaction. Main thread only.
class AutoPathFinding : public IAutoPathFinding,
                        public Tessel::ObjectHandleBase<AutoPathFinding>,
                        public Tessel::ITimerSink
{
public:
    // Delegates hold the handle of this object; the timer axis holds the sink's own.
    using Tessel::ObjectHandleBase<AutoPathFinding>::getHandle;

    // Pause after leaving a battle before the walk goes on.
    static const std::uint32_t ResumeDelayMs = 300;
    // Cells in each axis within which the destination counts as reached.
    static const std::int32_t ArrivalTolerance = 3;
    // Cells in each axis within which a target on the current map is met without a walk.
    static const std::int32_t NearTargetWindow = 12;
    // Cells short of the destination at which a walk to a target stops.
    static const std::int32_t StopShortCells = 2;
    // The global setting of the NPC interaction range.
    static const std::uint32_t InteractionRangeKey = 20;

    struct Point
    {
        float x = 0.0f;
        float y = 0.0f;
    };

    explicit AutoPathFinding(IGlobalProvider& provider);
    ~AutoPathFinding();

    void stop() override;
    bool findPath(std::int32_t mapId, std::int32_t x, std::int32_t y, std::int32_t reserved) override;
    bool findPathToTarget(std::int32_t mapId, std::int32_t x, std::int32_t y, std::int32_t targetKind,
                          std::int32_t targetId, std::int32_t reserved) override;
    void setNextPoint(float x, float y) override;
    std::int32_t onTimer(std::uint32_t id) override;

    // The global events: main player created and destroyed, line change.
    void subscribeEvents();
    void unsubscribeEvents();

    std::int32_t onMainPlayerCreate(const Tessel::EventData* args);
    std::int32_t onMainPlayerDestroy(const Tessel::EventData* args);
    std::int32_t onGoToOtherLine(const Tessel::EventData* args);
    std::int32_t onLeaveBattleScene(const Tessel::EventData* args);
    std::int32_t onTransEnd(const Tessel::EventData* args);
    std::int32_t onMoveEnd(const Tessel::EventData* args);

    void checkArrival();
    void continueWalk();

    bool isRunning() const { return m_running; }
    const std::vector<std::int32_t>& getRoute() const { return m_route; }
    Point getNextPoint() const { return m_nextPoint; }
    Point getDestination() const { return m_destination; }
    bool hasTarget() const { return m_hasTarget; }
    std::int32_t getTargetKind() const { return m_targetKind; }
    std::int32_t getTargetId() const { return m_targetId; }

private:
    bool startWalk(std::int32_t mapId, std::int32_t x, std::int32_t y, bool toTarget, std::int32_t targetKind,
                   std::int32_t targetId);
    // Finds the target among the scene's entities; true when the interaction started.
    bool meetTarget(std::int32_t targetKind, std::int32_t targetId, bool onArrival);
    void face(IEntity& player, IEntity& target);
    void requestWalk(std::int32_t stopShort);
    void subscribePlayerEvents(IEntity* player, bool subscribe);
    std::int32_t interactionRange();

    IGlobalProvider& m_provider;
    bool m_running = false;
    Point m_nextPoint;
    std::vector<std::int32_t> m_route;
    Point m_destination;
    bool m_hasTarget = false;
    std::int32_t m_targetKind = 0;
    std::int32_t m_targetId = 0;
    bool m_approachTarget = false;
};
