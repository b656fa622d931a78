#pragma once
#include "client/scene/IGameScene.h"
#include "client/scene/IGameWorld3d.h"
#include "client/scene/IMapCfg.h"
#include "client/scene/IRegionData.h"
#include "client/scene/IRegionManager.h"
#include "client/scene/ISceneSound.h"
#include "client/scene/MapInfo.h"

#include <gmock/gmock.h>

class MockGameScene : public IGameScene
{
public:
    MockGameScene()
    {
        ON_CALL(*this, currentMapId()).WillByDefault([this] { return &mapId; });
        ON_CALL(*this, getEntityList()).WillByDefault(::testing::ReturnRef(entityList));
    }
    MOCK_METHOD(bool, addEntity, (std::int32_t handle), (override));
    MOCK_METHOD(bool, removeEntity, (std::int32_t handle), (override));
    MOCK_METHOD(std::vector<std::int32_t>&, getEntityList, (), (override));
    MOCK_METHOD(void, clearEntities, (), (override));
    MOCK_METHOD(bool, loadScene, (const char* name), (override));
    MOCK_METHOD(bool, findTilePath,
                (std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                 std::vector<RoutePoint>& route, std::int32_t limit, std::int32_t walkMode,
                 std::uint8_t allowNearest, std::uint8_t* cut),
                (override));
    MOCK_METHOD(bool, findHpaPath,
                (std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                 std::vector<RoutePoint>& route, std::int32_t limit, std::int32_t walkMode,
                 std::uint8_t allowNearest, std::uint8_t* cut),
                (override));
    MOCK_METHOD(ISceneGird*, getGrid, (), (override));
    MOCK_METHOD(std::int32_t*, currentMapId, (), (override));
    MOCK_METHOD(void, updateSceneBlockMask, (), (override));
    MOCK_METHOD(std::int32_t, setEntitiesVisible, (std::uint8_t visible, std::uint8_t exceptMainPlayer),
                (override));
    MOCK_METHOD(std::int32_t, refreshEntityVisibility, (std::uint8_t first, std::uint8_t second), (override));
    MOCK_METHOD(void, addLoadListener, (ISceneLoadListener * listener), (override));
    MOCK_METHOD(bool, removeLoadListener, (ISceneLoadListener * listener), (override));
    MOCK_METHOD(void, notifyLoadListeners, (), (override));
    MOCK_METHOD(void, addDyingView, (IGameLiving * view), (override));
    MOCK_METHOD(void, removeDyingView, (IGameLiving * view), (override));
    MOCK_METHOD(void, releaseDyingViews, (), (override));

    std::int32_t mapId = 0;
    std::vector<std::int32_t> entityList;
};

