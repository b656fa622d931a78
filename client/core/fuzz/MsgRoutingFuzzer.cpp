// Arbitrary server messages fired as client message 1036 through the routing
// to the module handlers, with doubles of every service behind them. Each
// input is one whole message (module id, sub id, payload); a main player with
// all the systems the handlers reach stands in the world for each input, and
// every item, region and map the messages name exists.
#include "../tests/mocks/MockedRegistry.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/msghandler/ReceivedMsgDispatcher.h"
#include "platform/window/MessageQueue.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace
{
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

const std::uint32_t MainPlayer = 0x00100001;

struct World
{
    World() : dispatcher(*r.provider.getMsgHandlerTable())
    {
        r.provider.registerMsgHandlers();
        dispatcher.subscribe(*r.provider.getClientMsgServer());

        PageManager::ClientCounter counter;
        counter.take = [] { return ClientExistNone; };
        counter.give = [] {};
        r.provider.pageManager().setClientCounter(counter);
        PageManager::PageMakers makers;
        makers.login = [] { return new NiceMock<MockLoginPage>; };
        makers.actor = [] { return new NiceMock<MockActorPage>; };
        makers.game = [] { return new NiceMock<MockGamePage>; };
        r.provider.pageManager().setPageMakers(makers);
        r.provider.initPageManager();

        ON_CALL(r.items, getItem(_)).WillByDefault(Return(&equip));
        ON_CALL(r.items, loadItem(_, _, _, _, _, _, _, _)).WillByDefault(Return(true));
        ON_CALL(r.regions, getRegion(_)).WillByDefault(Return(&region));
        ON_CALL(r.maps, find(_)).WillByDefault(Return(&map));
        map.clientResource = "map.s2d";
        r.onNewEntity = [this](MockEntity& e)
        {
            e.systems = {&move, &battle, &bag, &equipment, &traffic, &games, &marriage, &petTrade};
            e.view = &view;
        };
    }

    // Every entity of the input goes, so inputs do not pile up.
    void clear()
    {
        EntityHandleTable& table = getEntityHandleTable();
        for (const auto& entity : r.entities)
        {
            const std::uint32_t handle = static_cast<std::uint32_t>(entity->props[0]);
            EntityHandleSlot* slot = table.get(handle);
            if (slot && slot->entity == entity.get())
                table.Release(handle);
        }
        r.entities.clear();
        r.provider.setMainPlayer(nullptr);
        Platform::WindowMessage message;
        while (Platform::MessageQueue::current().peek(message))
        {
        }
    }

    MockedRegistry r;
    ReceivedMsgDispatcher dispatcher;
    NiceMock<MockEquipObj> equip;
    NiceMock<MockRegionData> region{1, 1, 2, 3, true};
    MapInfo map;
    NiceMock<MockGameLiving> view;
    NiceMock<MockEntityMoveSystem> move;
    NiceMock<MockEntityBattleSceneSystem> battle;
    NiceMock<MockItemBagSubSystem> bag;
    NiceMock<MockEquipmentSubSystem> equipment;
    NiceMock<MockEntityTrafficSystem> traffic;
    NiceMock<MockSmallGameSys> games;
    NiceMock<MockMarriageSystem> marriage;
    NiceMock<MockPetTradeCenterSystem> petTrade;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static World world;
    world.r.announce(1, MainPlayer, true);
    // An exact copy, so a read past the message is a read past an allocation.
    std::unique_ptr<std::uint8_t[]> packet(new std::uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(packet.get(), data, size);
    world.r.provider.getClientMsgServer()->fire(ReceivedMsgDispatcher::ReceivedPacketMsg,
                                                size ? packet.get() : nullptr,
                                                static_cast<std::int32_t>(size));
    world.clear();
    return 0;
}
