#include "client/entities/EntityInstall.h"

#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"
#include "client/entities/LogicObjSystemCreater.h"

void installEntities(GlobalProvider& provider)
{
    IGlobalProvider* registry = &provider;
    provider.entityCreator().setEntityMaker([registry]() -> IEntity* { return new Entity(*registry); });
    // The logic-object step of start-up registers these for logic objects and the main player.
    provider.setLogicObjCreatorSource([registry]() -> IEntitySystemCreator* { return new LogicObjSystemCreater(*registry); });
}
