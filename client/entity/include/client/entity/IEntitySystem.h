#pragma once
#include <cstdint>

// One per-entity system (movement, battle scene, bag ...), owned by its entity.
class IEntitySystem
{
public:
    virtual std::int32_t getSystemKind() = 0;
    // Unsubscribes and deletes the system.
    virtual void release() = 0;

protected:
    ~IEntitySystem() = default;
};
