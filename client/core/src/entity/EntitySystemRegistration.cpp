#include "client/core/entity/EntitySystemRegistration.h"

#include "client/core/entity/EntitySystemCreators.h"
#include "client/core/entity/IEntityCreator.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityCreateKind.h"

namespace
{
// A refused creator is the caller's to release.
void add(IEntityCreator& creator, std::int32_t kind, IEntitySystemCreator* system)
{
    if (!creator.registerSystemCreator(kind, system) && system)
        system->release();
}

template <class... Creators> void addAll(IEntityCreator& creator, std::int32_t kind)
{
    (add(creator, kind, new Creators), ...);
}

void addFrom(IEntityCreator& creator, std::int32_t kind, const SystemCreatorSource& source, const char* what)
{
    IEntitySystemCreator* system = source ? source() : nullptr;
    if (!system)
    {
        CLIENT_LOG_E("[registerEntitySystemCreators]no %s for entity kind %d", what, kind);
        return;
    }
    add(creator, kind, system);
}
} // namespace

void registerEntitySystemCreators(IEntityCreator& creator, const SystemCreatorSource& makeEffectCreator,
                                  const SystemCreatorSource& makeMarriageCreator)
{
    const char* const effect = "EffectSystemCreator";
    addAll<EntityMoveSystemCreator, EntityBattleSceneSystemCreator, ActorUpgradeSystemCreator,
           EntityMissionSystemCreator>(creator, EntityKindPlayer);
    addFrom(creator, EntityKindPlayer, makeEffectCreator, effect);
    addAll<EntityTradeSystemCreator, EntityTrafficSystemCreator, EntityShopSystemCreator,
           EntityPassSubSystemCreator, EntityActiveSystemCreator, SlaveSystemCreator, ArenaSystemCreator,
           DoubleExpSystemCreator, EntityUnionsubSystemCreator, EntityDuelSystemSystemCreator,
           EntityMutualSystemSystemCreator, PlayerGuildSubSystemCreator, EntityMountSystemCreator>(
        creator, EntityKindPlayer);

    addAll<EntityBattleSceneSystemCreator>(creator, EntityKindNpc);
    addFrom(creator, EntityKindNpc, makeEffectCreator, effect);
    addAll<EntityMoveSystemCreator>(creator, EntityKindNpc);

    addAll<EntityTeamSystemCreator, EntityFriendSystemCreator, EntityMailSystemCreator,
           EntityFormationSubSystemCreator, EntitySmallGameSysCreator, TeacherStudentSystemCreator,
           EntityBirthdayConstellationCreator, TransBackToCitySystemCreator, MallSystemCreator>(
        creator, EntityKindPlayer);

    addFrom(creator, EntityKindPet, makeEffectCreator, effect);

    addAll<EntityAchievementSystemCreator, CQucikPanelSysCreator, EntityGiveSystemCreator,
           COpenShopSysCreator, EntityDummyMessengerSystemCreator, CardCollectionSystemCreator,
           CNewGuildEntitySysCreator, EntityVipSystemCreator, IndulgeSystemCreator>(creator,
                                                                                    EntityKindPlayer);
    addFrom(creator, EntityKindPlayer, makeMarriageCreator, "MarriageSystemCreator");
    addAll<EntityLifeSkillSysCreator, EntityCharmStarSystemCreator, YouXiBiCenterSystemCreator,
           PetTradeCenterSystemCreator>(creator, EntityKindPlayer);
}
