#pragma once
#include "client/tables/IConfigFileMgr.h"

#include "client/skill/SkillCfg.h"
#include "client/skill/SkillProficientCfg.h"
#include "client/skill/SkillUpgradeCfg.h"
#include "client/skill/SkillPerformanceCfg.h"
#include "client/tables/EntityPropertyCfg.h"
#include "client/skill/WoundedStateActionCfg.h"
#include "client/tables/RaceCfg.h"
#include "client/tables/CameraPosInfoCfg.h"
#include "client/tables/CareerInfoWhenCreateCfg.h"
#include "client/tables/CreateeActorMovementCfg.h"
#include "client/tables/DifferentWeaponCfg.h"
#include "client/tables/UIEffectCfg.h"
#include "client/tables/WorldMapCfg.h"
#include "client/skill/SkillAutoLearnCfg.h"
#include "client/tables/MonsterJoinAttack.h"
#include "client/tables/BattleSceneRandomEventCfg.h"
#include "client/tables/ReliveCfg.h"
#include "client/tables/PayCfg.h"
#include "client/tables/BattleDeathPunishCfg.h"
#include "client/tables/DiscoveringTreasureCfg.h"
#include "client/tables/DiscoveringTreasureAwardCfg.h"
#include "client/tables/MouseInfoCfg.h"
#include "client/tables/QTECfg.h"
#include "client/tables/ArenaCfg.h"
#include "client/tables/LineDataCfg.h"
#include "client/tables/LoadingCfg.h"
#include "client/tables/ReturnToCityCfg.h"
#include "client/tables/ActiveSystemCfg.h"
#include "client/tables/ShopSystemCfg.h"
#include "client/tables/BattleHelpCfg.h"
#include "client/tables/CardCollectionCfg.h"
#include "client/tables/VipCfg.h"
#include "client/tables/CNewGuildCfg.h"
#include "client/tables/MountCfg.h"
#include "client/tables/FormulaCfg.h"
#include "client/tables/LifeSkillExpCfg.h"
#include "client/tables/LifeSkillCfg.h"
#include "client/tables/TargetAwardCfg.h"
#include "client/tables/MediaGiftCfg.h"
#include "client/tables/FirstPunchCfg.h"
#include "client/tables/XiuLianCfg.h"
#include "client/skill/MenPaiSkill.h"
#include "client/tables/GoblinCfg.h"
#include "client/tables/MonsterRefreshOneCfg.h"
#include "client/tables/YaoWanRefreshCfg.h"
#include "client/skill/CommonSkillCfg.h"
#include "client/tables/PVPHuoDongCfg.h"
#include "client/tables/JijiRulvLingCfg.h"
#include "client/tables/UnionSkillLearnCfg.h"
#include "client/tables/Type1MonsterCfg.h"
#include "client/tables/UnionQiangDaoCfg.h"
#include "client/skill/menPaiDes.h"
#include "client/tables/BiologyTableCfg.h"
#include "client/tables/LogicObjCfg.h"
#include "client/tables/RandomTargetCfg.h"
#include "client/tables/MonsterAIMapCfg.h"
#include "client/tables/TableServices.h"

// Owns one member of every shared table and loads them in a fixed order; a
// failed table does not stop the others. The map table and the item manager
// come from the services given at construction.
class ConfigFileMgr : public IConfigFileMgr
{
public:
    explicit ConfigFileMgr(const TableServices& services = TableServices());

    bool create() override;
    bool create(std::FILE* report) override;

