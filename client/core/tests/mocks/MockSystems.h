#pragma once
#include "MockEntity.h"
#include "client/battle/IEntityBattleSceneSystem.h"
#include "client/chat/IChatSystem.h"
#include "client/chat/ITipMsg.h"
#include "client/economy/IAuctionSystem.h"
#include "client/economy/IEntityTrafficSystem.h"
#include "client/economy/IPetTradeCenterSystem.h"
#include "client/pet/IPetMgrSystem.h"
#include "client/progression/IEntityMissionSystem.h"
#include "client/progression/ISmallGameSys.h"
#include "client/social/IMarriageSystem.h"
#include "client/tables/BiologyTableCfg.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/MonsterCfgRecord.h"

#include <gmock/gmock.h>

#include <map>

class MockChatSystem : public IChatSystem
{
public:
    MOCK_METHOD(void, handleMessage, (std::uint8_t subId, const void* data, std::int32_t length), (override));
};

class MockTipMsg : public ITipMsg
{
public:
    MOCK_METHOD(void, show,
                (std::int32_t entityHandle, std::int32_t tipId, const char* arg1, const char* arg2,
                 const char* arg3, const char* arg4, const char* arg5, const char* arg6),
                (override));
};

class MockAuctionSystem : public IAuctionSystem
{
public:
    MOCK_METHOD(bool, onMessage, (std::uint8_t subId, const void* data, std::int32_t length), (override));
};

class MockPetTradeCenterSystem : public MockSystemOf<IPetTradeCenterSystem>
{
public:
    MockPetTradeCenterSystem() : MockSystemOf(67) {}
    MOCK_METHOD(void, onMessage, (std::uint8_t subId, const void* data, std::int32_t length), (override));
};

class MockEntityTrafficSystem : public MockSystemOf<IEntityTrafficSystem>
{
public:
    MockEntityTrafficSystem() : MockSystemOf(35) {}
    MOCK_METHOD(void, stopBoatShake, (), (override));
};

class MockEntityMissionSystem : public MockSystemOf<IEntityMissionSystem>
{
public:
    MockEntityMissionSystem() : MockSystemOf(20) {}
    MOCK_METHOD(bool, checkCondition, (std::int32_t a, std::int32_t b, std::int32_t c), (override));
};

class MockSmallGameSys : public MockSystemOf<ISmallGameSys>
{
public:
    MockSmallGameSys() : MockSystemOf(42) {}
    MOCK_METHOD(void, onMessage, (std::uint8_t subId, const void* data, std::int32_t length), (override));
    MOCK_METHOD(std::uint8_t, getGameStateFlag, (), (override));
};

class MockMarriageSystem : public MockSystemOf<IMarriageSystem>
{
public:
    MockMarriageSystem() : MockSystemOf(38) {}
    MOCK_METHOD(void, handleMessage,
                (std::uint32_t ctx, std::uint8_t subId, const void* data, std::int32_t length), (override));
};

class MockEntityBattleSceneSystem : public MockSystemOf<IEntityBattleSceneSystem>
{
public:
    MockEntityBattleSceneSystem() : MockSystemOf(3) {}
    MOCK_METHOD(std::uint8_t, isHeld, (), (override));
    MOCK_METHOD(bool, findInGrid, (std::int32_t id, std::int32_t& row, std::int32_t& column), (override));
    MOCK_METHOD(std::int32_t, getGridId, (std::int32_t row, std::int32_t column), (override));
    MOCK_METHOD(bool, getOpposingRows, (std::int32_t row, std::int32_t& rowA, std::int32_t& rowB), (override));
    MOCK_METHOD(bool, isInGrid, (std::int32_t id), (override));
    MOCK_METHOD(bool, isInFirstIdSet, (std::int32_t id), (override));
    MOCK_METHOD(bool, isInSecondIdSet, (std::int32_t id), (override));
    MOCK_METHOD(std::uint8_t, getInstructingSide, (), (override));
    MOCK_METHOD(std::uint32_t, getPetHandle, (), (override));
    MOCK_METHOD(bool, isAutoBattle, (), (override));
    MOCK_METHOD(void, requestAutoBattle, (std::uint8_t on), (override));
    MOCK_METHOD(void, selectSkillTarget, (std::int32_t skillId, std::int32_t targetId, std::int32_t insType),
                (override));
    MOCK_METHOD(void, selfPetSelectAttackTarget, (std::int32_t skillId, std::int32_t targetId, std::int32_t insType),
                (override));
    MOCK_METHOD(bool, isCoverBlocked, (), (override));
};

