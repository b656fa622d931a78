#pragma once
#include "client/entity/IEntitySystem.h"

// The main player's sea traffic (system kind 35).
class IEntityTrafficSystem : public IEntitySystem
{
public:
    // Stops the voyage scene.
    virtual void stopBoatShake() = 0;

protected:
    ~IEntityTrafficSystem() = default;
};
