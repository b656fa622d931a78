#include "ModelViewTestSupport.h"

#include "engine/display/modelview/ModelViewLocalAnimationController.h"

#include <OgreMath.h>

using namespace ModelViewTest;
using Ogre::ModelViewLocalAnimationController;
using Ogre::Quaternion;
using Ogre::Vector3;

namespace
{
struct LocalAnimationFixture : ::testing::Test
{
    void SetUp() override { view = owner.createModelView(Ogre::TOgreName("spinner")); }
    SceneOwner owner;
    Ogre::ModelView* view = nullptr;
};

// The view's yaw in degrees about the vertical axis.
float yawDegrees(const Ogre::ModelView* view)
{
    return view->getOrientation().getYaw().valueDegrees();
}
} // namespace

TEST_F(LocalAnimationFixture, AScaleRunsToItsTargetAndStops)
{
    struct Case
    {
        float from, to;
    } cases[] = {{1.0f, 2.0f}, {2.0f, 1.0f}};
    for (const Case& c : cases)
    {
        ModelViewLocalAnimationController controller(view);
        controller.scaleTo(c.from, c.to, -1.0f);
        EXPECT_EQ(view->getScale(), Vector3(c.from, c.from, c.from));
        for (int frame = 0; frame < 7; ++frame)
            controller.update(0.125f);
        EXPECT_NE(controller.getScaleSpeed(), 0.0f);
        controller.update(0.125f);
        controller.update(0.125f);
        EXPECT_EQ(controller.getCurrentScale(), c.to);
        EXPECT_EQ(controller.getScaleSpeed(), 0.0f);
        EXPECT_EQ(view->getScale(), Vector3(c.to, c.to, c.to));
    }
}

TEST_F(LocalAnimationFixture, ASpinEndsWithTheTimeLeft)
{
    ModelViewLocalAnimationController controller(view);
    // Six degrees per millisecond about the vertical axis.
    const Quaternion rate(Ogre::Degree(6.0f), Vector3::UNIT_Y);
    controller.setSpin(rate, Quaternion::IDENTITY, 0.005f);
    controller.update(0.008f);
    EXPECT_NEAR(yawDegrees(view), 30.0f, 0.01f);
    EXPECT_EQ(controller.getSpinTimeLeft(), 0.0f);
    controller.update(0.008f);
    EXPECT_NEAR(yawDegrees(view), 30.0f, 0.01f);

    controller.setSpin(rate, Quaternion::IDENTITY, ModelViewLocalAnimationController::ENDLESS);
    controller.update(0.001f);
    controller.update(0.001f);
    EXPECT_NEAR(yawDegrees(view), 42.0f, 0.01f);
    EXPECT_EQ(controller.getSpinTimeLeft(), ModelViewLocalAnimationController::ENDLESS);
}

TEST_F(LocalAnimationFixture, AChangingRateSpeedsTheSpinUp)
{
    ModelViewLocalAnimationController controller(view);
    const Quaternion rate(Ogre::Degree(0.1f), Vector3::UNIT_Y);
    const Quaternion change(Ogre::Degree(0.1f), Vector3::UNIT_Y);
    controller.setSpin(rate, change, ModelViewLocalAnimationController::ENDLESS);
    controller.update(0.001f);
    EXPECT_NEAR(controller.getSpinRate().getYaw().valueDegrees(), 0.2f, 1e-3f);
    EXPECT_NEAR(yawDegrees(view), 0.2f, 1e-3f);
}
