#include "client/core/entity/EntityHandleTable.h"

namespace
{
const std::uint32_t InitialCapacity = 81920;
}

EntityHandleTable& getEntityHandleTable()
{
    static EntityHandleTable table(InitialCapacity);
    return table;
}

IEntity* findEntityByHandle(std::uint32_t handle)
{
    EntityHandleSlot* slot = getEntityHandleTable().get(handle);
    return slot ? slot->entity : nullptr;
}