class MockGameWorld3d : public IGameWorld3d
{
public:
    MOCK_METHOD(std::int32_t, init, (std::uint32_t window), (override));
    MOCK_METHOD(std::int32_t, shutdown, (), (override));
    MOCK_METHOD(std::int32_t, update, (), (override));
    MOCK_METHOD(std::int32_t, loadScene2D, (const char* name, std::int32_t x, std::int32_t y, std::int32_t z),
                (override));
    MOCK_METHOD(std::int32_t, focusSceneCamera,
                (float x, float y, float z, std::uint8_t moveFlagB, std::uint8_t moveFlagA), (override));
    MOCK_METHOD(std::int32_t, setCameraPosition, (float x, float y, float z), (override));
    MOCK_METHOD(std::int32_t, setCameraDirection, (float x, float y, float z), (override));
    MOCK_METHOD(std::int32_t, loadScene3D,
                (const char* name, std::int32_t x, std::int32_t y, std::int32_t z, Ogre::IProgress* progress),
                (override));
    MOCK_METHOD(std::int32_t, unloadScene3D, (), (override));
    MOCK_METHOD(std::int32_t, screenToMap,
                (std::int32_t screenX, std::int32_t screenY, std::int32_t* x, std::int32_t* y), (override));
    MOCK_METHOD(std::int32_t, screenToMapF, (std::int32_t screenX, std::int32_t screenY, float* x, float* y),
                (override));
    MOCK_METHOD(std::int32_t, mapToScreen,
                (std::int32_t x, std::int32_t y, std::int32_t* screenX, std::int32_t* screenY), (override));
    MOCK_METHOD(std::int32_t, mapToScreenF, (float x, float y, float* screenX, float* screenY), (override));
    MOCK_METHOD(Ogre::IDisplayLayer*, getDisplayLayer, (), (override));
    MOCK_METHOD(Ogre::RenderTarget*, getRenderTarget, (), (override));
    MOCK_METHOD(std::int32_t, unloadScene2D, (), (override));
    MOCK_METHOD(std::int32_t, setSceneDebugViewA, (std::uint8_t flag), (override));
    MOCK_METHOD(std::int32_t, setSceneDebugViewB, (std::uint8_t flag), (override));
    MOCK_METHOD(std::int32_t, showDebugOverlay, (std::uint8_t show), (override));
    MOCK_METHOD(std::int32_t, refreshRenderTargets, (), (override));
    MOCK_METHOD(std::int32_t, setRendererSwitch, (std::uint8_t on), (override));
    MOCK_METHOD(std::int32_t, setRendererOption, (std::uint8_t flag), (override));
    MOCK_METHOD(std::int32_t, addCursorImage,
                (std::int32_t id, const char* texture, std::int32_t x, std::int32_t y, std::int32_t width,
                 std::int32_t height),
                (override));
    MOCK_METHOD(std::int32_t, setCursorImage, (const char* texture), (override));
    MOCK_METHOD(std::int32_t, useCursorImage, (std::int32_t id), (override));
    MOCK_METHOD(std::int32_t, setBlockMask, (std::int32_t width, std::int32_t height, const std::uint32_t* values),
                (override));
    MOCK_METHOD(void, setBlockMaskBytes,
                (const std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t height), (override));
    MOCK_METHOD(std::int32_t, mapToSmallMap, (float x, float y, float* outX, float* outY, const char* image),
                (override));
    MOCK_METHOD(std::int32_t, smallMapToMap, (float* outX, float* outY, float x, float y, const char* image),
                (override));
    MOCK_METHOD(bool, getObjectName, (char* buffer, std::int32_t size, const Ogre::MovableObject* object),
                (override));
    MOCK_METHOD(std::int32_t, pickEntityAtCell, (std::int32_t * out, std::uint16_t column, std::uint16_t row),
                (override));
    MOCK_METHOD(void, setWorldOffset, (std::int32_t x, std::int32_t y, std::int32_t z), (override));
    MOCK_METHOD(std::int32_t, pickEntityName,
                (std::int32_t screenX, std::int32_t screenY, std::int32_t maxLength, char* buffer,
                 std::int32_t bufferSize),
                (override));
};

// A map table over the maps a test puts in it.
class MockMapCfg : public IMapCfg
{
public:
    MockMapCfg()
    {
        ON_CALL(*this, getMapTable()).WillByDefault(::testing::ReturnRef(maps));
        ON_CALL(*this, find(::testing::_))
            .WillByDefault(
                [this](std::int32_t id) -> const MapInfo*
                {
                    auto it = maps.find(id);
                    return it == maps.end() ? nullptr : &it->second;
                });
    }
    MOCK_METHOD((const std::unordered_map<std::int32_t, MapInfo>&), getMapTable, (), (override));
    MOCK_METHOD(const MapInfo*, find, (std::int32_t mapId), (override));

    std::unordered_map<std::int32_t, MapInfo> maps;
};

class MockSceneSound : public ISceneSound
{
public:
    MOCK_METHOD(void, play, (const char* name), (override));
    MOCK_METHOD(void, playForMap, (std::int32_t mapId), (override));
    MOCK_METHOD(bool, stop, (), (override));
    MOCK_METHOD(void, setVolume, (float volume), (override));
};

