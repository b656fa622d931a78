#pragma once
// The windows and systems the hot keys call.
#include "MockEntity.h"
#include "client/battle/IActorBattlePanel.h"
#include "client/battle/IMainPlayerBattleSkillPetUI_New.h"
#include "client/battle/IMainPlayerBattleSkillUI_New.h"
#include "client/battle/IMainPlayerSkillBoard_New.h"
#include "client/chat/IChatUI.h"
#include "client/pet/IMainPlayerPetUI.h"
#include "client/ui/IMainPlayerWorldMap.h"
#include "client/social/IEntityUnionsubSystem.h"
#include "client/social/IUIinterface.h"
#include "client/ui/ICEGUIRuleMgr.h"
#include "client/ui/IMainPlayerBattleSceneInsIssue.h"
#include "client/ui/IMainPlayerProperty.h"
#include "client/ui/IMissionDetailUI.h"
#include "client/ui/INewGuildEntitySys.h"
#include "client/ui/IQuickPanel.h"

#include <gmock/gmock.h>

class MockCEGUIRuleMgr : public ICEGUIRuleMgr
{
public:
    MOCK_METHOD(void, openOrClose, (const char* windowName, bool show, std::int32_t flag), (override));
    MOCK_METHOD(void, onEscape, (), (override));
};

class MockQuickPanel : public IQuickPanel
{
public:
    MOCK_METHOD(void, useSlot, (std::int32_t slot), (override));
};

// Keeps the mode it is given.
class MockBattleSceneInsIssue : public IMainPlayerBattleSceneInsIssue
{
public:
    MockBattleSceneInsIssue()
    {
        ON_CALL(*this, getMode()).WillByDefault([this] { return mode; });
        ON_CALL(*this, setMode(::testing::_)).WillByDefault([this](std::int32_t m) { mode = m; });
    }
    MOCK_METHOD(std::int32_t, getMode, (), (override));
    MOCK_METHOD(void, setMode, (std::int32_t mode), (override));
    std::int32_t mode = 0;
};

class MockMainPlayerProperty : public IMainPlayerProperty
{
public:
    MOCK_METHOD(void, toggle, (), (override));
};

class MockMissionDetailUI : public IMissionDetailUI
{
public:
    MOCK_METHOD(void, onMainPlayerCreate, (), (override));
};

class MockNewGuildEntitySys : public MockSystemOf<INewGuildEntitySys>
{
public:
    MockNewGuildEntitySys() : MockSystemOf(61) {}
    MOCK_METHOD(void, guide, (std::int32_t operation, const void* payload, std::int32_t length), (override));
    MOCK_METHOD(bool, isGuideMode, (), (override));
};

class MockActorBattlePanel : public IActorBattlePanel
{
public:
    MOCK_METHOD(void, show, (bool visible), (override));
};

class MockBattleSkillUI : public IMainPlayerBattleSkillUI_New
{
public:
    MOCK_METHOD(void, show, (bool visible), (override));
    MOCK_METHOD(void, toggle, (), (override));
};

class MockBattleSkillPetUI : public IMainPlayerBattleSkillPetUI_New
{
public:
    MOCK_METHOD(void, show, (bool visible), (override));
    MOCK_METHOD(void, toggle, (), (override));
};

class MockSkillBoard : public IMainPlayerSkillBoard_New
{
public:
    MOCK_METHOD(void, toggle, (), (override));
};

class MockMainPlayerPetUI : public IMainPlayerPetUI
{
public:
    MOCK_METHOD(void, toggle, (), (override));
};

class MockMainPlayerWorldMap : public IMainPlayerWorldMap
{
public:
    MOCK_METHOD(const MMapCfgUIRecord*, findMapItem, (std::int32_t rowId), (override));
    MOCK_METHOD(void, refreshTeleportPoints, (bool byAltKey), (override));
    MOCK_METHOD(void, showPath, (const std::vector<WorldMapPathPoint>& points, float speed), (override));
    MOCK_METHOD(void, hidePath, (), (override));
    MOCK_METHOD(void, updateTeleportCheck, (), (override));
    MOCK_METHOD(void, setAltDown, (bool down), (override));
};

class MockUIinterface : public IUIinterface
{
public:
    MOCK_METHOD(void, toggleFriendManager, (), (override));
};

class MockEntityUnionsubSystem : public MockSystemOf<IEntityUnionsubSystem>
{
public:
    MockEntityUnionsubSystem() : MockSystemOf(39) {}
    MOCK_METHOD(void, requestRefresh, (), (override));
};

class MockChatUI : public IChatUI
{
public:
    MOCK_METHOD(void, switchChannel, (std::int32_t type, const char* name), (override));
};