class MockPetMgrSystem : public IPetMgrSystem
{
public:
    MOCK_METHOD(bool, removePetEntity, (std::uint32_t handle), (override));
    MOCK_METHOD(IPetEntity*, findPetEntity, (std::uint32_t handle), (override));
    MOCK_METHOD(IPetEntity*, findOrCreatePetEntity, (std::uint32_t handle), (override));
};

class MockPetEntity : public IPetEntity
{
public:
    MOCK_METHOD(void, show, (), (override));
};

// The monster table over the monsters a test puts in it; its other tables stay empty.
class MockBiologySystemCfg : public BiologyTableCfg
{
public:
    MockBiologySystemCfg()
    {
        ON_CALL(*this, findMonster(::testing::_))
            .WillByDefault(
                [this](std::int32_t id) -> const MonsterCfgRecord*
                {
                    auto it = monsters.find(id);
                    return it == monsters.end() ? nullptr : &it->second;
                });
    }
    MOCK_METHOD(const MonsterCfgRecord*, findMonster, (std::int32_t monsterId), (override));

    std::map<std::int32_t, MonsterCfgRecord> monsters;
};

class MockConfigFileMgr : public IConfigFileMgr
{
public:
    MOCK_METHOD(bool, create, (), (override));
    MOCK_METHOD(bool, create, (std::FILE * report), (override));
    MOCK_METHOD(ISkillCfg*, getSkillCfg, (), (override));
    MOCK_METHOD(ISkillProficientCfg*, getSkillProficientCfg, (), (override));
    MOCK_METHOD(ISkillUpgradeCfg*, getSkillUpgradeCfg, (), (override));
    MOCK_METHOD(ISkillPerformanceCfg*, getSkillPerformanceCfg, (), (override));
    MOCK_METHOD(IEntityPropertyCfg*, getEntityPropertyCfg, (), (override));
    MOCK_METHOD(IWoundedStateActionCfg*, getWoundedStateActionCfg, (), (override));
    MOCK_METHOD(IBiologySystemCfg*, getBiologyTableCfg, (), (override));
    MOCK_METHOD(IRaceCfg*, getRaceCfg, (), (override));
    MOCK_METHOD(ICameraPosInfoCfg*, getCameraPosInfoCfg, (), (override));
    MOCK_METHOD(ICareerInfoWhenCreateCfg*, getCareerInfoWhenCreateCfg, (), (override));
    MOCK_METHOD(ICreateeActorMovementCfg*, getCreateeActorMovementCfg, (), (override));
    MOCK_METHOD(IDifferentWeaponCfg*, getDifferentWeaponCfg, (), (override));
    MOCK_METHOD(IUIEffectCfg*, getUIEffectCfg, (), (override));
    MOCK_METHOD(IWorldMapCfg*, getWorldMapCfg, (), (override));
    MOCK_METHOD(ISkillAutoLearnCfg*, getSkillAutoLearnCfg, (), (override));
    MOCK_METHOD(IMonsterJoinAttack*, getMonsterJoinAttack, (), (override));
    MOCK_METHOD(IBattleSceneRandomEventCfg*, getBattleSceneRandomEventCfg, (), (override));
    MOCK_METHOD(IReliveCfg*, getReliveCfg, (), (override));
    MOCK_METHOD(IPayCfg*, getPayCfg, (), (override));
    MOCK_METHOD(IBattleDeathPunishCfg*, getBattleDeathPunishCfg, (), (override));
    MOCK_METHOD(ILogicObjCfg*, getLogicObjCfg, (), (override));
    MOCK_METHOD(IDiscoveringTreasureCfg*, getDiscoveringTreasureCfg, (), (override));
    MOCK_METHOD(IDiscoveringTreasureAwardCfg*, getDiscoveringTreasureAwardCfg, (), (override));
    MOCK_METHOD(IMouseInfoCfg*, getMouseInfoCfg, (), (override));
    MOCK_METHOD(IQTECfg*, getQTECfg, (), (override));
    MOCK_METHOD(IArenaCfg*, getArenaCfg, (), (override));
    MOCK_METHOD(ILineDataCfg*, getLineDataCfg, (), (override));
    MOCK_METHOD(ILoadingCfg*, getLoadingCfg, (), (override));
    MOCK_METHOD(IReturnToCityCfg*, getReturnToCityCfg, (), (override));
    MOCK_METHOD(IRandomTargetCfg*, getRandomTargetCfg, (), (override));
    MOCK_METHOD(IActiveSystemCfg*, getActiveSystemCfg, (), (override));
    MOCK_METHOD(IShopSystemCfg*, getShopSystemCfg, (), (override));
    MOCK_METHOD(IBattleHelpUI*, getBattleHelpCfg, (), (override));
    MOCK_METHOD(ICardCollectionCfg*, getCardCollectionCfg, (), (override));
    MOCK_METHOD(IVipCfg*, getVipCfg, (), (override));
    MOCK_METHOD(INewGuildCfg*, getCNewGuildCfg, (), (override));
    MOCK_METHOD(IMountCfg*, getMountCfg, (), (override));
    MOCK_METHOD(IFormulaCfg*, getFormulaCfg, (), (override));
    MOCK_METHOD(ILifeSkillExpCfg*, getLifeSkillExpCfg, (), (override));
    MOCK_METHOD(ILifeSkillCfg*, getLifeSkillCfg, (), (override));
    MOCK_METHOD(ITargetAwardCfg*, getTargetAwardCfg, (), (override));
    MOCK_METHOD(IMediaGiftCfg*, getMediaGiftCfg, (), (override));
    MOCK_METHOD(IFirstPunchCfg*, getFirstPunchCfg, (), (override));
    MOCK_METHOD(IXiuLianCfg*, getXiuLianCfg, (), (override));
    MOCK_METHOD(IMenPaiSkill*, getMenPaiSkill, (), (override));
    MOCK_METHOD(IGoblinCfg*, getGoblinCfg, (), (override));
    MOCK_METHOD(IMonsterRefreshOneCfg*, getMonsterRefreshOneCfg, (), (override));
    MOCK_METHOD(IYaoWanRefreshCfg*, getYaoWanRefreshCfg, (), (override));
    MOCK_METHOD(ICommonSkillCfg*, getCommonSkillCfg, (), (override));
    MOCK_METHOD(IPVPHuoDongCfg*, getPVPHuoDongCfg, (), (override));
    MOCK_METHOD(IJijiRulvLingCfg*, getJijiRulvLingCfg, (), (override));
    MOCK_METHOD(IMonsterAIMapCfg*, getMonsterAIMapCfg, (), (override));
    MOCK_METHOD(IUnionSkillLearnCfg*, getUnionSkillLearnCfg, (), (override));
    MOCK_METHOD(IType1MonsterCfg*, getType1MonsterCfg, (), (override));
    MOCK_METHOD(IUnionQiangDaoCfg*, getUnionQiangDaoCfg, (), (override));
    MOCK_METHOD(IMenPaiDes*, getMenPaiDes, (), (override));
};
