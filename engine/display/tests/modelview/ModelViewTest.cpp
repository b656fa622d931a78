#include "ModelViewTestSupport.h"

#include <OgreSceneNode.h>

using namespace ModelViewTest;
using Ogre::ModelView;
using Ogre::Quaternion;
using Ogre::Vector3;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace
{
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

struct ModelViewFixture : ::testing::Test
{
    std::unique_ptr<ModelView> make(const char* name)
    {
        auto view = std::make_unique<ModelView>(Ogre::TOgreName(name));
        EXPECT_TRUE(view->initialise(&owner));
        return view;
    }
    void TearDown() override
    {
        for (ModelView* view : {a.get(), b.get()})
            if (view)
                view->shutdown();
    }
    SceneOwner owner;
    std::unique_ptr<ModelView> a, b;
};

// Counts the calls, and optionally runs an action inside the destroy notification.
struct RecordingListener : Ogre::IModelView::Listener
{
    void onModelViewDestroy(Ogre::IModelView*) override
    {
        ++destroys;
        if (onDestroy)
            onDestroy();
    }
    void onPositionChanged() override { ++positions; }
    void onOrientationChanged() override { ++turns; }
    int destroys = 0, positions = 0, turns = 0;
    std::function<void()> onDestroy;
};

std::unique_ptr<NiceMock<MockController>> controller(int type, bool activates = true)
{
    auto c = std::make_unique<NiceMock<MockController>>();
    ON_CALL(*c, getType()).WillByDefault(Return(type));
    ON_CALL(*c, activate()).WillByDefault(Return(activates));
    ON_CALL(*c, isActive()).WillByDefault(Return(activates));
    return c;
}
} // namespace

TEST_F(ModelViewFixture, ListenersMayRemoveThemselvesOrOthersDuringANotification)
{
    a = make("A");
    RecordingListener first, second, third;
    a->addListener(&first, "first");
    a->addListener(&second, "second");
    a->addListener(&third, "third");
    first.onDestroy = [&] { a->removeListener(&first); };
    // Removing one that comes later: it is skipped, and nothing touches its entry.
    auto* doomed = new RecordingListener;
    a->addListener(doomed, "doomed");
    second.onDestroy = [&] { delete doomed; doomed = nullptr; };

    a->notifyDestroy();
    EXPECT_EQ(first.destroys, 1);
    EXPECT_EQ(second.destroys, 1);
    EXPECT_EQ(third.destroys, 1);
    EXPECT_EQ(doomed, nullptr);

    a->notifyDestroy();
    EXPECT_EQ(first.destroys, 1);
    EXPECT_EQ(third.destroys, 2);
    int live = 0;
    for (auto it = a->getListenerIterator(); it.hasMoreElements(); it.getNext())
        ++live;
    EXPECT_EQ(live, 2);
}

TEST_F(ModelViewFixture, ADestroyedListenerLeavesNoEntryInAnyView)
{
    a = make("A");
    b = make("B");
    {
        RecordingListener shared;
        a->addListener(&shared, "shared");
        b->addListener(&shared, "shared");
        EXPECT_EQ(shared.getRegisteredViews().size(), 2u);
    }
    EXPECT_FALSE(a->getListenerIterator().hasMoreElements());
    EXPECT_FALSE(b->getListenerIterator().hasMoreElements());

    RecordingListener outlives;
    {
        ModelView shortLived{Ogre::TOgreName("C")};
        shortLived.addListener(&outlives, "outlives");
    }
    EXPECT_TRUE(outlives.getRegisteredViews().empty());
}

TEST_F(ModelViewFixture, ASecondAddOfTheSameListenerIsRefusedOnce)
{
    a = make("A");
    RecordingListener listener;
    a->addListener(&listener, "x");
    a->addListener(&listener, "x");
    EXPECT_EQ(loggedCount("ModelView::addListener:名字为[x]的Listener已经存在，不能重复添加"), 1);
    a->notifyDestroy();
    EXPECT_EQ(listener.destroys, 1);
}

TEST_F(ModelViewFixture, SmallDriftsAreNotMovesButAnyTurnIs)
{
    a = make("A");
    RecordingListener listener;
    a->addListener(&listener, "l");
    struct Step
    {
        Vector3 move;
        int positions;
    } steps[] = {{Vector3(0.0005f, 0.0005f, 0.0005f), 0}, {Vector3(0.0015f, 0, 0), 1}, {Vector3(0, 0, 0.002f), 2}};
    for (const Step& step : steps)
    {
        a->translate(step.move, Ogre::Node::TS_PARENT);
        a->update(0.016f);
        EXPECT_EQ(listener.positions, step.positions);
    }
    EXPECT_EQ(listener.turns, 0);
    a->yaw(Ogre::Radian(1e-4f), Ogre::Node::TS_LOCAL);
    a->update(0.016f);
    EXPECT_EQ(listener.turns, 1);
    EXPECT_EQ(listener.positions, 2);
}

