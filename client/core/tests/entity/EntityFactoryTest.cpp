#include "../mocks/LineRecorder.h"
#include "../mocks/MockedRegistry.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/scene/TileMutex.h"
#include "client/core/globalprovider/ClientEventId.h"
#include "tessel/event/EventServerDelegateTemplate.h"

#include <gtest/gtest.h>

using ::testing::_;
using ::testing::Return;

namespace
{
const std::uint32_t H = 0x00300011; // generation 3, index 0x11

// Checks, when the main player leaves, that it was still alive.
struct DestroyWatcher : Tessel::ObjectHandleBase<DestroyWatcher>
{
    MockEntity* player = nullptr;
    int calls = 0;
    bool aliveAtEvent = false;
    std::int32_t onEvent(const Tessel::EventData* args)
    {
        ++calls;
        aliveAtEvent = !player->released && *static_cast<const std::int32_t*>(args->data) == player->getId();
        return 0;
    }
};
} // namespace

TEST(EntityHandleTable, HasRoomFor81920EntitiesBeforeItGrows)
{
    EXPECT_EQ(getEntityHandleTable().getCapacity(), 81920u);
    TileMutex::instance().lock();
    TileMutex::instance().unlock();
}

TEST(EntityFactory, BindsTheEntityToTheServersHandle)
{
    MockedRegistry r;
    EXPECT_CALL(r.scene, addEntity(static_cast<std::int32_t>(H)));
    MockEntity* npc = r.announce(2, H);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(findEntityByHandle(H), npc);
    EXPECT_EQ(findEntityByHandle(H + (1u << 20)), nullptr);
    EXPECT_EQ(r.provider.getMainPlayer(), nullptr);
    ::testing::Mock::VerifyAndClearExpectations(&r.scene);

    MockEntity* player = r.announce(1, 0x00100012, true);
    EXPECT_EQ(r.provider.getMainPlayer(), player);
}

TEST(EntityFactory, AHandleAnnouncedTwiceForAPlayerIsRefused)
{
    MockedRegistry r;
    MockEntity* first = r.announce(1, H);
    ASSERT_NE(first, nullptr);
    LineRecorder log;
    EXPECT_EQ(r.announce(1, H), nullptr);
    EXPECT_TRUE(log.saw("正在被使用"));
    EXPECT_EQ(findEntityByHandle(H), first);
    EXPECT_FALSE(first->released);
}

TEST(EntityFactory, AHandleAnnouncedAgainForAnNpcReplacesIt)
{
    MockedRegistry r;
    MockEntity* npc = r.announce(2, H);
    ASSERT_NE(npc, nullptr);
    EXPECT_CALL(r.scene, removeEntity(static_cast<std::int32_t>(H)));
    MockEntity* fresh = r.announce(1, H);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(npc->released);
    EXPECT_EQ(findEntityByHandle(H), fresh);
}

TEST(EntityFactory, RefusesRecordsItCannotBindSafely)
{
    MockedRegistry r;
    LineRecorder log;
    const struct
    {
        std::uint8_t kind;
        std::uint32_t handle;
        const char* line;
    } cases[] = {
        {1, 0x00000011, "of generation 0 refused"},
        {0, H, "entity kind 0 refused"},
        {5, H, "entity kind 5 refused"},
        {0xFF, H, "entity kind -1 refused"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(r.announce(c.kind, c.handle), nullptr);
        EXPECT_TRUE(log.saw(c.line)) << c.line;
    }
    const std::uint8_t shortRecord[4] = {1, 0x11, 0, 0x30};
    EXPECT_EQ(r.provider.entityFactory().createEntity(shortRecord, 4, false), nullptr);
    EXPECT_TRUE(log.saw("数据长度不正确，需求长度=5，实际长度=4."));
    EXPECT_TRUE(r.entities.empty());
    EXPECT_EQ(getEntityHandleTable().getUsedCount(), 0u);
}

TEST(EntityFactory, AFailedCreationGivesTheHandleBack)
{
    MockedRegistry r;
    r.onNewEntity = [](MockEntity& e) { ON_CALL(e, create(_, _, _)).WillByDefault(Return(false)); };
    EXPECT_EQ(r.announce(1, H), nullptr);
    ASSERT_EQ(r.entities.size(), 1u);
    EXPECT_TRUE(r.entities[0]->released);
    EXPECT_EQ(findEntityByHandle(H), nullptr);
    EXPECT_EQ(getEntityHandleTable().getUsedCount(), 0u);
}

TEST(EntityFactory, RemovingTheMainPlayerTellsBeforeItGoes)
{
    MockedRegistry r;
    MockEntity* player = r.announce(1, H, true);
    ASSERT_NE(player, nullptr);
    DestroyWatcher watcher;
    watcher.player = player;
    Tessel::EventServerDelegatePtr holder(
        new Tessel::EventServerDelegateTemplate<DestroyWatcher>(&DestroyWatcher::onEvent, &watcher));
    r.provider.getEventServer()->subscribe(CLIENT_EVENTID_GLOBAL_MAINPLAYER_DESTROY, &holder);

    r.provider.entityFactory().removeEntity(H, false);
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_TRUE(watcher.aliveAtEvent);
    EXPECT_TRUE(player->released);
    EXPECT_EQ(r.provider.getMainPlayer(), nullptr);
    EXPECT_EQ(findEntityByHandle(H), nullptr);
    // A handle that no longer resolves is passed over.
    r.provider.entityFactory().removeEntity(H, true);
}

TEST(EntityFactory, TheMainPlayersPetStaysUnlessForced)
{
    MockedRegistry r;
    ASSERT_NE(r.announce(1, 0x00100001, true), nullptr);
    MockEntity* pet = r.announce(3, H);
    ASSERT_NE(pet, nullptr);
    pet->props[156] = 0x00100001;

    EXPECT_CALL(r.pets, removePetEntity(_)).Times(0);
    r.provider.entityFactory().removeEntity(H, false);
    EXPECT_FALSE(pet->released);
    ::testing::Mock::VerifyAndClearExpectations(&r.pets);

    EXPECT_CALL(r.pets, removePetEntity(H));
    r.provider.entityFactory().removeEntity(H, true);
    EXPECT_FALSE(pet->released);

    // The pet manager's own removal releases it without telling the scene.
    EXPECT_CALL(r.scene, removeEntity(_)).Times(0);
    r.provider.entityFactory().removePetEntity(H);
    EXPECT_TRUE(pet->released);
    EXPECT_EQ(findEntityByHandle(H), nullptr);
}
