#include "client/core/entity/EntityCreator.h"
#include "../mocks/LineRecorder.h"
#include "../mocks/MockCore.h"
#include "../mocks/MockEntity.h"
#include "../mocks/MockedRegistry.h"
#include "client/core/entity/EntitySystemCreatorBase.h"
#include "client/core/entity/EntitySystemMakers.h"
#include "client/core/entity/EntitySystemRegistration.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using ::testing::NiceMock;
using ::testing::Return;

namespace
{
// The systems made through the makers, owned here (the mock entity does not free them).
std::vector<std::unique_ptr<NiceMock<MockEntitySystem>>>& madeSystems()
{
    static std::vector<std::unique_ptr<NiceMock<MockEntitySystem>>> systems;
    return systems;
}

template <std::int32_t Kind> IEntitySystem* makeSystem()
{
    madeSystems().emplace_back(new NiceMock<MockEntitySystem>(Kind));
    return madeSystems().back().get();
}

template <std::int32_t... Kinds> void setMakers(std::integer_sequence<std::int32_t, Kinds...>)
{
    (EntitySystemMakers::set(Kinds, &makeSystem<Kinds>), ...);
}

// Every system kind a creator of the core, the effect module or the marriage module makes.
using AllKinds = std::integer_sequence<std::int32_t, 1, 3, 4, 11, 17, 18, 20, 24, 26, 27, 28, 30, 31, 32, 34,
                                       35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 47, 48, 52, 56, 57, 58, 59,
                                       60, 61, 62, 63, 64, 65, 66, 67>;

IEntitySystemCreator* effectCreator()
{
    return new EntitySystemCreatorBase("EffectSystemCreator", 17);
}

IEntitySystemCreator* marriageCreator()
{
    return new EntitySystemCreatorBase("MarriageSystemCreator", 38);
}

std::vector<std::string> namesOf(const EntityCreator& creator, std::int32_t kind)
{
    std::vector<std::string> names;
    for (IEntitySystemCreator* c : creator.getCreators(kind))
        names.push_back(c->getName().str());
    return names;
}

class EntityCreatorTest : public ::testing::Test
{
protected:
    EntityCreatorTest()
    {
        creator.setEntityMaker(
            [this]
            {
                entities.emplace_back(new NiceMock<MockEntity>);
                return entities.back().get();
            });
    }
    ~EntityCreatorTest() override
    {
        EntitySystemMakers::clear();
        madeSystems().clear();
    }

    std::vector<std::unique_ptr<NiceMock<MockEntity>>> entities;
    EntityCreator creator;
};
} // namespace

TEST_F(EntityCreatorTest, RegistrationRefusesNullKindsOutsideTheListsAndRepeatedNames)
{
    auto* first = new NiceMock<MockEntitySystemCreator>("EntityMoveSystemCreator");
    EXPECT_FALSE(creator.registerSystemCreator(1, nullptr));
    EXPECT_FALSE(creator.registerSystemCreator(0, first));
    EXPECT_FALSE(creator.registerSystemCreator(5, first));
    EXPECT_TRUE(creator.registerSystemCreator(1, first));

    NiceMock<MockEntitySystemCreator> sameName("EntityMoveSystemCreator");
    EXPECT_FALSE(creator.registerSystemCreator(1, &sameName));
    // The name is compared exactly: a creator named otherwise is another creator.
    auto* otherSpelling = new NiceMock<MockEntitySystemCreator>("EntityMoveSystemCreater");
    EXPECT_TRUE(creator.registerSystemCreator(1, otherSpelling));
    auto* otherKind = new NiceMock<MockEntitySystemCreator>("EntityMoveSystemCreator");
    EXPECT_TRUE(creator.registerSystemCreator(2, otherKind));

    // The creator releases what it holds when it goes.
    EXPECT_CALL(*first, release()).WillOnce([first] { delete first; });
    EXPECT_CALL(*otherSpelling, release()).WillOnce([otherSpelling] { delete otherSpelling; });
    EXPECT_CALL(*otherKind, release()).WillOnce([otherKind] { delete otherKind; });
}

