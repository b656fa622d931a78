#pragma once
#include "client/entity/IEntity.h"
#include "client/entity/IEntityMoveSystem.h"
#include "client/entity/IEntitySystem.h"
#include "client/entity/IGameLiving.h"
#include "client/entity/IMainPlayerProvider.h"
#include "tessel/event/EventServer.h"
#include "tessel/msgserver/ClientMsgServer.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

// An entity whose properties, systems and servers are real and whose calls
// can be watched. release() only marks it: the test owns the object.
class MockEntity : public IEntity
{
public:
    MockEntity()
    {
        using ::testing::_;
        ON_CALL(*this, release()).WillByDefault([this] { released = true; });
        ON_CALL(*this, create(_, _, _)).WillByDefault(::testing::Return(true));
        ON_CALL(*this, getId()).WillByDefault([this] { return prop(0, 0); });
        ON_CALL(*this, getView()).WillByDefault([this] { return view; });
        ON_CALL(*this, getCellX()).WillByDefault([this] { return prop(5, 0); });
        ON_CALL(*this, getCellY()).WillByDefault([this] { return prop(6, 0); });
        ON_CALL(*this, getSystem(_))
            .WillByDefault(
                [this](std::int32_t kind) -> IEntitySystem*
                {
                    for (IEntitySystem* system : systems)
                        if (system->getSystemKind() == kind)
                            return system;
                    return nullptr;
                });
        ON_CALL(*this, getEventServer()).WillByDefault([this] { return &events; });
        ON_CALL(*this, getMsgServer()).WillByDefault([this] { return &messages; });
        ON_CALL(*this, setPropInt(_, _))
            .WillByDefault([this](std::int32_t key, std::int32_t v) { props[key] = v; });
        ON_CALL(*this, setPropFloat(_, _))
            .WillByDefault([this](std::int32_t key, float v) { floats[key] = v; });
        ON_CALL(*this, getPropInt(_, _))
            .WillByDefault([this](std::int32_t key, std::int32_t d) { return prop(key, d); });
        ON_CALL(*this, getPropString(_, _))
            .WillByDefault(
                [this](std::int32_t key, const char* d)
                {
                    auto it = texts.find(key);
                    return Tessel::String(it != texts.end() ? it->second.c_str() : (d ? d : ""));
                });
        ON_CALL(*this, attachSystem(_)).WillByDefault([this](IEntitySystem* s) { systems.push_back(s); });
        ON_CALL(*this, getViewX()).WillByDefault([this] { return viewPos(5); });
        ON_CALL(*this, getViewY()).WillByDefault([this] { return viewPos(6); });
    }

