#pragma once
#include <cstdint>

// A pet's record in the pet manager.
class IPetEntity
{
public:
    // Shows the pet in the world: builds its view and names it after the pet and its owner.
    virtual void show() = 0;

protected:
    ~IPetEntity() = default;
};

// The registry of pet entities.
class IPetMgrSystem
{
public:
    // Unbinds the pet and has the entity factory remove its entity; false when not registered.
    virtual bool removePetEntity(std::uint32_t handle) = 0;
    // The record registered under the handle, or null.
    virtual IPetEntity* findPetEntity(std::uint32_t handle) = 0;
    // The same, made when it is missing and the entity exists; null otherwise.
    virtual IPetEntity* findOrCreatePetEntity(std::uint32_t handle) = 0;

protected:
    ~IPetMgrSystem() = default;
};
