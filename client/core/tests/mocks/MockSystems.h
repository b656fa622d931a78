#pragma once
#include "MockEntity.h"
#include "client/battle/IEntityBattleSceneSystem.h"
#include "client/chat/IChatSystem.h"
#include "client/chat/ITipMsg.h"
#include "client/economy/IAuctionSystem.h"
#include "client/economy/IEntityTrafficSystem.h"
#include "client/economy/IPetTradeCenterSystem.h"
#include "client/pet/IPetMgrSystem.h"
#include "client/progression/ISmallGameSys.h"
#include "client/social/IMarriageSystem.h"
#include "client/tables/IBiologySystemCfg.h"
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

class MockSmallGameSys : public MockSystemOf<ISmallGameSys>
{
public:
    MockSmallGameSys() : MockSystemOf(42) {}
    MOCK_METHOD(void, onMessage, (std::uint8_t subId, const void* data, std::int32_t length), (override));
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
};

class MockPetMgrSystem : public IPetMgrSystem
{
public:
    MOCK_METHOD(bool, removePetEntity, (std::uint32_t handle), (override));
};

// The monster table over the monsters a test puts in it.
class MockBiologySystemCfg : public IBiologySystemCfg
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
    MOCK_METHOD(IBiologySystemCfg*, getBiologyTableCfg, (), (override));
};