TEST_F(EntityCreatorTest, AMakerThatMakesNoSystemReleasesTheHalfBuiltEntity)
{
    setMakers(std::integer_sequence<std::int32_t, 1>());
    EntitySystemMakers::set(3, [] { return static_cast<IEntitySystem*>(nullptr); });
    creator.registerSystemCreator(2, new EntitySystemCreatorBase("EntityMoveSystemCreator", 1));
    creator.registerSystemCreator(2, new EntitySystemCreatorBase("EntityBattleSceneSystemCreator", 3));

    EXPECT_EQ(creator.createEntity(2), nullptr);
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_TRUE(entities[0]->released);
    // Kind 0 selects the empty list; kinds outside 0..4 name no list.
    EXPECT_NE(creator.createEntity(0), nullptr);
    EXPECT_EQ(creator.createEntity(7), nullptr);
    EXPECT_EQ(creator.createEntity(-1), nullptr);
}

TEST_F(EntityCreatorTest, AnUnavailableSystemIsLeftOutOnceLoggedAndJoinsOnceItsMakerIsEntered)
{
    setMakers(std::integer_sequence<std::int32_t, 1>());
    creator.registerSystemCreator(2, new EntitySystemCreatorBase("EntityBattleSceneSystemCreator", 3));
    creator.registerSystemCreator(2, new EntitySystemCreatorBase("EntityMoveSystemCreator", 1));
    LineRecorder log;

    for (int i = 0; i < 2; ++i)
    {
        IEntity* made = creator.createEntity(2);
        ASSERT_NE(made, nullptr);
        ASSERT_EQ(entities.back()->systems.size(), 1u);
        EXPECT_EQ(entities.back()->systems[0]->getSystemKind(), 1);
    }
    int lines = 0;
    for (const std::string& line : log.lines)
        lines += line.find("system kind 3 is not available") != std::string::npos;
    EXPECT_EQ(lines, 1);

    setMakers(std::integer_sequence<std::int32_t, 3>());
    ASSERT_NE(creator.createEntity(2), nullptr);
    ASSERT_EQ(entities.back()->systems.size(), 2u);
    EXPECT_EQ(entities.back()->systems[0]->getSystemKind(), 3);
}

TEST_F(EntityCreatorTest, EntitiesOfEachKindGetTheSystemsRegisteredForIt)
{
    setMakers(AllKinds());
    MockedRegistry r;
    r.provider.registerEntitySystemCreators(&effectCreator, &marriageCreator);
    const EntityCreator& lists = r.provider.entityCreator();

    EXPECT_EQ(namesOf(lists, 2),
              (std::vector<std::string>{"EntityBattleSceneSystemCreator", "EffectSystemCreator",
                                        "EntityMoveSystemCreator"}));
    EXPECT_EQ(namesOf(lists, 3), (std::vector<std::string>{"EffectSystemCreator"}));
    const std::vector<std::string> players = namesOf(lists, 1);
    ASSERT_EQ(players.size(), 41u);
    EXPECT_EQ(players[10], "SlaveSystemCreater");
    EXPECT_EQ(players.back(), "PetTradeCenterSystem");

    const struct
    {
        std::uint8_t kind;
        std::vector<std::int32_t> systems;
    } cases[] = {
        {1, {1,  3,  11, 20, 17, 18, 35, 34, 36, 37, 27, 28, 26, 39, 40, 41, 43, 62, 4,  32, 30,
             24, 42, 44, 47, 48, 45, 31, 52, 56, 57, 58, 59, 61, 60, 63, 38, 64, 65, 66, 67}},
        {2, {3, 17, 1}},
        {3, {17}},
        {4, {}},
    };
    std::uint32_t handle = 0x00100001;
    for (const auto& c : cases)
    {
        MockEntity* entity = r.announce(c.kind, handle++);
        ASSERT_NE(entity, nullptr) << int(c.kind);
        std::vector<std::int32_t> kinds;
        for (IEntitySystem* system : entity->systems)
            kinds.push_back(system->getSystemKind());
        EXPECT_EQ(kinds, c.systems) << "entity kind " << int(c.kind);
    }
}

TEST_F(EntityCreatorTest, ASystemWithoutAMakerIsNotMade)
{
    EntitySystemCreatorBase move("EntityMoveSystemCreator", 1);
    EXPECT_EQ(move.create(), nullptr);
    setMakers(std::integer_sequence<std::int32_t, 1>());
    EXPECT_NE(move.create(), nullptr);
}
