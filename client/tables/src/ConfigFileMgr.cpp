#include "client/tables/ConfigFileMgr.h"

#include "client/tables/CreateConfigFileMgr.h"

#include "tessel/log/LogMacros.h"
#include "tessel/memory/PoolNew.h"

namespace
{
#define REGISTRY_LOG(...) TESSEL_LOG(::Tessel::GlobalLogSource::instance(), ::Tessel::LOG_I, __VA_ARGS__)

// The AND of every step's result; every step runs whatever came before.
struct Combined
{
    bool ok = true;
    void operator()(bool result)
    {
        if (!result)
            ok = false;
    }
};
} // namespace

IConfigFileMgr* createConfigFileMgr(const TableServices& services)
{
    return Tessel::poolCreate<ConfigFileMgr>(Tessel::GlobalData::getSharedPool(), "ConfigFileMgr", __FILE__,
                                             __LINE__, services);
}

ConfigFileMgr::ConfigFileMgr(const TableServices& services) : m_services(services)
{
    m_biologyTableCfg.setMapCfg(services.mapCfg);
    m_biologyTableCfg.setEntityPropertyCfg(&m_entityPropertyCfg);
    m_logicObjCfg.setEntityPropertyCfg(&m_entityPropertyCfg);
    m_randomTargetCfg.setBiologyTableCfg(&m_biologyTableCfg);
    m_randomTargetCfg.setItemManager(services.itemManager);
}

// The parser is asked for when the tables load: it may come up after the registry is made.
void ConfigFileMgr::handEffectCfgParse()
{
    IEffectCfgParse* parse = m_services.effectCfgParse ? m_services.effectCfgParse() : nullptr;
    m_biologyTableCfg.setEffectCfgParse(parse);
    m_logicObjCfg.setEffectCfgParse(parse);
    m_skillCfg.setEffectCfgParse(parse);
}

// The skill tables, the property table and the wounded-state table: the first
// steps of both loads, with the bracketing lines of the first three.
bool ConfigFileMgr::loadSkillTables()
{
    Combined all;
    REGISTRY_LOG("ConfigFileMgr::create 开始加载配置文件 Skill.csv");
    all(m_skillCfg.create("GameConfig/csv/Skill.dbc"));
    REGISTRY_LOG("ConfigFileMgr::create 加载配置文件 Skill.csv 结束");
    REGISTRY_LOG("ConfigFileMgr::create 开始加载配置文件 SkillProficient.csv");
    all(m_skillProficientCfg.create("GameConfig/csv/SkillProficient.csv"));
    REGISTRY_LOG("ConfigFileMgr::create 加载配置文件 SkillProficient.csv 结束");
    REGISTRY_LOG("ConfigFileMgr::create 开始加载配置文件SkillUpgrade.csv");
    all(m_skillUpgradeCfg.create("GameConfig/csv/SkillUpgrade.csv"));
    REGISTRY_LOG("ConfigFileMgr::create 加载配置文件SkillUpgrade.csv结束");
    all(m_skillPerformanceCfg.create("GameConfig/csv/SkillPerformance.csv"));
    all(m_entityPropertyCfg.create("GameConfig/csv/Property.csv"));
    all(m_woundedStateActionCfg.create("GameConfig/csv/WoundedStateAction.csv"));
    return all.ok;
}

// Mount, life skills, gifts, cultivation and sect skills: a run both loads share.
bool ConfigFileMgr::loadMountToSectTables(std::FILE* report)
{
    Combined all;
    all(m_mountCfg.create("GameConfig/csv/Mount.csv"));
    all(m_formulaCfg.create("GameConfig/csv/LifeSkill/Formula.csv"));
    all(m_lifeSkillExpCfg.create("GameConfig/csv/LifeSkill/LifeSkillExpCfg.csv"));
    all(m_lifeSkillCfg.create("GameConfig/csv/LifeSkill/LifeSkillCfg.csv"));
    all(m_targetAwardCfg.create(report));
    all(m_mediaGiftCfg.create(report));
    all(m_firstPunchCfg.create(report));
    all(m_xiuLianCfg.create("GameConfig/csv/XiuLianExp.csv"));
    all(m_menPaiSkill.create("GameConfig/csv/MenPaiSkill.csv"));
    return all.ok;
}

