#pragma once
#include "tessel/event/EventData.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/timer/ITimerSink.h"

#include <cstdint>
#include <functional>
#include <list>

class IEntityFactory;
class IGlobalProvider;

// Removes dead NPCs from the map a while after they died: an NPC is queued
// when its death action or hit fly ends and goes at the first timer pass at
// least 800 ms later.
class NPCDeathRemove : public Tessel::ITimerSink, public Tessel::ObjectHandleBase<NPCDeathRemove>
{
public:
    static const std::uint32_t TimerId = 0;
    static const std::uint32_t TimerIntervalMs = 10;
    static const std::uint32_t RemoveDelayMs = 800;
    // Milliseconds of a monotonic clock, wrapping at 32 bits.
    using TickSource = std::function<std::uint32_t()>;

    NPCDeathRemove(IGlobalProvider& provider, IEntityFactory& factory);
    ~NPCDeathRemove();
    NPCDeathRemove(const NPCDeathRemove&) = delete;
    NPCDeathRemove& operator=(const NPCDeathRemove&) = delete;

    // The delegates bind through this object's own handle.
    using Tessel::ObjectHandleBase<NPCDeathRemove>::getHandle;

    // Registers the removal pass with the registry's time axis.
    bool startTimer();
    void queue(std::uint32_t handle);
    // Watches a new NPC for the two events that queue it.
    void watch(std::uint32_t handle);

    // Death action finished: queued unless the battle holds it or its monster stays.
    std::int32_t onEvent63(const Tessel::EventData* args);
    // Hit fly finished: queued.
    std::int32_t onEvent66(const Tessel::EventData* args);
    // One removal pass.
    std::int32_t onTimer(std::uint32_t id) override;

    void setTickSource(TickSource source) { m_tickSource = std::move(source); }
    std::size_t pendingCount() const { return m_pending.size(); }

private:
    struct Pending
    {
        std::uint32_t handle;
        std::uint32_t queuedAt;
    };

    static bool handleOf(const Tessel::EventData* args, std::uint32_t& handle);
    bool staysAfterDeath(std::int32_t monsterId);

    IGlobalProvider& m_provider;
    IEntityFactory& m_factory;
    std::list<Pending> m_pending;
    TickSource m_tickSource;
};
