#include "LivingFakes.h"
#include "client/living/MountObject.h"
#include "client/tables/IMountCfg.h"

#include <gtest/gtest.h>

#include <algorithm>

using ::testing::Return;

namespace
{
class FakeMountCfg : public IMountCfg
{
public:
    const MountRecord* findMount(std::int32_t id) override
    {
        auto it = rows.find(id);
        return it != rows.end() ? &it->second : nullptr;
    }
    bool create(const char*) override { return true; }
    std::map<std::int32_t, MountRecord> rows;
};

// A main player riding mount 7 (model 501, ride group "RideGroup", ride pose "RidePose").
struct MountTest : ::testing::Test
{
    MountTest()
    {
        MountRecord horse;
        horse.id = 7;
        horse.modelId = 501;
        horse.textsA[0] = "RideGroup";
        horse.textsB[0] = "RidePose";
        mounts.rows[7] = horse;
        ModelCfgRecord model;
        model.id = 501;
        model.texts[0] = "Horse.model";
        w.models.rows[501] = model;
        ON_CALL(w.registry.tables, getMountCfg()).WillByDefault(Return(&mounts));
        rider = &w.mainPlayer();
        ON_CALL(*rider, getPropFloat(89, ::testing::_)).WillByDefault(Return(1.5f));
        riderView = w.viewOf(*rider);
        riderModel = w.modelOf(riderView);
        riderModel->position = Ogre::Vector3(12.7f, 0, 8.2f);
        riderModel->visible = true;
    }
    std::string mountName() const { return "Mount:" + std::to_string(rider->props[0]); }
    std::string rideState() const { return "EntityMountSystem:" + std::to_string(rider->props[0]) + " Ride"; }

    LivingWorld w;
    FakeMountCfg mounts;
    MockEntity* rider = nullptr;
    CGameLiving* riderView = nullptr;
    FakeModel* riderModel = nullptr;
};
} // namespace

TEST_F(MountTest, CreateNeedsTheMountsRow)
{
    LineRecorder log;
    MountObject missing(w.registry.provider);
    EXPECT_FALSE(missing.create(rider->props[0], 99, 3));
    EXPECT_EQ(missing.getMountId(), -1);
    EXPECT_TRUE(log.saw("MountObject::create mountID[99] do not have config Item"));
    MountObject mount(w.registry.provider);
    EXPECT_TRUE(mount.create(rider->props[0], 7, 3));
    EXPECT_EQ(mount.getMountId(), 7);
    EXPECT_EQ(mount.getMountParam(), 3);
}

TEST_F(MountTest, BindingBuildsTheMountUnderTheRiderOnceAndNotWhileTheRiderIsDead)
{
    MountObject mount(w.registry.provider);
    ASSERT_TRUE(mount.create(rider->props[0], 7, 0));
    rider->props[13] = 1;
    EXPECT_FALSE(mount.bindWithActorModel());
    EXPECT_EQ(mount.getActorView(), nullptr);
    rider->props[13] = 0;
    ASSERT_TRUE(mount.bindWithActorModel());

    FakeModel* horse = w.display.models.named(mountName());
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(mount.getActorView()->getModelView(), horse);
    EXPECT_TRUE(horse->position.positionEquals(Ogre::Vector3(12.5f, 0, 8.5f)));
    EXPECT_TRUE(horse->scale.positionEquals(Ogre::Vector3(1.5f, 1.5f, 1.5f)));
    EXPECT_EQ(riderModel->count("play RidePose"), 1);
    FakeGroupState* ride = w.display.groups.state(rideState());
    ASSERT_NE(ride, nullptr);
    for (FakeStage& stage : ride->stages)
    {
        ASSERT_EQ(stage.parameters.size(), 1u);
        EXPECT_EQ(stage.parameters[0].sources.at(0).wrapper, horse);
        EXPECT_EQ(stage.parameters[0].targets.size(), 1u);
        EXPECT_EQ(stage.starts, 1);
    }

    const std::size_t made = w.display.models.made.size();
    EXPECT_FALSE(mount.bindWithActorModel());
    EXPECT_EQ(w.display.models.made.size(), made);
}

TEST_F(MountTest, SeparatingNeedsABindAndReleasesTheViewEvenAfterTheRiderWent)
{
    MountObject mount(w.registry.provider);
    ASSERT_TRUE(mount.create(rider->props[0], 7, 0));
    EXPECT_FALSE(mount.separateWithActorModel());
    EXPECT_TRUE(w.display.models.destroyed.empty());

    ASSERT_TRUE(mount.bindWithActorModel());
    ASSERT_TRUE(mount.separateWithActorModel());
    EXPECT_EQ(riderModel->count("stop RidePose"), 1);
    EXPECT_EQ(w.display.models.destroyed.back(), mountName());
    EXPECT_EQ(w.display.groups.state(rideState()), nullptr);
    EXPECT_EQ(mount.getActorView(), nullptr);

    ASSERT_TRUE(mount.bindWithActorModel());
    getEntityHandleTable().Release(static_cast<std::uint32_t>(rider->props[0]));
    EXPECT_TRUE(mount.separateWithActorModel());
    EXPECT_EQ(w.display.models.destroyed.back(), mountName());
    EXPECT_EQ(w.display.groups.state(rideState()), nullptr);
}

TEST_F(MountTest, AMissingRowLeavesTheObjectUnboundAndStillReleasesOnSeparate)
{
    MountObject mount(w.registry.provider);
    ASSERT_TRUE(mount.create(rider->props[0], 7, 0));
    MountRecord row = mounts.rows[7];
    mounts.rows.clear();
    EXPECT_FALSE(mount.bindWithActorModel());
    EXPECT_FALSE(mount.isBound());
    mounts.rows[7] = row;
    ASSERT_TRUE(mount.bindWithActorModel());
    mounts.rows.clear();
    EXPECT_FALSE(mount.separateWithActorModel());
    EXPECT_EQ(w.display.models.destroyed.back(), mountName());
}

TEST_F(MountTest, ReBindReplacesTheRideGroupAndKeepsThePose)
{
    MountObject mount(w.registry.provider);
    ASSERT_TRUE(mount.create(rider->props[0], 7, 0));
    ASSERT_TRUE(mount.bindWithActorModel());
    FakeGroupState* first = w.display.groups.state(rideState());
    ASSERT_NE(first, nullptr);
    mount.reBind();
    EXPECT_EQ(w.display.groups.destroyed.back(), rideState());
    EXPECT_EQ(std::count(w.display.groups.created.begin(), w.display.groups.created.end(), rideState() + "<-RideGroup"),
              2);
    ASSERT_NE(w.display.groups.state(rideState()), nullptr);
    EXPECT_EQ(w.display.groups.state(rideState())->stages[0].starts, 1);
    EXPECT_EQ(riderModel->count("stop RidePose"), 0);
    EXPECT_EQ(riderModel->count("play RidePose"), 1);
}