    MOCK_METHOD(void, release, (), (override));
    MOCK_METHOD(bool, create, (const void* record, std::int32_t length, bool isMainPlayer), (override));
    MOCK_METHOD(std::int32_t, getId, (), (override));
    MOCK_METHOD(IGameLiving*, getView, (), (override));
    MOCK_METHOD(std::int32_t, getCellX, (), (override));
    MOCK_METHOD(std::int32_t, getCellY, (), (override));
    MOCK_METHOD(IEntitySystem*, getSystem, (std::int32_t kind), (override));
    MOCK_METHOD(Tessel::EventServer*, getEventServer, (), (override));
    MOCK_METHOD(Tessel::ClientMsgServer*, getMsgServer, (), (override));
    MOCK_METHOD(void, setPropInt, (std::int32_t key, std::int32_t value), (override));
    MOCK_METHOD(void, setPropFloat, (std::int32_t key, float value), (override));
    MOCK_METHOD(std::int32_t, getPropInt, (std::int32_t key, std::int32_t defaultValue), (override));
    MOCK_METHOD(Tessel::String, getPropString, (std::int32_t key, const char* defaultValue), (override));
    MOCK_METHOD(void, attachSystem, (IEntitySystem * system), (override));
    MOCK_METHOD(IGameLiving*, createView, (), (override));
    MOCK_METHOD(void, destroyView, (), (override));
    MOCK_METHOD(void, getCell, (std::int32_t & x, std::int32_t& y), (override));
    MOCK_METHOD(EntityCellPoint, getCellPoint, (), (override));
    MOCK_METHOD(void, setPropInt64, (std::int32_t key, std::int64_t value), (override));
    MOCK_METHOD(void, setPropString, (std::int32_t key, const char* value), (override));
    MOCK_METHOD(void, setPropBytes, (std::int32_t key, const void* data, std::uint32_t length), (override));
    MOCK_METHOD(Tessel::CPropertySet*, getPropertySet, (), (override));
    MOCK_METHOD(std::int32_t, getPropType, (std::int32_t key), (override));
    MOCK_METHOD(float, getPropFloat, (std::int32_t key, float defaultValue), (override));
    MOCK_METHOD(std::int64_t, getPropInt64, (std::int32_t key, std::int64_t defaultValue), (override));
    MOCK_METHOD(std::uint32_t, getPropBytes, (std::int32_t key, void* buffer, std::uint32_t bufferSize),
                (override));
    MOCK_METHOD(void, getViewPosition, (float& x, float& y), (override));
    MOCK_METHOD(float, getViewX, (), (override));
    MOCK_METHOD(float, getViewY, (), (override));
    MOCK_METHOD(bool, isLineWalkable, (const EntityGroundPoint& a, const EntityGroundPoint& b), (override));
    MOCK_METHOD(bool, requestMoveTo, (const EntityGroundPoint& target, std::uint8_t flag, std::int32_t value),
                (override));
    MOCK_METHOD(bool, hasState, (std::int32_t state), (override));
    MOCK_METHOD(bool, findBlockingState, (std::int32_t candidate, std::int32_t& blocker), (override));
    MOCK_METHOD(void, addState, (std::int32_t state, bool sendRequest), (override));
    MOCK_METHOD(void, removeState, (std::int32_t state, bool sendRequest), (override));
    MOCK_METHOD(void, setStateMask, (std::uint32_t mask), (override));
    MOCK_METHOD(bool, die, (bool playAction), (override));
    MOCK_METHOD(bool, playDeathAction, (), (override));
    MOCK_METHOD(bool, isDeadActionPlaying, (), (override));
    MOCK_METHOD(bool, isReliveActionPlaying, (), (override));
    MOCK_METHOD(bool, deathFly, (std::int32_t attacker, float angle), (override));
    MOCK_METHOD(bool, hitFly, (std::int32_t attacker, float x1, float y1, float x2, float y2), (override));
    MOCK_METHOD(bool, isFlying, (), (override));
    MOCK_METHOD(bool, testServerState, (std::uint32_t mask), (override));
    MOCK_METHOD(void, setViewVisible, (bool visible), (override));
    MOCK_METHOD(void, refreshVisibility, (bool checkBattle, bool apply), (override));
    MOCK_METHOD(bool, isTeammateOfMainPlayer, (), (override));
    MOCK_METHOD(void, requestRelive, (std::int32_t target), (override));
    MOCK_METHOD(void, changeLockCount, (bool increment), (override));
    MOCK_METHOD(std::int32_t, getLockCount, (), (override));
    MOCK_METHOD(void, resetLockCount, (), (override));
    MOCK_METHOD(bool, moveToPoint,
                (const EntityWorldPoint& point, float speed, std::int32_t action, bool walkMode), (override));
    MOCK_METHOD(bool, walkPath,
                (const EntityGroundPoint* points, std::int32_t count, float speed, std::int32_t action,
                 bool walkMode),
                (override));
    MOCK_METHOD(bool, moveToPointKeepSpeed,
                (const EntityWorldPoint& point, float value, std::int32_t action, bool walkMode), (override));
    MOCK_METHOD(std::int32_t, getCultivationLevel, (std::int32_t track), (override));
    MOCK_METHOD(std::int32_t, getCultivationPoints, (std::int32_t track), (override));
    MOCK_METHOD(std::int32_t, getRebirthRank, (), (override));
    MOCK_METHOD(bool, canUseByRank, (std::int32_t track), (override));
    MOCK_METHOD(std::int32_t, getCultivationByte, (std::int32_t track), (override));
    MOCK_METHOD(std::int32_t, getExtraValue1, (), (override));
    MOCK_METHOD(std::int32_t, getExtraValue2, (), (override));
    MOCK_METHOD(std::int32_t, getCountdownSeconds, (), (override));
    MOCK_METHOD(std::int32_t, getCounterValue1, (), (override));
    MOCK_METHOD(std::int32_t, getCounterValue2, (), (override));
    MOCK_METHOD(std::int32_t, getCounterValue3, (), (override));
    MOCK_METHOD(std::uint8_t, getOptionFlag, (), (override));
    MOCK_METHOD(void, setOptionFlag, (std::uint8_t flag), (override));
    MOCK_METHOD(void, refreshAliveEffect, (), (override));

