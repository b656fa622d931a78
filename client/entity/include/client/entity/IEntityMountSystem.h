#pragma once
#include "client/entity/IEntitySystem.h"

class IGameLiving;

// The mount system of a player (system kind 62).
class IEntityMountSystem : public IEntitySystem
{
public:
    // The mount's view while the player rides, else null; moves go to it then.
    virtual IGameLiving* getMountView() = 0;
    // Mounts the ride the creation record announced, once the player's view exists.
    virtual void applyPendingRide() = 0;
    // Binds the rider to its mount again (after a model or scale change).
    virtual void rebindRider() = 0;

protected:
    ~IEntityMountSystem() = default;
};