TEST_F(ModelViewFixture, ControllersRegisterOnlyWhenTheyActivate)
{
    a = make("A");
    NiceMock<MockListener> listener;
    a->addListener(&listener, "l");
    auto refusing = controller(Ogre::MVC_MOVEMENT, false);
    EXPECT_CALL(listener, onRegisterController(_)).Times(0);
    EXPECT_FALSE(a->registerController(refusing.get()));
    EXPECT_EQ(a->getController(Ogre::MVC_MOVEMENT), nullptr);
    ::testing::Mock::VerifyAndClearExpectations(&listener);

    auto first = controller(Ogre::MVC_MOVEMENT);
    auto second = controller(Ogre::MVC_MOVEMENT);
    ASSERT_TRUE(a->registerController(first.get()));
    EXPECT_CALL(*first, deactivate()).Times(1);
    EXPECT_CALL(listener, onUnregisterController(first.get())).Times(1);
    EXPECT_CALL(listener, onRegisterController(second.get())).Times(1);
    EXPECT_TRUE(a->replaceController(second.get(), false));
    EXPECT_EQ(a->getController(Ogre::MVC_MOVEMENT), second.get());
    EXPECT_CALL(listener, onUnregisterController(second.get())).Times(1);
    EXPECT_TRUE(a->unregisterController(Ogre::MVC_MOVEMENT));
    EXPECT_FALSE(a->unregisterController(Ogre::MVC_MOVEMENT));
    EXPECT_FALSE(a->replaceController(first.get(), false));
    EXPECT_EQ(a->getController(11), nullptr);
}

TEST_F(ModelViewFixture, AHiddenViewStillAdvancesTrackAndInterfaceAnimation)
{
    a = make("A");
    std::vector<std::unique_ptr<NiceMock<MockController>>> controllers;
    for (int type : {0, 1, 2, 10})
    {
        controllers.push_back(controller(type));
        ASSERT_TRUE(a->registerController(controllers.back().get()));
    }
    // The track controller advances even when not active.
    ON_CALL(*controllers[2], isActive()).WillByDefault(Return(false));
    EXPECT_CALL(*controllers[0], setVisible(false));
    a->setVisible(false);
    EXPECT_CALL(*controllers[0], update(_)).Times(0);
    EXPECT_CALL(*controllers[1], update(_)).Times(0);
    EXPECT_CALL(*controllers[2], update(0.5f)).Times(1);
    EXPECT_CALL(*controllers[3], update(0.5f)).Times(1);
    a->update(0.5f);
}

TEST_F(ModelViewFixture, ReparentingKeepsTheWorldTransform)
{
    a = make("A");
    b = make("B");
    a->setPosition(Vector3(10, 0, 0));
    a->yaw(Ogre::Degree(90), Ogre::Node::TS_LOCAL);
    a->setScale(Vector3(2, 2, 2));
    b->setPosition(Vector3(1, 2, 3));
    const Vector3 world = b->_getDerivedPosition();

    ASSERT_TRUE(a->addChild(b.get()));
    EXPECT_EQ(b->getParent(), a.get());
    EXPECT_EQ(a->numChildren(), 1);
    EXPECT_EQ(b->getSceneNode()->getParent(), a->getSceneNode());
    EXPECT_TRUE(b->_getDerivedPosition().positionEquals(world, 1e-4f));
    EXPECT_TRUE(b->_getDerivedScale().positionEquals(Vector3::UNIT_SCALE, 1e-4f));
    EXPECT_TRUE(b->_getDerivedOrientation().equals(Quaternion::IDENTITY, Ogre::Radian(1e-3f)));
    EXPECT_EQ(a->getChild(std::uint16_t(1)), nullptr);
    EXPECT_FALSE(a->removeChild(std::uint16_t(1)));

    ASSERT_TRUE(a->removeChild(std::uint16_t(0)));
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_TRUE(b->_getDerivedPosition().positionEquals(world, 1e-4f));
}

TEST_F(ModelViewFixture, AChildWithAParentIsRefusedByAnotherView)
{
    a = make("A");
    b = make("B");
    ModelView c{Ogre::TOgreName("C")};
    ASSERT_TRUE(c.initialise(&owner));
    ASSERT_TRUE(a->addChild(&c));
    EXPECT_FALSE(b->addChild(&c));
    EXPECT_EQ(loggedCount("ModelView::addChild(Parent[ModelView_B] Child[C])时发现模型实体[C]已经挂接在模型实体[A]上"), 1);
    EXPECT_EQ(c.getParent(), a.get());
    EXPECT_FALSE(b->hasChild(Ogre::TOgreName("C")));
    // setParent moves it between the maps.
    ASSERT_TRUE(c.setParent(b.get()));
    EXPECT_FALSE(a->hasChild(Ogre::TOgreName("C")));
    EXPECT_EQ(b->getChild(Ogre::TOgreName("C")), &c);
    c.shutdown();
    EXPECT_FALSE(b->hasChild(Ogre::TOgreName("C")));
}

TEST_F(ModelViewFixture, InitialiseMakesBothNodesAndTellsListeners)
{
    a = std::make_unique<ModelView>(Ogre::TOgreName("A"));
    NiceMock<MockListener> listener;
    a->addListener(&listener, "l");
    EXPECT_CALL(listener, onSceneNodeChanged(_, false)).Times(1);
    EXPECT_CALL(listener, onCreated()).Times(1);
    ASSERT_TRUE(a->initialise(&owner));
    EXPECT_EQ(a->getSceneNode()->getName(), "ModelView_A");
    EXPECT_EQ(a->getDisplayNode()->getParent(), a->getSceneNode());
    EXPECT_EQ(a->getDisplayNode()->getName(), "DisplayNode_ModelView_A");
    EXPECT_EQ(a->getSoundEntity(), nullptr);
    a->shutdown();
    EXPECT_FALSE(owner.scene->hasSceneNode("ModelView_A"));
    EXPECT_FALSE(a->isCreated());
}
