#pragma once
#include <cstdint>

// One per-entity system (movement, battle scene, bag ...), owned by its entity.
class IEntitySystem
{
public:
    virtual std::int32_t getSystemKind() = 0;
    // Unsubscribes and deletes the system.
    virtual void release() = 0;
    // The main player's system gets its section of the creation record here ...
    virtual bool create(std::int32_t handle, const void* data, std::int32_t length) = 0;
    // ... every other entity's system here.
    virtual bool createObserver(std::int32_t handle, const void* data, std::int32_t length) = 0;
    virtual bool isReady() = 0;
    // Once the entity's view, position and facing are set.
    virtual void onCreated() = 0;

protected:
    ~IEntitySystem() = default;
};