    ISkillCfg* getSkillCfg() override { return &m_skillCfg; }
    ISkillProficientCfg* getSkillProficientCfg() override { return &m_skillProficientCfg; }
    ISkillUpgradeCfg* getSkillUpgradeCfg() override { return &m_skillUpgradeCfg; }
    ISkillPerformanceCfg* getSkillPerformanceCfg() override { return &m_skillPerformanceCfg; }
    IEntityPropertyCfg* getEntityPropertyCfg() override { return &m_entityPropertyCfg; }
    IWoundedStateActionCfg* getWoundedStateActionCfg() override { return &m_woundedStateActionCfg; }
    IBiologySystemCfg* getBiologyTableCfg() override { return &m_biologyTableCfg; }
    IRaceCfg* getRaceCfg() override { return &m_raceCfg; }
    ICameraPosInfoCfg* getCameraPosInfoCfg() override { return &m_cameraPosInfoCfg; }
    ICareerInfoWhenCreateCfg* getCareerInfoWhenCreateCfg() override { return &m_careerInfoWhenCreateCfg; }
    ICreateeActorMovementCfg* getCreateeActorMovementCfg() override { return &m_createeActorMovementCfg; }
    IDifferentWeaponCfg* getDifferentWeaponCfg() override { return &m_differentWeaponCfg; }
    IUIEffectCfg* getUIEffectCfg() override { return &m_uIEffectCfg; }
    IWorldMapCfg* getWorldMapCfg() override { return &m_worldMapCfg; }
    ISkillAutoLearnCfg* getSkillAutoLearnCfg() override { return &m_skillAutoLearnCfg; }
    IMonsterJoinAttack* getMonsterJoinAttack() override { return &m_monsterJoinAttack; }
    IBattleSceneRandomEventCfg* getBattleSceneRandomEventCfg() override { return &m_battleSceneRandomEventCfg; }
    IReliveCfg* getReliveCfg() override { return &m_reliveCfg; }
    IPayCfg* getPayCfg() override { return &m_payCfg; }
    IBattleDeathPunishCfg* getBattleDeathPunishCfg() override { return &m_battleDeathPunishCfg; }
    ILogicObjCfg* getLogicObjCfg() override { return &m_logicObjCfg; }
    IDiscoveringTreasureCfg* getDiscoveringTreasureCfg() override { return &m_discoveringTreasureCfg; }
    IDiscoveringTreasureAwardCfg* getDiscoveringTreasureAwardCfg() override { return &m_discoveringTreasureAwardCfg; }
    IMouseInfoCfg* getMouseInfoCfg() override { return &m_mouseInfoCfg; }
    IQTECfg* getQTECfg() override { return &m_qTECfg; }
    IArenaCfg* getArenaCfg() override { return &m_arenaCfg; }
    ILineDataCfg* getLineDataCfg() override { return &m_lineDataCfg; }
    ILoadingCfg* getLoadingCfg() override { return &m_loadingCfg; }
    IReturnToCityCfg* getReturnToCityCfg() override { return &m_returnToCityCfg; }
    IRandomTargetCfg* getRandomTargetCfg() override { return &m_randomTargetCfg; }
    IActiveSystemCfg* getActiveSystemCfg() override { return &m_activeSystemCfg; }
    IShopSystemCfg* getShopSystemCfg() override { return &m_shopSystemCfg; }
    IBattleHelpUI* getBattleHelpCfg() override { return &m_battleHelpCfg; }
    ICardCollectionCfg* getCardCollectionCfg() override { return &m_cardCollectionCfg; }
    IVipCfg* getVipCfg() override { return &m_vipCfg; }
    INewGuildCfg* getCNewGuildCfg() override { return &m_cNewGuildCfg; }
    IMountCfg* getMountCfg() override { return &m_mountCfg; }
    IFormulaCfg* getFormulaCfg() override { return &m_formulaCfg; }
    ILifeSkillExpCfg* getLifeSkillExpCfg() override { return &m_lifeSkillExpCfg; }
    ILifeSkillCfg* getLifeSkillCfg() override { return &m_lifeSkillCfg; }
    ITargetAwardCfg* getTargetAwardCfg() override { return &m_targetAwardCfg; }
    IMediaGiftCfg* getMediaGiftCfg() override { return &m_mediaGiftCfg; }
    IFirstPunchCfg* getFirstPunchCfg() override { return &m_firstPunchCfg; }
    IXiuLianCfg* getXiuLianCfg() override { return &m_xiuLianCfg; }
    IMenPaiSkill* getMenPaiSkill() override { return &m_menPaiSkill; }
    IGoblinCfg* getGoblinCfg() override { return &m_goblinCfg; }
    IMonsterRefreshOneCfg* getMonsterRefreshOneCfg() override { return &m_monsterRefreshOneCfg; }
    IYaoWanRefreshCfg* getYaoWanRefreshCfg() override { return &m_yaoWanRefreshCfg; }
    ICommonSkillCfg* getCommonSkillCfg() override { return &m_commonSkillCfg; }
    IPVPHuoDongCfg* getPVPHuoDongCfg() override { return &m_pVPHuoDongCfg; }
    IJijiRulvLingCfg* getJijiRulvLingCfg() override { return &m_jijiRulvLingCfg; }
    IMonsterAIMapCfg* getMonsterAIMapCfg() override { return &m_monsterAIMapCfg; }
    IUnionSkillLearnCfg* getUnionSkillLearnCfg() override { return &m_unionSkillLearnCfg; }
    IType1MonsterCfg* getType1MonsterCfg() override { return &m_type1MonsterCfg; }
    IUnionQiangDaoCfg* getUnionQiangDaoCfg() override { return &m_unionQiangDaoCfg; }
    IMenPaiDes* getMenPaiDes() override { return &m_menPaiDes; }

private:
    bool loadSkillTables();
    void handEffectCfgParse();
    bool loadMountToSectTables(std::FILE* report);

