#pragma once
#include "client/entity/IEntitySystem.h"

#include <cstdint>

// The main player's NPC interaction (system kind 41).
class IMutualSystem : public IEntitySystem
{
public:
    // Asks the server for the dialogue of an NPC (type 2) by its property 150;
    // a logic object (type 4) only when objectArgument is not 0.
    virtual bool requestInteraction(std::int32_t entityHandle, std::int32_t objectArgument) = 0;

protected:
    ~IMutualSystem() = default;
};
