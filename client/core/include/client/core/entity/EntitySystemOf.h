#pragma once
#include "client/entity/IEntity.h"
#include "client/entity/IEntitySystem.h"

#include <cstdint>

// The entity's system of a kind as the interface its subsystem gives it;
// null when the entity is null, has no such system, or the system is not of
// that interface.
template <class System> System* entitySystemOf(IEntity* entity, std::int32_t kind)
{
    return entity ? dynamic_cast<System*>(entity->getSystem(kind)) : nullptr;
}
