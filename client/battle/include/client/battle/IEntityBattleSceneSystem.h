#pragma once
#include "client/entity/IEntitySystem.h"

// The battle-scene system of an entity (system kind 3).
class IEntityBattleSceneSystem : public IEntitySystem
{
public:
    // Set while the battle keeps the entity: a dying NPC then stays.
    virtual std::uint8_t isHeld() = 0;

protected:
    ~IEntityBattleSceneSystem() = default;
};
