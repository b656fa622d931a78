#pragma once
#include "client/entity/IEntitySystem.h"

class IGameLiving;
class IMountObject;

// The mount system of a player (system kind 62). Its subsystem builds it; until then
// players ride nothing.
class IEntityMountSystem : public IEntitySystem
{
public:
    // The mount the player rides, else null.
    virtual IMountObject* getMountObject() = 0;
    // The mount's view while the player rides, else null; moves go to it then.
    virtual IGameLiving* getMountLiving() = 0;
    // Mounts the ride the creation record announced, once the player's view exists.
    virtual void applyPendingRide() = 0;
    // Binds the rider to its mount again (after a model or scale change).
    virtual void rebindRider() = 0;

protected:
    ~IEntityMountSystem() = default;
};
