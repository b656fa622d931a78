#pragma once
#include <cstdint>

// Property keys of an entity that the client reads or writes by name.
enum EntityPropKey : std::int32_t
{
    EntityPropHandle = 0,
    EntityPropName = 1,
    EntityPropKind = 2,
    EntityPropSceneId = 3,
    EntityPropMapId = 4,
    EntityPropMapX = 5,
    EntityPropMapY = 6,
    EntityPropMoveSpeed = 7,
    EntityPropDirection = 8,
    EntityPropBattleSceneId = 9,
    EntityPropHpMax = 10,
    EntityPropHp = 11,
    EntityPropRegion = 12,
    EntityPropLifeState = 13,
    EntityPropModelId = 17,
    EntityPropLevel = 18,
    EntityPropModelScale = 89,
    EntityPropServerState = 91,
    EntityPropMonsterId = 150,
    EntityPropTableId = 151,
    EntityPropPetOwner = 156,
    EntityPropOnlineSecondsBase = 236,
};
