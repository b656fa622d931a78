#include "ModelViewTestSupport.h"

#include "engine/display/modelview/ModelViewTransportorMovementController.h"
#include "engine/sceneobjects/ITransportObject.h"

#include <OgreSceneNode.h>

using namespace ModelViewTest;
using ::testing::Return;

namespace
{
class MockTransport : public Ogre::ITransportObject
{
public:
    MOCK_METHOD(void, update, (float), (override));
    MOCK_METHOD(Placement, getPlacement, (), (const, override));
    MOCK_METHOD(void, create, (), (override));
    MOCK_METHOD(void, setId, (std::int32_t), (override));
    MOCK_METHOD(void, setInfo, (const Ogre::TransportInfo&), (override));
    MOCK_METHOD(void, getInfo, (Ogre::TransportInfo&), (const, override));
    MOCK_METHOD(bool, build, (), (override));
    MOCK_METHOD(bool, destroyAnimation, (), (override));
    MOCK_METHOD(bool, start, (), (override));
    MOCK_METHOD(void, stop, (), (override));
};

struct UpdateWatch : Ogre::Node::Listener
{
    void nodeUpdated(const Ogre::Node*) override { ++updates; }
    int updates = 0;
};
} // namespace

TEST(ModelViewTransportorMovementController, AdvancesItsTransportAndUpdatesTheNodeItNames)
{
    SceneOwner owner;
    Ogre::ModelViewTransportorMovementController controller;
    EXPECT_EQ(controller.getType(), 3);
    EXPECT_TRUE(controller.isActive());
    EXPECT_TRUE(controller.deactivate());
    EXPECT_TRUE(controller.isActive());
    EXPECT_EQ(controller.getModelView(), nullptr);
    controller.update(0.5f); // no transport: nothing

    Ogre::SceneNode* boat = owner.scene->getRootSceneNode()->createChildSceneNode();
    UpdateWatch watch;
    boat->setListener(&watch);
    MockTransport transport;
    Ogre::ITransportObject::Placement placement;
    EXPECT_CALL(transport, update(0.25f));
    EXPECT_CALL(transport, getPlacement()).WillOnce(Return(placement));
    controller.setTransport(&transport);
    controller.update(0.25f); // a placement without a node
    EXPECT_EQ(watch.updates, 0);

    placement.node = boat;
    EXPECT_CALL(transport, update(0.5f));
    EXPECT_CALL(transport, getPlacement()).WillOnce(Return(placement));
    controller.update(0.5f);
    EXPECT_EQ(watch.updates, 1);
    boat->setListener(nullptr);
}
