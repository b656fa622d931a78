#pragma once
#include <cstdint>

// The registry of pet entities.
class IPetMgrSystem
{
public:
    // Unbinds the pet and has the entity factory remove its entity; false when not registered.
    virtual bool removePetEntity(std::uint32_t handle) = 0;

protected:
    ~IPetMgrSystem() = default;
};
