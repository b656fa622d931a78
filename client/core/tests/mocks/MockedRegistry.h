#pragma once
#include "MockCore.h"
#include "MockEntity.h"
#include "MockItem.h"
#include "MockScene.h"
#include "MockSystems.h"
#include "MockUi.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/globalprovider/GlobalProvider.h"

#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <vector>

// Releases every handle of the process's entity table, so each test starts
// with an empty one.
inline void releaseAllEntityHandles()
{
    EntityHandleTable& table = getEntityHandleTable();
    for (std::uint32_t index = 0; index < table.getCapacity(); ++index)
    {
        const std::uint32_t handle = table.handleWord(index);
        if (table.get(handle))
            table.Release(handle);
    }
}

// A registry with a double plugged into every service the core calls. Its
// entity class is MockEntity, which takes kind and handle from the record.
struct MockedRegistry
{
    template <class T> using Nice = ::testing::NiceMock<T>;

    MockedRegistry()
    {
        using ::testing::Return;
        releaseAllEntityHandles();
        GlobalServices& s = provider.services();
        s.gameScene = &scene;
        s.gameWorld3d = &world;
        s.mapCfg = &maps;
        s.sceneSound = &sound;
        s.regionManager = &regions;
        s.itemManager = &items;
        s.mainPlayerProvider = &windows;
        s.sysOperation = &settings;
        s.microBlog = &microBlog;
        s.guiWindows = &gui;
        s.chatSystem = &chat;
        s.tipMsg = &tips;
        s.auctionSystem = &auction;
        s.petMgrSystem = &pets;
        s.configFileMgr = &tables;
        s.clientSocket = &socket;
        s.timeAxis = &timeAxis;
        ON_CALL(windows, getMainPlayerItemRelatedUI()).WillByDefault(Return(&itemWindows));
        ON_CALL(windows, getLoadingUI()).WillByDefault(Return(&loading));
        ON_CALL(windows, getMinMapPanel()).WillByDefault(Return(&miniMap));
        ON_CALL(windows, getMapTitelPanel()).WillByDefault(Return(&titlePanel));
        ON_CALL(windows, getWeatherUI()).WillByDefault(Return(&weather));
        ON_CALL(tables, getBiologyTableCfg()).WillByDefault(Return(&biology));
        provider.entityCreator().setEntityMaker(
            [this]() -> IEntity*
            {
                entities.emplace_back(new Nice<MockEntity>);
                MockEntity& entity = *entities.back();
                ON_CALL(entity, create(::testing::_, ::testing::_, ::testing::_))
                    .WillByDefault(
                        [&entity](const void* record, std::int32_t, bool)
                        {
                            const auto* bytes = static_cast<const std::uint8_t*>(record);
                            std::uint32_t handle = 0;
                            std::memcpy(&handle, bytes + 1, sizeof(handle));
                            entity.props[0] = static_cast<std::int32_t>(handle);
                            entity.props[2] = static_cast<std::int8_t>(bytes[0]);
                            return true;
                        });
                if (onNewEntity)
                    onNewEntity(entity);
                return &entity;
            });
    }
    ~MockedRegistry() { releaseAllEntityHandles(); }

    // A creation record of kind and handle with extra bytes after it.
    static std::vector<std::uint8_t> creationRecord(std::uint8_t kind, std::uint32_t handle,
                                                    std::size_t extra = 0)
    {
        std::vector<std::uint8_t> record(5 + extra, 0);
        record[0] = kind;
        std::memcpy(record.data() + 1, &handle, sizeof(handle));
        return record;
    }
    // Creates an entity through the factory as the server would announce it.
    MockEntity* announce(std::uint8_t kind, std::uint32_t handle, bool isMainPlayer = false)
    {
        const std::vector<std::uint8_t> record = creationRecord(kind, handle);
        IEntity* entity = provider.entityFactory().createEntity(
            record.data(), static_cast<std::int32_t>(record.size()), isMainPlayer);
        return static_cast<MockEntity*>(entity);
    }

    GlobalProvider provider;
    Nice<MockGameScene> scene;
    Nice<MockGameWorld3d> world;
    Nice<MockMapCfg> maps;
    Nice<MockSceneSound> sound;
    Nice<MockRegionManager> regions;
    Nice<MockItemManager> items;
    Nice<MockMainPlayerProvider> windows;
    Nice<MockMainPlayerItemRelatedUI> itemWindows;
    Nice<MockLoadingUI> loading;
    Nice<MockMinMapPanel> miniMap;
    Nice<MockMapTitelPanel> titlePanel;
    Nice<MockWeatherUI> weather;
    Nice<MockSysOperation> settings;
    Nice<MockMicroBlog> microBlog;
    Nice<MockGuiWindows> gui;
    Nice<MockChatSystem> chat;
    Nice<MockTipMsg> tips;
    Nice<MockAuctionSystem> auction;
    Nice<MockPetMgrSystem> pets;
    Nice<MockConfigFileMgr> tables;
    Nice<MockBiologySystemCfg> biology;
    Nice<MockClientSocket> socket;
    Nice<MockTimeAxis> timeAxis;
    std::vector<std::unique_ptr<Nice<MockEntity>>> entities;
    std::function<void(MockEntity&)> onNewEntity;
};
