#pragma once
#include "client/entity/IEntitySystem.h"

// The mini games of an entity (system kind 42).
class ISmallGameSys : public IEntitySystem
{
public:
    // One message of module 19 with its whole payload.
    virtual void onMessage(std::uint8_t subId, const void* data, std::int32_t length) = 0;
    // Not 0 while a mini game runs.
    virtual std::uint8_t getGameStateFlag() = 0;

protected:
    ~ISmallGameSys() = default;
};
