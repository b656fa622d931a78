#pragma once
#include <cstdio>

class IActiveSystemCfg;
class IArenaCfg;
class IBattleDeathPunishCfg;
class IBattleHelpUI;
class IBattleSceneRandomEventCfg;
class IBiologySystemCfg;
class ICameraPosInfoCfg;
class ICardCollectionCfg;
class ICareerInfoWhenCreateCfg;
class ICommonSkillCfg;
class ICreateeActorMovementCfg;
class IDifferentWeaponCfg;
class IDiscoveringTreasureAwardCfg;
class IDiscoveringTreasureCfg;
class IEntityPropertyCfg;
class IFirstPunchCfg;
class IFormulaCfg;
class IGoblinCfg;
class IJijiRulvLingCfg;
class ILifeSkillCfg;
class ILifeSkillExpCfg;
class ILineDataCfg;
class ILoadingCfg;
class ILogicObjCfg;
class IMediaGiftCfg;
class IMenPaiDes;
class IMenPaiSkill;
class IMonsterAIMapCfg;
class IMonsterJoinAttack;
class IMonsterRefreshOneCfg;
class IMountCfg;
class IMouseInfoCfg;
class INewGuildCfg;
class IPVPHuoDongCfg;
class IPayCfg;
class IQTECfg;
class IRaceCfg;
class IRandomTargetCfg;
class IReliveCfg;
class IReturnToCityCfg;
class IShopSystemCfg;
class ISkillAutoLearnCfg;
class ISkillCfg;
class ISkillPerformanceCfg;
class ISkillProficientCfg;
class ISkillUpgradeCfg;
class ITargetAwardCfg;
class IType1MonsterCfg;
class IUIEffectCfg;
class IUnionQiangDaoCfg;
class IUnionSkillLearnCfg;
class IVipCfg;
class IWorldMapCfg;
class IWoundedStateActionCfg;
class IXiuLianCfg;
class IYaoWanRefreshCfg;

// The registry of the shared game tables, built and loaded once at start-up
// and kept for the life of the process. Getters answer the member table, or
// null for a table whose reader this build does not have yet.
class IConfigFileMgr
{
public:
    // The client's set; true when every table reported success.
    virtual bool create() = 0;
    // The second set; open failures also go to the report file (may be null).
    virtual bool create(std::FILE* report) = 0;

    virtual ISkillCfg* getSkillCfg() = 0;
    virtual ISkillProficientCfg* getSkillProficientCfg() = 0;
    virtual ISkillUpgradeCfg* getSkillUpgradeCfg() = 0;
    virtual ISkillPerformanceCfg* getSkillPerformanceCfg() = 0;
    virtual IEntityPropertyCfg* getEntityPropertyCfg() = 0;
    virtual IWoundedStateActionCfg* getWoundedStateActionCfg() = 0;
    virtual IBiologySystemCfg* getBiologyTableCfg() = 0;
    virtual IRaceCfg* getRaceCfg() = 0;
    virtual ICameraPosInfoCfg* getCameraPosInfoCfg() = 0;
    virtual ICareerInfoWhenCreateCfg* getCareerInfoWhenCreateCfg() = 0;
    virtual ICreateeActorMovementCfg* getCreateeActorMovementCfg() = 0;
    virtual IDifferentWeaponCfg* getDifferentWeaponCfg() = 0;
    virtual IUIEffectCfg* getUIEffectCfg() = 0;
    virtual IWorldMapCfg* getWorldMapCfg() = 0;
    virtual ISkillAutoLearnCfg* getSkillAutoLearnCfg() = 0;
    virtual IMonsterJoinAttack* getMonsterJoinAttack() = 0;
    virtual IBattleSceneRandomEventCfg* getBattleSceneRandomEventCfg() = 0;
    virtual IReliveCfg* getReliveCfg() = 0;
    virtual IPayCfg* getPayCfg() = 0;
    virtual IBattleDeathPunishCfg* getBattleDeathPunishCfg() = 0;
    virtual ILogicObjCfg* getLogicObjCfg() = 0;
    virtual IDiscoveringTreasureCfg* getDiscoveringTreasureCfg() = 0;
    virtual IDiscoveringTreasureAwardCfg* getDiscoveringTreasureAwardCfg() = 0;
    virtual IMouseInfoCfg* getMouseInfoCfg() = 0;
    virtual IQTECfg* getQTECfg() = 0;
    virtual IArenaCfg* getArenaCfg() = 0;
    virtual ILineDataCfg* getLineDataCfg() = 0;
    virtual ILoadingCfg* getLoadingCfg() = 0;
    virtual IReturnToCityCfg* getReturnToCityCfg() = 0;
    virtual IRandomTargetCfg* getRandomTargetCfg() = 0;
    virtual IActiveSystemCfg* getActiveSystemCfg() = 0;
    virtual IShopSystemCfg* getShopSystemCfg() = 0;
    virtual IBattleHelpUI* getBattleHelpCfg() = 0;
    virtual ICardCollectionCfg* getCardCollectionCfg() = 0;
    virtual IVipCfg* getVipCfg() = 0;
    virtual INewGuildCfg* getCNewGuildCfg() = 0;
    virtual IMountCfg* getMountCfg() = 0;
    virtual IFormulaCfg* getFormulaCfg() = 0;
    virtual ILifeSkillExpCfg* getLifeSkillExpCfg() = 0;
    virtual ILifeSkillCfg* getLifeSkillCfg() = 0;
    virtual ITargetAwardCfg* getTargetAwardCfg() = 0;
    virtual IMediaGiftCfg* getMediaGiftCfg() = 0;
    virtual IFirstPunchCfg* getFirstPunchCfg() = 0;
    virtual IXiuLianCfg* getXiuLianCfg() = 0;
    virtual IMenPaiSkill* getMenPaiSkill() = 0;
    virtual IGoblinCfg* getGoblinCfg() = 0;
    virtual IMonsterRefreshOneCfg* getMonsterRefreshOneCfg() = 0;
    virtual IYaoWanRefreshCfg* getYaoWanRefreshCfg() = 0;
    virtual ICommonSkillCfg* getCommonSkillCfg() = 0;
    virtual IPVPHuoDongCfg* getPVPHuoDongCfg() = 0;
    virtual IJijiRulvLingCfg* getJijiRulvLingCfg() = 0;
    virtual IMonsterAIMapCfg* getMonsterAIMapCfg() = 0;
    virtual IUnionSkillLearnCfg* getUnionSkillLearnCfg() = 0;
    virtual IType1MonsterCfg* getType1MonsterCfg() = 0;
    virtual IUnionQiangDaoCfg* getUnionQiangDaoCfg() = 0;
    virtual IMenPaiDes* getMenPaiDes() = 0;

protected:
    ~IConfigFileMgr() = default;
};