bool ConfigFileMgr::create()
{
    Combined all;
    handEffectCfgParse();
    REGISTRY_LOG("ConfigFileMgr::create 加载配置文件configmgr开始");
    all(loadSkillTables());
    REGISTRY_LOG("ConfigFileMgr::create 开始加载配置文件Monster.csv");
    all(m_biologyTableCfg.create(nullptr));
    REGISTRY_LOG("ConfigFileMgr::create 加载配置文件Monster.csv结束");
    all(m_raceCfg.create("GameConfig/csv/Race.csv"));
    all(m_cameraPosInfoCfg.load());
    all(m_createeActorMovementCfg.LoadCfg());
    all(m_careerInfoWhenCreateCfg.load());
    all(m_differentWeaponCfg.LoadCfg());
    all(m_uIEffectCfg.load());
    all(m_worldMapCfg.create("GameConfig/csv/WorldMap/WorldMap.csv"));
    all(m_battleSceneRandomEventCfg.create("GameConfig/csv/BattleRandomEvent.csv"));
    all(m_payCfg.create("GameConfig/csv/Pay.csv"));
    all(m_discoveringTreasureCfg.create("GameConfig/csv/DiscoveringTreasure.csv"));
    all(m_discoveringTreasureAwardCfg.create("GameConfig/csv/DiscoveringTreasureAward.csv"));
    all(m_mouseInfoCfg.create("GameConfig/csv/MouseInfo.csv"));
    all(m_logicObjCfg.load());
    all(m_skillAutoLearnCfg.create("GameConfig/csv/SkillAutoLearn.csv"));
    all(m_arenaCfg.loadAll());
    all(m_lineDataCfg.create(nullptr));
    all(m_loadingCfg.create());
    all(m_returnToCityCfg.create());
    all(m_randomTargetCfg.create());
    all(m_activeSystemCfg.load());
    all(m_shopSystemCfg.create(nullptr));
    all(m_battleHelpCfg.create(nullptr));
    all(m_cardCollectionCfg.create());
    all(m_vipCfg.create(nullptr));
    all(m_cNewGuildCfg.loadClientTable());
    all(loadMountToSectTables(nullptr));
    all(m_commonSkillCfg.create("GameConfig/csv/CommonSkill.csv"));
    all(m_unionSkillLearnCfg.create());
    all(m_menPaiDes.create("GameConfig/csv/MenPaiSkillDes.csv"));
    REGISTRY_LOG("ConfigFileMgr::create 加载配置文件configmgr结束");
    return all.ok;
}

bool ConfigFileMgr::create(std::FILE* report)
{
    Combined all;
    handEffectCfgParse();
    all(loadSkillTables());
    all(m_biologyTableCfg.create(report));
    all(m_raceCfg.create("GameConfig/csv/Race.csv"));
    all(m_skillAutoLearnCfg.create("GameConfig/csv/SkillAutoLearn.csv"));
    all(m_monsterJoinAttack.create("GameConfig/csv/MonsterJoinAtack.csv"));
    all(m_battleSceneRandomEventCfg.create("GameConfig/csv/BattleRandomEvent.csv"));
    all(m_payCfg.create("GameConfig/csv/Pay.csv"));
    all(m_reliveCfg.create("GameConfig/csv/Relive.csv"));
    all(m_discoveringTreasureCfg.create("GameConfig/csv/DiscoveringTreasure.csv"));
    all(m_discoveringTreasureAwardCfg.create("GameConfig/csv/DiscoveringTreasureAward.csv"));
    all(m_battleDeathPunishCfg.load());
    all(m_logicObjCfg.load());
    all(m_qTECfg.create("GameConfig/csv/Nuqi.csv"));
    all(m_arenaCfg.loadAll());
    all(m_lineDataCfg.create(report));
    all(m_returnToCityCfg.create());
    all(m_randomTargetCfg.create());
    all(m_activeSystemCfg.load());
    all(m_shopSystemCfg.create(report));
    all(m_cardCollectionCfg.create());
    all(m_vipCfg.create(report));
    all(m_cNewGuildCfg.loadServerTable());
    all(loadMountToSectTables(report));
    all(m_goblinCfg.create());
    all(m_monsterRefreshOneCfg.create());
    all(m_yaoWanRefreshCfg.create());
    all(m_commonSkillCfg.create("GameConfig/csv/CommonSkill.csv"));
    all(m_pVPHuoDongCfg.load());
    all(m_jijiRulvLingCfg.create());
    all(m_monsterAIMapCfg.create());
    all(m_unionSkillLearnCfg.create());
    all(m_type1MonsterCfg.create());
    all(m_unionQiangDaoCfg.create());
    return all.ok;
}
