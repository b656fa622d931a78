#include "client/entities/EntityInstall.h"

#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"

void installEntities(GlobalProvider& provider)
{
    IGlobalProvider* registry = &provider;
    provider.entityCreator().setEntityMaker([registry]() -> IEntity* { return new Entity(*registry); });
}