    // The view position: a test's own, else the cell of property 5 or 6.
    float viewPos(std::int32_t cellKey) const
    {
        auto it = viewAt.find(cellKey);
        return it != viewAt.end() ? it->second : static_cast<float>(prop(cellKey, 0));
    }
    std::map<std::int32_t, float> viewAt;

    std::int32_t prop(std::int32_t key, std::int32_t d) const
    {
        auto it = props.find(key);
        return it == props.end() ? d : it->second;
    }

    std::map<std::int32_t, std::int32_t> props;
    std::map<std::int32_t, float> floats;
    std::map<std::int32_t, std::string> texts;
    std::vector<IEntitySystem*> systems;
    IGameLiving* view = nullptr;
    Tessel::EventServer events;
    Tessel::ClientMsgServer messages;
    bool released = false;
};

// Any system: its kind and its release.
template <class Interface> class MockSystemOf : public Interface
{
public:
    explicit MockSystemOf(std::int32_t kind = 0)
    {
        ON_CALL(*this, getSystemKind()).WillByDefault(::testing::Return(kind));
    }
    MOCK_METHOD(std::int32_t, getSystemKind, (), (override));
    MOCK_METHOD(void, release, (), (override));
    MOCK_METHOD(bool, create, (std::int32_t handle, const void* data, std::int32_t length), (override));
    MOCK_METHOD(bool, createObserver, (std::int32_t handle, const void* data, std::int32_t length), (override));
    MOCK_METHOD(bool, isReady, (), (override));
    MOCK_METHOD(void, onCreated, (), (override));
};

using MockEntitySystem = MockSystemOf<IEntitySystem>;

class MockEntityMoveSystem : public MockSystemOf<IEntityMoveSystem>
{
public:
    MockEntityMoveSystem() : MockSystemOf(1) {}
    MOCK_METHOD(void, stopMoving, (bool asMainPlayer, std::int32_t direction, bool turnView), (override));
    MOCK_METHOD(bool, checkActorIsInBlockTile, (), (override));
    MOCK_METHOD(bool, moveToPosition, (std::int32_t x, std::int32_t y), (override));
    MOCK_METHOD(bool, moveToPosition, (std::int32_t x, std::int32_t y, std::int32_t stopCount), (override));
    MOCK_METHOD(int, sendMoveOption, (std::uint8_t value), (override));
    MOCK_METHOD(std::int32_t, getLastStopTime, (), (override));
    MOCK_METHOD(bool, isWalking, (), (override));
    MOCK_METHOD(void, resumeWalk, (), (override));
    MOCK_METHOD(void, toggleAutoEncounter, (), (override));
    MOCK_METHOD(void, onRouteResult, (const void* payload, std::int32_t length), (override));
};

