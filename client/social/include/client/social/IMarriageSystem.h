#pragma once
#include "client/entity/IEntitySystem.h"

// The main player's marriage (system kind 38).
class IMarriageSystem : public IEntitySystem
{
public:
    // One message of module 23.
    virtual void handleMessage(std::uint32_t ctx, std::uint8_t subId, const void* data,
                               std::int32_t length) = 0;

protected:
    ~IMarriageSystem() = default;
};
