#pragma once
#include "client/entity/IEntitySystem.h"

// The movement system of an entity (system kind 1). Only the main player's
// system answers move requests; every entity's walks the paths the server sends.
class IEntityMoveSystem : public IEntitySystem
{
public:
    // Asks the path worker for a route to the cell; true when a request was queued.
    virtual bool moveToPosition(std::int32_t x, std::int32_t y) = 0;
    // The same, stopping stopCount route points short of the target (even on the own cell).
    virtual bool moveToPosition(std::int32_t x, std::int32_t y, std::int32_t stopCount) = 0;
    // Request code 9; the socket's answer.
    virtual int sendMoveOption(std::uint8_t value) = 0;
    // direction 100 keeps the entity's current direction.
    virtual void stopMoving(bool asMainPlayer, std::int32_t direction, bool turnView) = 0;
    // Calendar seconds of the last stop, stand or arrival.
    virtual std::int32_t getLastStopTime() = 0;
    virtual bool isWalking() = 0;
    // True unless the main player stands on a blocked cell (which it logs and reports).
    virtual bool checkActorIsInBlockTile() = 0;
    // Walks the rest of the path from where the view stands (after mounting or dismounting).
    virtual void resumeWalk() = 0;
    virtual void toggleAutoEncounter() = 0;
    // A route of the path worker: the payload from its code byte (13). Main thread.
    virtual void onRouteResult(const void* payload, std::int32_t length) = 0;

protected:
    ~IEntityMoveSystem() = default;
};
