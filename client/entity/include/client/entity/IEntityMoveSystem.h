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
    // The main player's walk to the cell, planned by the path worker; false when refused.
    virtual bool moveToPosition(std::int32_t x, std::int32_t y) = 0;

protected:
    ~IEntityMoveSystem() = default;
};
