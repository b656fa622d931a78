#include "EntitySupport.h"
#include "client/core/entity/EntitySystemCreatorBase.h"
#include "client/core/entity/EntitySystemMakers.h"
#include "client/entities/EntityRecords.h"
#include "client/entities/SharingSettings.h"
#include "client/ui/SharingConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace
{
const std::int32_t kMain = 0x00100001;
const std::int32_t kOther = 0x00100005;

// A system of kind 1 whose sections the test watches; owned by the test.
NiceMock<MockEntitySystem>* g_system = nullptr;
IEntitySystem* makeWatchedSystem()
{
    return g_system;
}

class EntityCreationTest : public ::testing::Test, public EntityFixture
{
protected:
    EntityCreationTest()
    {
        EntitySystemMakers::set(1, &makeWatchedSystem);
        registry.provider.entityCreator().registerSystemCreator(
            1, new EntitySystemCreatorBase("EntityMoveSystemCreator", 1));
        registry.provider.entityCreator().registerSystemCreator(
            4, new EntitySystemCreatorBase("EntityMoveSystemCreator", 1));
        g_system = &system;
    }
    ~EntityCreationTest() override
    {
        EntitySystemMakers::clear();
        g_system = nullptr;
    }
    NiceMock<MockEntitySystem> system{1};
};
} // namespace

