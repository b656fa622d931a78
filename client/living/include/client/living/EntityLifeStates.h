#pragma once
#include "client/entity/IEntityLifeStates.h"
#include "client/living/AttackFlyed.h"
#include "client/living/EntityLifeFSM.h"
#include "client/living/EntityWoundState.h"

class IGlobalProvider;

// What an entity keeps of its life: the life-state machine, the wound state and the
// death fly, behind the entity's one life interface.
class EntityLifeStates : public IEntityLifeStates
{
public:
    explicit EntityLifeStates(IGlobalProvider& provider) : m_fsm(provider), m_fly(provider) {}

    void init(std::int32_t handle, std::int32_t lifeState) override
    {
        m_handle = handle;
        m_fsm.init(handle, lifeState == 1);
        m_wound.init(handle);
    }
    void die(bool playAction) override { m_fsm.die(playAction); }
    void relive() override { m_fsm.relive(); }
    bool playDeathAction() override { return m_fsm.playDeathAction(); }
    bool isDeadActionPlaying() override { return m_fsm.isDeadActionPlaying(); }
    bool isReliveActionPlaying() override { return m_fsm.isReliveActionPlaying(); }
    void requestRelive(std::int32_t target) override { m_fsm.sendReliveRequest(target); }
    // The handle is the flown entity's own.
    bool deathFly(std::int32_t handle, float angle) override { return m_fly.deathFly(handle, angle); }
    bool hitFly(std::int32_t handle, float x1, float y1, float x2, float y2) override;
    bool isFlying() override { return m_fly.isFlying(); }

    EntityLifeFSM& fsm() { return m_fsm; }

private:
    std::int32_t m_handle = 0;
    EntityLifeFSM m_fsm;
    EntityWoundState m_wound;
    AttackFlyed m_fly;
};
