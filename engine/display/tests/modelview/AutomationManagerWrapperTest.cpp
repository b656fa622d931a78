// Transports taking a character over from its own movement and giving it back.
#include "ModelViewTestSupport.h"

#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewTransportorMovementController.h"
#include "engine/display/wrapper/AutomationManagerWrapper.h"

#include <OgreSceneNode.h>

using namespace ModelViewTest;
using ::testing::NiceMock;
using ::testing::Return;

namespace
{
class AutomationManagerWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = owner.createModelView(Ogre::TOgreName("rider"));
        wrapper.reset(new PlainWrapper(view));
        ON_CALL(movement, getType()).WillByDefault(Return(Ogre::MVC_MOVEMENT));
        ON_CALL(movement, activate()).WillByDefault(Return(true));
        ASSERT_TRUE(view->registerController(&movement));
        info.wrapper = wrapper.get();
        info.speed = 5;
        for (const Ogre::Vector3& p :
             {Ogre::Vector3(0, 0, 0), Ogre::Vector3(10, 0, 0), Ogre::Vector3(10, 10, 0)})
        {
            Ogre::tagITRANSPORTPOINT point;
            point.position = p;
            info.keyPoints.push_back(point);
        }
    }
    void TearDown() override
    {
        automation.reset();
        view->unregisterController(Ogre::MVC_MOVEMENT);
        wrapper.reset();
    }

    SceneOwner owner;
    Ogre::ModelView* view = nullptr;
    std::unique_ptr<PlainWrapper> wrapper;
    NiceMock<MockController> movement;
    std::uint64_t now = 5000;
    std::unique_ptr<Ogre::AutomationManagerWrapper> automation{
        new Ogre::AutomationManagerWrapper([this] { return now; })};
    Ogre::TransportStartInfo info;
};
} // namespace

TEST_F(AutomationManagerWrapperTest, StartsGiveIdsOneApartAndNeedACharacterAndAPath)
{
    int first = 0, second = 0;
    ASSERT_TRUE(automation->startTransport(&first, info));
    ASSERT_TRUE(automation->startTransport(&second, info));
    EXPECT_EQ(second, first + 1);
    // Started only: the character still moves by itself.
    EXPECT_EQ(view->getController(Ogre::MVC_MOVEMENT), &movement);

    Ogre::TransportStartInfo nobody = info;
    nobody.wrapper = nullptr;
    int id = 0;
    EXPECT_FALSE(automation->startTransport(&id, nobody));
    Ogre::TransportStartInfo shortPath = info;
    shortPath.keyPoints.pop_back();
    EXPECT_FALSE(automation->startTransport(&id, shortPath));
    EXPECT_FALSE(automation->resumeTransport(id)) << "a transport that did not build has no character";
}

TEST_F(AutomationManagerWrapperTest, ResumeDrivesTheCharacterAndPauseGivesItBack)
{
    int id = 0;
    ASSERT_TRUE(automation->startTransport(&id, info));
    ASSERT_TRUE(automation->resumeTransport(id));
    EXPECT_EQ(view->getController(Ogre::MVC_MOVEMENT), nullptr);
    auto* driving = dynamic_cast<Ogre::ModelViewTransportorMovementController*>(
        view->getController(Ogre::MVC_TRANSPORTOR_MOVEMENT));
    ASSERT_NE(driving, nullptr);
    wrapper->setMoveMode(4, 0.0f);
    EXPECT_EQ(wrapper->getMoveMode(), 0) << "move-mode changes are refused while driving";

    // Each frame the transport places the character on its path.
    now += 2000;
    driving->update(0.016f);
    EXPECT_TRUE(view->getSceneNode()->getPosition().positionEquals(Ogre::Vector3(10, 0, 0), 1e-3f))
        << view->getSceneNode()->getPosition();

    ASSERT_TRUE(automation->pauseTransport(id));
    EXPECT_EQ(view->getController(Ogre::MVC_MOVEMENT), &movement);
    EXPECT_EQ(view->getController(Ogre::MVC_TRANSPORTOR_MOVEMENT), nullptr);
    wrapper->setMoveMode(4, 0.0f);
    EXPECT_EQ(wrapper->getMoveMode(), 4);

    // Paused without being resumed: the character's own movement stays.
    EXPECT_TRUE(automation->pauseTransport(id));
    EXPECT_EQ(view->getController(Ogre::MVC_MOVEMENT), &movement);
}

TEST_F(AutomationManagerWrapperTest, StoppedTransportsAreGoneAndGiveTheirCharacterBack)
{
    int id = 0;
    ASSERT_TRUE(automation->startTransport(&id, info));
    ASSERT_TRUE(automation->resumeTransport(id));
    ASSERT_TRUE(automation->stopTransport(id));
    EXPECT_EQ(view->getController(Ogre::MVC_MOVEMENT), &movement);
    EXPECT_EQ(view->getController(Ogre::MVC_TRANSPORTOR_MOVEMENT), nullptr);
    EXPECT_FALSE(automation->resumeTransport(id));
    EXPECT_FALSE(automation->pauseTransport(id));
    EXPECT_FALSE(automation->stopTransport(id));

    // Going away while driving leaves the view its own movement.
    ASSERT_TRUE(automation->startTransport(&id, info));
    ASSERT_TRUE(automation->resumeTransport(id));
    automation.reset();
    EXPECT_EQ(view->getController(Ogre::MVC_MOVEMENT), &movement);
    EXPECT_EQ(view->getController(Ogre::MVC_TRANSPORTOR_MOVEMENT), nullptr);
}
