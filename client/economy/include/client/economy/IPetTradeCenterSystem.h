#pragma once
#include "client/entity/IEntitySystem.h"

// The main player's pet trade centre (system kind 67).
class IPetTradeCenterSystem : public IEntitySystem
{
public:
    // One message of module 33.
    virtual void onMessage(std::uint8_t subId, const void* data, std::int32_t length) = 0;

protected:
    ~IPetTradeCenterSystem() = default;
};