class MockGameLiving : public IGameLiving
{
public:
    MOCK_METHOD(void, create,
                (std::int32_t handle, const char* modelName, bool isMainPlayer, std::int32_t entityViewFlag,
                 std::int32_t mountViewFlag),
                (override));
    MOCK_METHOD(void, release, (), (override));
    MOCK_METHOD(bool, loadEquip, (const char* part, const char* model), (override));
    MOCK_METHOD(bool, unloadEquip, (const char* part), (override));
    MOCK_METHOD(void, moveTo, (const EntityWorldPoint& target, float speed, std::int32_t flags, bool run),
                (override));
    MOCK_METHOD(bool, movePath,
                (const EntityGroundPoint* points, std::int32_t count, float speed, std::int32_t flags, bool run),
                (override));
    MOCK_METHOD(void, moveToInTime, (const EntityWorldPoint& target, float time, std::int32_t flags, bool run),
                (override));
    MOCK_METHOD(void, stopMove, (), (override));
    MOCK_METHOD(bool, snapToCell, (std::int32_t cellX, std::int32_t cellY), (override));
    MOCK_METHOD(void, setDirection, (float yaw), (override));
    MOCK_METHOD(void, faceTowards, (float x, float y, float z), (override));
    MOCK_METHOD(float, getDirection, (), (override));
    MOCK_METHOD(void, turnBy, (float yaw), (override));
    MOCK_METHOD(void, turnTowards, (float x, float y, float z), (override));
    MOCK_METHOD(void, setScale, (float x, float y, float z), (override));
    MOCK_METHOD(void, getPosition, (float& x, float& y, float& z), (override));
    MOCK_METHOD(void, getHeadUpTextScale, (float& scale), (override));
    MOCK_METHOD(bool, reserved17, (std::int32_t value), (override));
    MOCK_METHOD(bool, reserved18, (std::int32_t value), (override));
    MOCK_METHOD(bool, reserved19, (std::int32_t first, std::int32_t second), (override));
    MOCK_METHOD(void, setPosition, (std::int32_t cellX, std::int32_t cellY), (override));
    MOCK_METHOD(bool, setMotionMode, (std::int32_t mode), (override));
    MOCK_METHOD(bool, reserved22, (std::int32_t value), (override));
    MOCK_METHOD(bool, showHeadUpText, (bool show), (override));
    MOCK_METHOD(bool, setAppearanceEffect, (const char* name), (override));
    MOCK_METHOD(bool, showAppearanceEffect, (bool show), (override));
    MOCK_METHOD(bool, playAction, (const char* group), (override));
    MOCK_METHOD(bool, stopAction, (const char* group), (override));
    MOCK_METHOD(bool, setSelectionEffectType, (std::int32_t type), (override));
    MOCK_METHOD(bool, showSelectionEffect, (bool show), (override));
    MOCK_METHOD(bool, tryPlayAction, (const char* group), (override));
    MOCK_METHOD(bool, endAction, (const char* group), (override));
    MOCK_METHOD(bool, playActionOnce, (const char* group), (override));
    MOCK_METHOD(bool, showShadow, (), (override));
    MOCK_METHOD(bool, showHeadAnimation, (const char* templateName, const char* text), (override));
    MOCK_METHOD(void, setPendingDestroy, (bool pending), (override));
    MOCK_METHOD(void, setSelected, (bool selected), (override));
    MOCK_METHOD(void, fadeByTime, (float startOpacity, float endOpacity, float duration), (override));
    MOCK_METHOD(Ogre::IModelViewWrapper*, getModelView, (), (override));
    MOCK_METHOD(std::int32_t, getEntityHandle, (), (override));
    MOCK_METHOD(bool, unInit, (), (override));
    MOCK_METHOD(void, setVisible, (bool visible), (override));
    MOCK_METHOD(bool, isVisible, (), (override));
    MOCK_METHOD(void, stopMoveAction, (), (override));
    MOCK_METHOD(void, setHeadUpIcon, (std::int32_t kind), (override));
    MOCK_METHOD(void, setTeamLeaderEffect, (bool on), (override));
    MOCK_METHOD(void, setVipLevel, (std::int32_t level), (override));
    MOCK_METHOD(void, showBattleName, (bool inBattle, bool enemy), (override));
    MOCK_METHOD(void, addFloatingText,
                (const char* text, std::int32_t kind, bool critical, bool attachFlag, const char* secondText,
                 std::uint8_t restraintKind),
                (override));
    MOCK_METHOD(void, showChatBubble, (const char* text), (override));
    MOCK_METHOD(void, showNpcSpeech, (const char* text), (override));
    MOCK_METHOD(void, showChatEmote, (std::int32_t emoteId), (override));
    MOCK_METHOD(void, showNpcEmote, (std::int32_t emoteId), (override));
    MOCK_METHOD(void, showBloodBar, (), (override));
    MOCK_METHOD(void, hideBloodBar, (), (override));
    MOCK_METHOD(void, showStallName, (bool show, std::int32_t handle), (override));
    MOCK_METHOD(void, refreshStallName, (), (override));
    MOCK_METHOD(bool, hasOpenStall, (), (override));
    MOCK_METHOD(void, setPanelsVisible, (bool visible), (override));
    MOCK_METHOD(void, moveVipIcon, (float x, float y), (override));
    MOCK_METHOD(void, updateCharmStarEffect, (), (override));
    MOCK_METHOD(void, removeBattleEffect, (), (override));
    MOCK_METHOD(void, showFloatingText, (const FloatingTextRecord& record), (override));
    MOCK_METHOD(float, angleTo, (const EntityWorldPoint& from, const EntityWorldPoint& to), (override));
    MOCK_METHOD(bool, reserved64, (std::int32_t value), (override));
    MOCK_METHOD(void, setModelLoadValue, (float value), (override));
    MOCK_METHOD(void, setModelReady, (bool ready), (override));
    MOCK_METHOD(bool, changeModel, (const char* modelName), (override));
    MOCK_METHOD(bool, playAutoGroup, (const char* group), (override));
    MOCK_METHOD(bool, hasAutoGroup, (const char* group), (override));
    MOCK_METHOD(bool, stopAutoGroup, (const char* group), (override));
    MOCK_METHOD(void, setMoveSpeed, (float speed), (override));
};

