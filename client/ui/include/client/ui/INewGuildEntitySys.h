#pragma once
#include "client/entity/IEntitySystem.h"

#include <cstdint>

// The main player's new-player guide (system kind 61).
class INewGuildEntitySys : public IEntitySystem
{
public:
    virtual void guide(std::int32_t operation, const void* payload, std::int32_t length) = 0;
    // Whether the guide's scenes show their fire layers.
    virtual bool isGuideMode() = 0;

protected:
    ~INewGuildEntitySys() = default;
};