class MockRegionData : public IRegionData
{
public:
    MockRegionData(std::int32_t id, std::int32_t areaType, std::int32_t level, std::int32_t parentId,
                   bool showTitle)
    {
        ON_CALL(*this, getId()).WillByDefault(::testing::Return(id));
        ON_CALL(*this, getAreaType()).WillByDefault(::testing::Return(areaType));
        ON_CALL(*this, getLevel()).WillByDefault(::testing::Return(level));
        ON_CALL(*this, getParentId()).WillByDefault(::testing::Return(parentId));
        ON_CALL(*this, getShowTitle()).WillByDefault(::testing::Return(showTitle));
    }
    MOCK_METHOD(std::int32_t, getId, (), (override));
    MOCK_METHOD(void, setId, (std::int32_t id), (override));
    MOCK_METHOD(Tessel::String, getName, (), (override));
    MOCK_METHOD(void, setName, (Tessel::String name), (override));
    MOCK_METHOD(std::int32_t, getAreaType, (), (override));
    MOCK_METHOD(void, setAreaType, (std::int32_t areaType), (override));
    MOCK_METHOD(std::int32_t, getLevel, (), (override));
    MOCK_METHOD(void, setLevel, (std::int32_t level), (override));
    MOCK_METHOD(std::int32_t, getParentId, (), (override));
    MOCK_METHOD(void, setParentId, (std::int32_t parentId), (override));
    MOCK_METHOD(void, setColumn6Flag, (bool flag), (override));
    MOCK_METHOD(bool, getColumn6Flag, (), (override));
    MOCK_METHOD(void, setColumn5Flag, (bool flag), (override));
    MOCK_METHOD(bool, getColumn5Flag, (), (override));
    MOCK_METHOD(void, setColumn8Text, (Tessel::String text), (override));
    MOCK_METHOD(Tessel::String, getColumn8Text, (), (override));
    MOCK_METHOD(void, setRevivePoint, (RegionPoint point), (override));
    MOCK_METHOD(RegionPoint, getRevivePoint, (), (override));
    MOCK_METHOD(void, setClosePoint, (RegionPoint point), (override));
    MOCK_METHOD(RegionPoint, getClosePoint, (), (override));
    MOCK_METHOD(bool, getShowTitle, (), (override));
    MOCK_METHOD(void, setShowTitle, (bool show), (override));
};

class MockRegionManager : public IRegionManager
{
public:
    MOCK_METHOD(void, initialize, (), (override));
    MOCK_METHOD(void, requestTeamList, (std::int32_t scopeId, std::int32_t positionIndex), (override));
    MOCK_METHOD(void, requestPlayerList, (std::int32_t scopeId, std::int32_t positionIndex), (override));
    MOCK_METHOD(void, setSeekingTeamListed, (bool listed), (override));
    MOCK_METHOD(void, setRecruitingListed, (bool listed), (override));
    MOCK_METHOD(void, setRecruitMessage, (Tessel::String text), (override));
    MOCK_METHOD(void, setSeekingMessage, (Tessel::String text), (override));
    MOCK_METHOD(Tessel::String, getRecruitMessage, (), (override));
    MOCK_METHOD(Tessel::String, getSeekingMessage, (), (override));
    MOCK_METHOD(void, clearQueryResults, (), (override));
    MOCK_METHOD(IRegionData*, getRegion, (std::int32_t regionId), (override));
    MOCK_METHOD(IRegionData*, getCurrentRegion, (), (override));
    MOCK_METHOD(void, clearTeamList, (bool openWindow), (override));
    MOCK_METHOD(void, appendTeamList, (const std::vector<TeamQueryTeamEntry>& entries), (override));
    MOCK_METHOD(void, appendTeamListAndShow, (const std::vector<TeamQueryTeamEntry>& entries), (override));
    MOCK_METHOD(void, clearPlayerList, (), (override));
    MOCK_METHOD(void, appendPlayerList, (const std::vector<TeamQueryPlayerEntry>& entries), (override));
    MOCK_METHOD(void, appendPlayerListAndShow, (const std::vector<TeamQueryPlayerEntry>& entries),
                (override));
    MOCK_METHOD(const RegionQueryScope*, getQueryScope, (std::int32_t scopeId), (override));
    MOCK_METHOD(const RegionQueryMapEntry*, getCurrentQueryEntry, (), (override));
    MOCK_METHOD(const QueryScopes&, getQueryScopes, (), (override));
};
