#include "client/entities/EntityInstall.h"

#include "client/core/entity/EntitySystemMakers.h"
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"
#include "client/entities/LogicObjSystemCreater.h"
#include "client/entities/EntityMoveSystem.h"

namespace
{
// The registry the system makers hand their systems (makers take no arguments).
IGlobalProvider* g_registry = nullptr;
} // namespace

void installEntities(GlobalProvider& provider)
{
    IGlobalProvider* registry = &provider;
    g_registry = registry;
    provider.entityCreator().setEntityMaker([registry]() -> IEntity* { return new Entity(*registry); });
    // The logic-object step of start-up registers these for logic objects and the main player.
    provider.setLogicObjCreatorSource([registry]() -> IEntitySystemCreator* { return new LogicObjSystemCreater(*registry); });
    EntitySystemMakers::set(1, []() -> IEntitySystem* { return g_registry ? new EntityMoveSystem(*g_registry) : nullptr; });
}
