#include "../mocks/MockedRegistry.h"
#include "client/core/gui/MainPlayerControl.h"
#include "tessel/event/EventServer.h"

#include <gmock/gmock.h>

using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgPointee;

namespace
{
// A main player with a movement system, the world turning screen points into cells 32 pixels
// wide, and a clock the test moves.
struct ClickFixture : ::testing::Test
{
    ClickFixture()
    {
        player = registry.announce(1, 0x00100501, true);
        player->attachSystem(&move);
        ON_CALL(registry.world, screenToMapF(_, _, _, _))
            .WillByDefault(
                [](std::int32_t x, std::int32_t y, float* mx, float* my)
                {
                    *mx = x / 32.0f;
                    *my = y / 32.0f;
                    return 0;
                });
        ON_CALL(registry.world, pickEntityName(_, _, _, _, _)).WillByDefault(Return(1));
        control.init();
        const std::int32_t id = player->getId();
        const Tessel::EventData args{&id, sizeof id};
        registry.provider.getEventServer()->fire(MainPlayerControl::EVENT_MAINPLAYER_CREATE, &args);
    }

    // A left release at the screen point, as the window procedure fires it.
    void release(std::int32_t x, std::int32_t y)
    {
        registry.provider.getClientMsgServer()->fire(MainPlayerControl::MSG_LBUTTON_UP_GAME, nullptr,
                                                     static_cast<std::int32_t>((y << 16) | x));
    }

    MockedRegistry registry;
    ::testing::NiceMock<MockEntityMoveSystem> move;
    MockEntity* player = nullptr;
    std::uint32_t now = 10000;
    MainPlayerControl control{registry.provider, [this] { return now; }};
};
} // namespace

// The cell under the cursor, truncated.
TEST_F(ClickFixture, AGroundClickWalksToTheCellUnderTheCursor)
{
    EXPECT_CALL(move, moveToPosition(6, 3)).Times(1);
    release(6 * 32 + 31, 3 * 32 + 5);
}

TEST_F(ClickFixture, ReleasesWithinTwoHundredMillisecondsOfAClickAreDropped)
{
    EXPECT_CALL(move, moveToPosition(_, _)).Times(3);
    release(64, 64);
    now += 150;
    release(64, 64); // dropped
    now += 50;
    release(64, 64); // 200 ms after the first accepted one
    now += 200;
    release(64, 64);
}

// NPCs and scene objects are not walked to from here; the ground, players and pets are.
TEST_F(ClickFixture, PickedEntitiesDecideWhetherTheClickWalks)
{
    registry.announce(2, 0x00100502);
    registry.announce(3, 0x00100503);
    registry.announce(4, 0x00100504);
    const struct
    {
        std::string picked;
        int walks;
    } cases[] = {
        {"npc:" + std::to_string(0x00100502), 0},
        {"obj:" + std::to_string(0x00100504), 0},
        {"pet:" + std::to_string(0x00100503), 1},
        {"me:" + std::to_string(0x00100501), 1},
        {"gone:" + std::to_string(0x00100599), 1}, // no entity: the ground
        {"tree", 1},
    };
    for (const auto& c : cases)
    {
        ON_CALL(registry.world, pickEntityName(_, _, _, _, _))
            .WillByDefault(
                [&c](std::int32_t, std::int32_t, std::int32_t, char* buffer, std::int32_t size)
                {
                    std::snprintf(buffer, std::size_t(size), "%s", c.picked.c_str());
                    return 0;
                });
        EXPECT_CALL(move, moveToPosition(_, _)).Times(c.walks);
        now += 1000;
        release(100, 100);
        ::testing::Mock::VerifyAndClearExpectations(&move);
    }
}

TEST_F(ClickFixture, NoWalkForADeadPlayerOrWithoutMovementOrPlayer)
{
    EXPECT_CALL(move, moveToPosition(_, _)).Times(0);
    player->props[13] = 1;
    release(64, 64);
    player->props[13] = 0;

    player->systems.clear();
    now += 1000;
    release(64, 64);
    player->attachSystem(&move);

    // After the main player goes, releases are no longer heard.
    const std::int32_t id = player->getId();
    const Tessel::EventData args{&id, sizeof id};
    registry.provider.getEventServer()->fire(MainPlayerControl::EVENT_MAINPLAYER_DESTROY, &args);
    now += 1000;
    release(64, 64);
}
