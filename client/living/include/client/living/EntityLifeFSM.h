#pragma once
#include "client/living/EntityDeadState.h"
#include "client/living/EntityLifeState.h"

#include <cstdint>

class IGlobalProvider;

// The alive/dead machine of one entity: turns its life-state property into the death and
// relive presentation and events.
class EntityLifeFSM
{
public:
    explicit EntityLifeFSM(IGlobalProvider& provider);
    EntityLifeFSM(const EntityLifeFSM&) = delete;
    EntityLifeFSM& operator=(const EntityLifeFSM&) = delete;

    void init(std::int32_t handle, bool startDead);
    void die(bool playAction);
    void relive();
    bool playDeathAction();
    bool isDeadActionPlaying() const { return m_dead.isPlaying(); }
    bool isReliveActionPlaying() const { return m_alive.isPlaying(); }
    bool isDead() const { return m_current == &m_dead; }
    // Asks the server to relive the target: [2][22][2][i32 target].
    void sendReliveRequest(std::int32_t target);

private:
    IGlobalProvider& m_provider;
    std::int32_t m_handle = 0;
    IEntityLifeState* m_current = nullptr;
    EntityLifeState m_alive;
    EntityDeadState m_dead;
};
