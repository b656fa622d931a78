#include "client/living/LivingInstall.h"

#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"
#include "client/living/CGameLiving.h"
#include "client/living/EntityLifeStates.h"

void installLiving(GlobalProvider& provider)
{
    IGlobalProvider* registry = &provider;
    Entity::setViewMaker([registry](IEntity&) -> IGameLiving* { return new CGameLiving(*registry); });
    // A leaving entity's body fades out before it goes.
    Entity::setViewReleaser([](IGameLiving* view) { static_cast<CGameLiving*>(view)->fadeOutAndDestroy(); });
    Entity::setLifeMaker([registry](IEntity&) -> IEntityLifeStates* { return new EntityLifeStates(*registry); });
}
