#pragma once
#include "client/core/entity/EntitySystemCreatorBase.h"
#include "client/entity/EntitySystemKind.h"

// The creators of the per-entity systems that start-up registers itself.
// Their names are the keys of the creator lists and are compared exactly;
// some differ from the class name ("SlaveSystemCreater").

class EntityMoveSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityMoveSystemCreator() : EntitySystemCreatorBase("EntityMoveSystemCreator", SystemKindMove) {}
};

class EntityBattleSceneSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityBattleSceneSystemCreator()
        : EntitySystemCreatorBase("EntityBattleSceneSystemCreator", SystemKindBattleScene)
    {
    }
};

class EntityTeamSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityTeamSystemCreator() : EntitySystemCreatorBase("EntityTeamSystemCreator", SystemKindTeam) {}
};

class ActorUpgradeSystemCreator final : public EntitySystemCreatorBase
{
public:
    ActorUpgradeSystemCreator() : EntitySystemCreatorBase("ActorUpgradeSystemCreator", SystemKindActorUpgrade)
    {
    }
};

class EntityTradeSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityTradeSystemCreator() : EntitySystemCreatorBase("EntityTradeSystemCreator", SystemKindTrade) {}
};

class EntityMissionSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityMissionSystemCreator() : EntitySystemCreatorBase("EntityMissionSystemCreator", SystemKindMission) {}
};

class EntityFormationSubSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityFormationSubSystemCreator()
        : EntitySystemCreatorBase("EntityFormationSubSystemCreator", SystemKindFormation)
    {
    }
};

class DoubleExpSystemCreator final : public EntitySystemCreatorBase
{
public:
    DoubleExpSystemCreator() : EntitySystemCreatorBase("DoubleExpSystemCreator", SystemKindDoubleExp) {}
};

class SlaveSystemCreator final : public EntitySystemCreatorBase
{
public:
    SlaveSystemCreator() : EntitySystemCreatorBase("SlaveSystemCreater", SystemKindSlave) {}
};

class ArenaSystemCreator final : public EntitySystemCreatorBase
{
public:
    ArenaSystemCreator() : EntitySystemCreatorBase("ArenaSystemCreator", SystemKindArena) {}
};

class EntityMailSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityMailSystemCreator() : EntitySystemCreatorBase("EntityMailSystemCreator", SystemKindMail) {}
};

class EntityAchievementSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityAchievementSystemCreator()
        : EntitySystemCreatorBase("AchievementSubSystemCreator", SystemKindAchievement)
    {
    }
};

class EntityFriendSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityFriendSystemCreator() : EntitySystemCreatorBase("EntityFriendSystemCreator", SystemKindFriend) {}
};

class EntityShopSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityShopSystemCreator() : EntitySystemCreatorBase("EntityShopSystemCreator", SystemKindShop) {}
};

class EntityTrafficSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityTrafficSystemCreator() : EntitySystemCreatorBase("EntityTrafficSystemCreator", SystemKindTraffic) {}
};

class EntityPassSubSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityPassSubSystemCreator() : EntitySystemCreatorBase("EntityPassSubSystemCreator", SystemKindPass) {}
};

class EntityActiveSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityActiveSystemCreator() : EntitySystemCreatorBase("EntityActiveSystemCreator", SystemKindActive) {}
};

class EntityUnionsubSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityUnionsubSystemCreator() : EntitySystemCreatorBase("EntityUnionsubSystemCreator", SystemKindUnion) {}
};

class EntityDuelSystemSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityDuelSystemSystemCreator() : EntitySystemCreatorBase("EntityDuelSystemSystemCreator", SystemKindDuel)
    {
    }
};

class EntityMutualSystemSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityMutualSystemSystemCreator()
        : EntitySystemCreatorBase("EntityMutualSystemSystemCreator", SystemKindMutual)
    {
    }
};

class EntitySmallGameSysCreator final : public EntitySystemCreatorBase
{
public:
    EntitySmallGameSysCreator() : EntitySystemCreatorBase("EntitySmallGameSysCreator", SystemKindSmallGame) {}
};