TEST_F(EntityCreationTest, FacingFromCodesAndRotations)
{
    const struct
    {
        float expected;
        float actual;
    } cases[] = {
        {0.0f, EntityRecords::facingFromCode(3)},
        {3.14f, EntityRecords::facingFromCode(7)},
        {1.57f, EntityRecords::facingFromCode(5)},
        {1.5708f, EntityRecords::facingFromRotations(0, 90, 0)},
        {0.0f, EntityRecords::facingFromRotations(0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.actual, c.expected, 1e-4f);
}

TEST_F(EntityCreationTest, MainPlayerWithoutTheBlockReadsSectionsAfterTheFixedPart)
{
    EXPECT_CALL(system, create(kMain, _, 2))
        .WillOnce(
            [](std::int32_t, const void* data, std::int32_t)
            {
                EXPECT_EQ(std::memcmp(data, "\x07\x08", 2), 0);
                return true;
            });
    EXPECT_CALL(system, onCreated());
    LineRecorder log;
    RecordBuilder r = record(Entity::MainPlayerRecordSize, 1, kMain, "hero");
    r.at<std::uint16_t>(45, 12).at(114, std::int32_t(1)).at(118, 1.5f).at(32, 10.7f).at(36, -3.5f);
    r.at<std::uint8_t>(47, 7).at<std::int16_t>(569, 33).at<std::uint8_t>(583, 1);
    r.section(1, Bytes{7, 8}).section(9, Bytes{1});
    r.bytes.insert(r.bytes.end(), {0xAA, 0xBB, 0xCC});

    Entity* player = announce(r, true);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(log.saw("Entity::createMainPlayer 创建主玩家:hero,entityID:1048577"));
    EXPECT_EQ(registry.provider.getMainPlayer(), player);
    EXPECT_EQ(registry.provider.getWorldLevel(), 33);
    EXPECT_EQ(player->getPropInt(18, 0), 12);
    EXPECT_EQ(player->getCellX(), 10);
    EXPECT_EQ(player->getCellY(), -3);
    EXPECT_EQ(player->getOptionFlag(), 1);
    EXPECT_EQ(player->getPropInt64(231, -1), 0);
    EXPECT_EQ(player->getPropString(232, "x").str(), "");
    EXPECT_EQ(player->getPropInt(233, -1), 0);
    EXPECT_EQ(player->getPropInt(234, -1), 0);
    ASSERT_EQ(views.size(), 1u);
    player->release();
}

TEST_F(EntityCreationTest, ViewIsBuiltPlacedAndTurnedForAnotherPlayer)
{
    RecordBuilder r = record(Entity::PlayerRecordSize, 1, kOther, "abcdefghijklmnopqrstu");
    r.at(50, std::int32_t(3)).at(54, 2.0f).at(32, 4.2f).at(36, 5.9f).at<std::uint8_t>(47, 7).at<std::uint32_t>(90, 6);
    Entity::setViewMaker(
        [this](IEntity&) -> IGameLiving*
        {
            views.emplace_back(new NiceMock<MockGameLiving>);
            auto& view = *views.back();
            EXPECT_CALL(view, create(kOther, _, false, 1, 0));
            EXPECT_CALL(view, setPosition(4, 5));
            EXPECT_CALL(view, setDirection(::testing::FloatNear(3.14f, 1e-4f)));
            EXPECT_CALL(view, setScale(2.0f, 2.0f, 2.0f));
            EXPECT_CALL(view, setModelLoadValue(1.5f));
            return &view;
        });
    EXPECT_CALL(system, createObserver(kOther, _, _)).Times(0);
    Entity* other = announce(r);
    ASSERT_NE(other, nullptr);
    // The name keeps 20 characters of its field.
    EXPECT_EQ(other->getPropString(1, "").str(), "abcdefghijklmnopqrst");
    EXPECT_EQ(other->getStateMask(), 6u);
    other->release();
}

TEST_F(EntityCreationTest, ShortRecordsAndUnknownKindsAreRefused)
{
    const struct
    {
        std::uint8_t kind;
        std::size_t size;
        bool main;
        std::int32_t required;
    } cases[] = {
        {1, Entity::MainPlayerRecordSize - 1, true, 585},
        {1, Entity::PlayerRecordSize - 1, false, 112},
        {2, Entity::NpcRecordSize - 1, false, 132},
        {3, Entity::OtherPetRecordSize - 1, false, 151},
        {4, Entity::LogicObjRecordSize - 1, false, 76},
    };
    std::int32_t handle = 0x00100010;
    for (const auto& c : cases)
    {
        LineRecorder log;
        RecordBuilder r = record(c.size, c.kind, handle++, "short");
        EXPECT_EQ(announce(r, c.main), nullptr) << int(c.kind);
        const std::string line = "需求长度=" + std::to_string(c.required) + "，实际长度=" + std::to_string(c.size);
        EXPECT_TRUE(log.saw(line)) << line;
    }
    // The block flag asks for 34 more bytes; an own pet for 161.
    RecordBuilder flagged = record(Entity::MainPlayerRecordSize + 10, 1, handle++, "b");
    flagged.at<std::uint8_t>(241, 1);
    EXPECT_EQ(announce(flagged, true), nullptr);
    RecordBuilder ownPet = record(Entity::OwnPetRecordSize - 1, 3, handle++, "p");
    ownPet.at<std::uint8_t>(26, 1);
    EXPECT_EQ(announce(ownPet), nullptr);

    std::unique_ptr<Entity> bare(new Entity(registry.provider));
    RecordBuilder odd = record(200, 5, handle, "odd");
    EXPECT_FALSE(bare->create(odd.bytes.data(), odd.size(), false));
}

TEST_F(EntityCreationTest, PetsOfTheMainPlayerAndOfOthers)
{
    RecordBuilder main = record(Entity::MainPlayerRecordSize, 1, kMain, "hero");
    Entity* player = announce(main, true);
    ASSERT_NE(player, nullptr);
    const std::size_t viewsBefore = views.size();

    RecordBuilder stray = record(Entity::OtherPetRecordSize, 3, 0x00100020, "stray");
    stray.at(81, kMain);
    std::unique_ptr<Entity> refused(new Entity(registry.provider));
    EXPECT_FALSE(refused->create(stray.bytes.data(), stray.size(), false));

    RecordBuilder own = record(Entity::OwnPetRecordSize, 3, 0x00100021, "mine");
    own.at<std::uint8_t>(26, 1).at(81, kMain).at<std::uint8_t>(89, 9);
    Entity* pet = announce(own);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getView(), nullptr);
    EXPECT_EQ(pet->getPropInt(18, 0), 9);
    EXPECT_EQ(views.size(), viewsBefore);

    RecordBuilder theirs = record(Entity::OtherPetRecordSize, 3, 0x00100022, "theirs");
    theirs.at(81, std::int32_t(0x00100030)).at(85, std::int32_t(4));
    Entity* other = announce(theirs);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->getView(), nullptr);
    EXPECT_EQ(other->getPropInt(18, 0), 4);
    registry.provider.entityFactory().removePetEntity(0x00100021);
    registry.provider.entityFactory().removePetEntity(0x00100022);
    player->release();
}

