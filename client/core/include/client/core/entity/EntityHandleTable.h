#pragma once
#include "tessel/handle/HandleMgr.h"

#include <cstdint>

class IEntity;

// A slot of the entity handle table: the entity bound to the handle.
struct EntityHandleSlot
{
    IEntity* entity = nullptr;
};

// The entity handles chosen by the server, bound to the live entities.
using EntityHandleTable = Tessel::HandleMgr<EntityHandleSlot>;

// The process's table: room for 81,920 entities before it first grows.
EntityHandleTable& getEntityHandleTable();

// The live entity of a handle; null for a stale or unknown handle.
IEntity* findEntityByHandle(std::uint32_t handle);