class PlayerGuildSubSystemCreator final : public EntitySystemCreatorBase
{
public:
    PlayerGuildSubSystemCreator()
        : EntitySystemCreatorBase("PlayerGuildSubSystemCreator", SystemKindPlayerGuild)
    {
    }
};

class TeacherStudentSystemCreator final : public EntitySystemCreatorBase
{
public:
    TeacherStudentSystemCreator()
        : EntitySystemCreatorBase("TeacherStudentSystemCreator", SystemKindTeacherStudent)
    {
    }
};

class MallSystemCreator final : public EntitySystemCreatorBase
{
public:
    MallSystemCreator() : EntitySystemCreatorBase("MallSystemCreator", SystemKindMall) {}
};

class EntityBirthdayConstellationCreator final : public EntitySystemCreatorBase
{
public:
    EntityBirthdayConstellationCreator()
        : EntitySystemCreatorBase("BirthdayConstellationCreator", SystemKindBirthdayConstellation)
    {
    }
};

class TransBackToCitySystemCreator final : public EntitySystemCreatorBase
{
public:
    TransBackToCitySystemCreator()
        : EntitySystemCreatorBase("TransBackToCitySystemCreator", SystemKindTransBackToCity)
    {
    }
};

class CQucikPanelSysCreator final : public EntitySystemCreatorBase
{
public:
    CQucikPanelSysCreator() : EntitySystemCreatorBase("CQucikPanelSysCreator", SystemKindQuickPanel) {}
};

class EntityGiveSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityGiveSystemCreator() : EntitySystemCreatorBase("EntityGiveSystemCreator", SystemKindGive) {}
};

class COpenShopSysCreator final : public EntitySystemCreatorBase
{
public:
    COpenShopSysCreator() : EntitySystemCreatorBase("COpenShopSysCreator", SystemKindOpenShop) {}
};

class EntityDummyMessengerSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityDummyMessengerSystemCreator() : EntitySystemCreatorBase("EntityDummyMessengerSystemCreator", SystemKindDummyMessenger) {}
};

class CardCollectionSystemCreator final : public EntitySystemCreatorBase
{
public:
    CardCollectionSystemCreator()
        : EntitySystemCreatorBase("CardCollectionSystemCreator", SystemKindCardCollection)
    {
    }
};

class EntityVipSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityVipSystemCreator() : EntitySystemCreatorBase("EntityVipSystemCreator", SystemKindVip) {}
};

class CNewGuildEntitySysCreator final : public EntitySystemCreatorBase
{
public:
    CNewGuildEntitySysCreator() : EntitySystemCreatorBase("CNewGuildEntitySys", SystemKindNewGuild) {}
};

class EntityMountSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityMountSystemCreator() : EntitySystemCreatorBase("EntityMountSystemCreator", SystemKindMount) {}
};

class IndulgeSystemCreator final : public EntitySystemCreatorBase
{
public:
    IndulgeSystemCreator() : EntitySystemCreatorBase("IndulgeSystemCreator", SystemKindIndulge) {}
};

class EntityLifeSkillSysCreator final : public EntitySystemCreatorBase
{
public:
    EntityLifeSkillSysCreator() : EntitySystemCreatorBase("EntityLifeSkillSysCreator", SystemKindLifeSkill) {}
};

class EntityCharmStarSystemCreator final : public EntitySystemCreatorBase
{
public:
    EntityCharmStarSystemCreator()
        : EntitySystemCreatorBase("EntityCharmStarSystemCreator", SystemKindCharmStar)
    {
    }
};

class YouXiBiCenterSystemCreator final : public EntitySystemCreatorBase
{
public:
    YouXiBiCenterSystemCreator()
        : EntitySystemCreatorBase("YouXiBiCenterSystemCreator", SystemKindYouXiBiCenter)
    {
    }
};

class PetTradeCenterSystemCreator final : public EntitySystemCreatorBase
{
public:
    PetTradeCenterSystemCreator() : EntitySystemCreatorBase("PetTradeCenterSystem", SystemKindPetTradeCenter)
    {
    }
};
