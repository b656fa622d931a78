#pragma once
#include <cstdint>

class IEntity;

// Turns the server's creation records into live entities bound to the
// server's handles, and removes them again.
class IEntityFactory
{
public:
    virtual IEntity* createEntity(const void* record, std::int32_t length, bool isMainPlayer) = 0;
    // force: also a pet of the main player.
    virtual void removeEntity(std::uint32_t handle, bool force) = 0;
    virtual void removePetEntity(std::uint32_t handle) = 0;
    // Removal of a dead NPC after its delay.
    virtual void queueRemoval(std::uint32_t handle) = 0;

protected:
    ~IEntityFactory() = default;
};
