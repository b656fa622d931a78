#pragma once
#include "client/entity/IEntitySystem.h"

// The movement system of an entity (system kind 1).
class IEntityMoveSystem : public IEntitySystem
{
public:
    // direction 100 keeps the entity's current direction.
    virtual void stopMoving(bool asMainPlayer, std::int32_t direction, bool turnView) = 0;
    // True unless the main player stands on a blocked cell (which it logs and reports).
    virtual bool checkActorIsInBlockTile() = 0;
    // Calendar seconds of the last stop, stand or arrival.
    virtual std::int32_t getLastStopTime() = 0;

protected:
    ~IEntityMoveSystem() = default;
};