    SkillCfg m_skillCfg;
    SkillProficientCfg m_skillProficientCfg;
    SkillUpgradeCfg m_skillUpgradeCfg;
    SkillPerformanceCfg m_skillPerformanceCfg;
    EntityPropertyCfg m_entityPropertyCfg;
    WoundedStateActionCfg m_woundedStateActionCfg;
    RaceCfg m_raceCfg;
    CameraPosInfoCfg m_cameraPosInfoCfg;
    CareerInfoWhenCreateCfg m_careerInfoWhenCreateCfg;
    CreateeActorMovementCfg m_createeActorMovementCfg;
    DifferentWeaponCfg m_differentWeaponCfg;
    UIEffectCfg m_uIEffectCfg;
    WorldMapCfg m_worldMapCfg;
    SkillAutoLearnCfg m_skillAutoLearnCfg;
    MonsterJoinAttack m_monsterJoinAttack;
    BattleSceneRandomEventCfg m_battleSceneRandomEventCfg;
    ReliveCfg m_reliveCfg;
    PayCfg m_payCfg;
    BattleDeathPunishCfg m_battleDeathPunishCfg;
    DiscoveringTreasureCfg m_discoveringTreasureCfg;
    DiscoveringTreasureAwardCfg m_discoveringTreasureAwardCfg;
    MouseInfoCfg m_mouseInfoCfg;
    QTECfg m_qTECfg;
    ArenaCfg m_arenaCfg;
    LineDataCfg m_lineDataCfg;
    LoadingCfg m_loadingCfg;
    ReturnToCityCfg m_returnToCityCfg;
    ActiveSystemCfg m_activeSystemCfg;
    ShopSystemCfg m_shopSystemCfg;
    BattleHelpCfg m_battleHelpCfg;
    CardCollectionCfg m_cardCollectionCfg;
    VipCfg m_vipCfg;
    CNewGuildCfg m_cNewGuildCfg;
    MountCfg m_mountCfg;
    FormulaCfg m_formulaCfg;
    LifeSkillExpCfg m_lifeSkillExpCfg;
    LifeSkillCfg m_lifeSkillCfg;
    TargetAwardCfg m_targetAwardCfg;
    MediaGiftCfg m_mediaGiftCfg;
    FirstPunchCfg m_firstPunchCfg;
    XiuLianCfg m_xiuLianCfg;
    MenPaiSkill m_menPaiSkill;
    GoblinCfg m_goblinCfg;
    MonsterRefreshOneCfg m_monsterRefreshOneCfg;
    YaoWanRefreshCfg m_yaoWanRefreshCfg;
    CommonSkillCfg m_commonSkillCfg;
    PVPHuoDongCfg m_pVPHuoDongCfg;
    JijiRulvLingCfg m_jijiRulvLingCfg;
    UnionSkillLearnCfg m_unionSkillLearnCfg;
    Type1MonsterCfg m_type1MonsterCfg;
    UnionQiangDaoCfg m_unionQiangDaoCfg;
    menPaiDes m_menPaiDes;
    BiologyTableCfg m_biologyTableCfg;
    LogicObjCfg m_logicObjCfg;
    RandomTargetCfg m_randomTargetCfg;
    MonsterAIMapCfg m_monsterAIMapCfg;
    TableServices m_services;
};