TEST_F(EntityCreationTest, ThePetManagerKeepsEveryPetAndShowsAnOwnPetArrivingInABattle)
{
    NiceMock<MockPetEntity> inBattle, outside, theirs;
    const struct
    {
        std::int32_t handle;
        bool own;
        std::int32_t battle;
        NiceMock<MockPetEntity>* record;
        int shows;
    } cases[] = {
        {0x00100023, true, 7, &inBattle, 1},
        {0x00100024, true, 0, &outside, 0},
        {0x00100025, false, 7, &theirs, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_CALL(registry.pets, findOrCreatePetEntity(static_cast<std::uint32_t>(c.handle)))
            .WillOnce(Return(c.record));
        EXPECT_CALL(*c.record, show()).Times(c.shows);
        RecordBuilder r = record(c.own ? Entity::OwnPetRecordSize : Entity::OtherPetRecordSize, 3, c.handle, "p");
        r.at<std::uint8_t>(26, c.own ? 1 : 0).at(56, c.battle).at(81, std::int32_t(0x00100030));
        Entity* pet = announce(r);
        ASSERT_NE(pet, nullptr) << c.handle;
        pet->release();
    }
    // Without a pet manager the pet is made all the same, with a line.
    registry.provider.services().petMgrSystem = nullptr;
    LineRecorder lines;
    RecordBuilder alone = record(Entity::OtherPetRecordSize, 3, 0x00100026, "alone");
    alone.at(81, std::int32_t(0x00100030));
    Entity* pet = announce(alone);
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(lines.saw("no pet manager for pet 1048614"));
    pet->release();
}

TEST_F(EntityCreationTest, AnUnavailableSystemIsSkippedAndTheEntityMade)
{
    EntitySystemMakers::clear();
    RecordBuilder r = record(Entity::LogicObjRecordSize, 4, 0x00100040, "chest");
    r.section(1, Bytes{1, 2});
    Entity* chest = announce(r);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getSystem(1), nullptr);
    chest->release();
}

TEST_F(EntityCreationTest, SectionRunningPastTheRecordEndsTheLoop)
{
    RecordBuilder r = record(Entity::LogicObjRecordSize, 4, 0x00100041, "gate");
    r.section(1, Bytes{});
    put(r.bytes, std::uint16_t(1));
    put(r.bytes, std::uint16_t(50));
    r.bytes.push_back(1);
    EXPECT_CALL(system, createObserver(0x00100041, _, 0)).Times(1);
    Entity* gate = announce(r);
    ASSERT_NE(gate, nullptr);
    gate->release();
}

TEST_F(EntityCreationTest, TheMainPlayerConfiguresSharingFromSettingsAndItsRecordWithoutLoggingSecrets)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("korv-sharing-" + std::to_string(::getpid()) + ".ini");
    const std::string secret = "0123456789abcdef0123456789ABCDEF";
    std::ofstream(file) << "[Sharing]\nFirstAppKey = 123456789\nFirstAppSecret = " << secret
                        << "\nSecondAppKey = 12345\nSecondAppSecret = not-a-secret-value\n";
    SharingSettings::setFile(file.string());
    LineRecorder lines;
    SharingConfig seen;
    EXPECT_CALL(registry.microBlog, configure(_)).WillOnce([&seen](const SharingConfig& c) { seen = c; });

    RecordBuilder main = record(Entity::MainPlayerRecordSize, 1, kMain, "hero");
    main.text(377, "weibo-a").text(410, "weibo-b").text(443, "weibo-c").text(476, std::string(33, 'x'));
    Entity* player = announce(main, true);
    ASSERT_NE(player, nullptr);
    SharingSettings::setFile("");
    std::filesystem::remove(file);

    EXPECT_EQ(seen.texts[SharingConfig::FirstAppKey], "123456789");
    EXPECT_EQ(seen.texts[SharingConfig::FirstAppSecret], secret);
    EXPECT_EQ(seen.texts[SharingConfig::RecordText377], "weibo-a");
    EXPECT_EQ(seen.texts[SharingConfig::RecordText443], "weibo-c");
    EXPECT_EQ(seen.texts[SharingConfig::RecordText410], "weibo-b");
    EXPECT_EQ(seen.texts[SharingConfig::RecordText476], std::string(32, 'x')) << "a full field ends within it";
    // Values of the wrong form stay empty; the line names the setting, never a value.
    EXPECT_EQ(seen.texts[SharingConfig::SecondAppKey], "");
    EXPECT_EQ(seen.texts[SharingConfig::SecondAppSecret], "");
    EXPECT_TRUE(lines.saw("Sharing.SecondAppKey"));
    EXPECT_TRUE(lines.saw("Sharing.SecondAppSecret"));
    for (const std::string& line : lines.lines)
    {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(line.find("not-a-secret-value"), std::string::npos) << line;
        EXPECT_EQ(line.find("123456789"), std::string::npos) << line;
    }
    player->release();
}
