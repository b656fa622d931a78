#pragma once
#include "client/entity/IEntitySystem.h"

// The equipment worn by an entity (system kind 15).
class IEquipmentSubSystem : public IEntitySystem
{
public:
    // True when one of the eight slots holds exactly this handle.
    virtual bool isEquipped(std::uint32_t handle) = 0;
    virtual bool setEquip(std::uint32_t handle, std::uint8_t slot) = 0;

protected:
    ~IEquipmentSubSystem() = default;
};
