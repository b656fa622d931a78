#pragma once
#include <cstdint>

// Property keys of an entity that the client core reads or writes.
enum EntityPropKey : std::int32_t
{
    EntityPropHandle = 0,
    EntityPropName = 1,
    EntityPropKind = 2,
    EntityPropSceneId = 3,
    EntityPropMapId = 4,
    EntityPropMapX = 5,
    EntityPropMapY = 6,
    EntityPropDirection = 8,
    EntityPropBattleSceneId = 9,
    EntityPropRegion = 12,
    EntityPropLifeState = 13,
    EntityPropLevel = 18,
    EntityPropMonsterId = 150,
    EntityPropTableId = 151,
    EntityPropPetOwner = 156,
    EntityPropOnlineSecondsBase = 236,
};