class MockMainPlayerProvider : public IMainPlayerProvider
{
public:
    MOCK_METHOD(IMainPlayerItemRelatedUI*, getMainPlayerItemRelatedUI, (), (override));
    MOCK_METHOD(ILoadingUI*, getLoadingUI, (), (override));
    MOCK_METHOD(IMinMapPanel*, getMinMapPanel, (), (override));
    MOCK_METHOD(IMapTitelPanel*, getMapTitelPanel, (), (override));
    MOCK_METHOD(IWeatherUI*, getWeatherUI, (), (override));
    MOCK_METHOD(bool, loadAllLayouts, (), (override));
    MOCK_METHOD(bool, initAllPanels, (), (override));
    MOCK_METHOD(IMessageBoxMgr*, getMessageBoxMgr, (), (override));
    MOCK_METHOD(IMainPlayerBattleSceneInsIssue*, getBattleSceneInsIssue, (), (override));
    MOCK_METHOD(IMainPlayerProperty*, getMainPlayerProperty, (), (override));
    MOCK_METHOD(IMissionDetailUI*, getMissionDetailUI, (), (override));
    MOCK_METHOD(IUIinterface*, getUIinterface, (), (override));
    MOCK_METHOD(IQuickPanel*, getQuickPanel, (), (override));
    MOCK_METHOD(IChatUI*, getChatUI, (), (override));
    MOCK_METHOD(IActorBattlePanel*, getActorBattlePanel, (), (override));
    MOCK_METHOD(IMainPlayerBattleSkillUI_New*, getBattleSkillUI, (), (override));
    MOCK_METHOD(IMainPlayerBattleSkillPetUI_New*, getBattleSkillPetUI, (), (override));
    MOCK_METHOD(IMainPlayerSkillBoard_New*, getSkillBoard, (), (override));
    MOCK_METHOD(IMainPlayerPetUI*, getPetUI, (), (override));
    MOCK_METHOD(IMainPlayerTeamUI*, getMainPlayerTeamUI, (), (override));
    MOCK_METHOD(IMainPlayerWorldMap*, getMainPlayerWorldMap, (), (override));
    MOCK_METHOD(IMainPlayerReliveBoxUI*, getMainPlayerReliveBoxUI, (), (override));
};
