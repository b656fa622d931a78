#include "client/living/LivingInstall.h"

#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"
#include "client/living/CGameLiving.h"
#include "client/living/EntityLifeStates.h"
#include "client/living/head/CLivingShow.h"
#include "client/living/head/CreatureHeadRowReader.h"
#include "client/living/head/HeadPanelEnv.h"
#include "client/living/head/LivingHeadPanels.h"
#include "head/HeadWindowsCegui.h"

void installLiving(GlobalProvider& provider)
{
    IGlobalProvider* registry = &provider;
    Entity::setViewMaker([registry](IEntity&) -> IGameLiving* { return new CGameLiving(*registry); });
    // A leaving entity's body fades out before it goes.
    Entity::setViewReleaser([](IGameLiving* view) { static_cast<CGameLiving*>(view)->fadeOutAndDestroy(); });
    Entity::setLifeMaker([registry](IEntity&) -> IEntityLifeStates* { return new EntityLifeStates(*registry); });
    // Names, icons, bars and floating texts over the views' heads.
    static HeadWindowsCegui windows;
    HeadPanelEnv::install(provider, &windows);
    // NPC subtitles and name colours come from the creature table.
    CLivingShow::setCreatureRowReader(CreatureHeadRowReader(provider));
    CGameLiving::setShowMaker([registry](CGameLiving& view) -> ILivingShow*
                              { return new CLivingShow(*registry, view.headPanelPool()); });
    CGameLiving::setHeadPanelsMaker([registry](CGameLiving& view) -> ILivingHeadPanels*
                                    { return new LivingHeadPanels(*registry, view, view.headPanelPool()); });
}
