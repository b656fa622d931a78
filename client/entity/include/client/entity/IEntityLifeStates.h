#pragma once
#include <cstdint>

// The alive/dead state machine of an entity with its wound state and its
// death and hit fly; the entity forwards to it.
class IEntityLifeStates
{
public:
    virtual ~IEntityLifeStates() = default;
    // lifeState 0 alive, 1 dead
    virtual void init(std::int32_t handle, std::int32_t lifeState) = 0;
    virtual void die(bool playAction) = 0;
    virtual void relive() = 0;
    virtual bool playDeathAction() = 0;
    virtual bool isDeadActionPlaying() = 0;
    virtual bool isReliveActionPlaying() = 0;
    // Sends the relive request for the target.
    virtual void requestRelive(std::int32_t target) = 0;
    virtual bool deathFly(std::int32_t attacker, float angle) = 0;
    virtual bool hitFly(std::int32_t attacker, float x1, float y1, float x2, float y2) = 0;
    virtual bool isFlying() = 0;
};
