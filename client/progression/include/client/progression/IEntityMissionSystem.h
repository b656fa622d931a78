#pragma once
#include "client/entity/IEntitySystem.h"

#include <cstdint>

// The main player's missions (system kind 20).
class IEntityMissionSystem : public IEntitySystem
{
public:
    // Whether the mission condition (a, b, c) holds for the main player.
    virtual bool checkCondition(std::int32_t a, std::int32_t b, std::int32_t c) = 0;

protected:
    ~IEntityMissionSystem() = default;
};
