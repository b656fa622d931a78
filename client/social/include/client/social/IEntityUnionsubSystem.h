#pragma once
#include "client/entity/IEntitySystem.h"

// The main player's union (system kind 39).
class IEntityUnionsubSystem : public IEntitySystem
{
public:
    // Asks the server for the union's data at most once in 5 seconds; within that time
    // refreshes the union window from what it holds.
    virtual void requestRefresh() = 0;

protected:
    ~IEntityUnionsubSystem() = default;
};
