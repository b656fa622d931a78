#include "ModelViewTestSupport.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/display/modelview/ModelViewInstanceController.h"

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

using namespace ModelViewTest;
using Ogre::ModelViewInstanceController;
using Ogre::Vector3;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace
{
// Records the order of the controller's and the view's notifications.
struct OrderListener : ModelViewInstanceController::Listener, Ogre::IModelView::Listener
{
    bool onLoaded(Ogre::IModelViewInstanceController*) override
    {
        order += "loaded ";
        return false;
    }
    void onModelLoaded() override { order += "modelLoaded "; }
    void onReloaded(Ogre::IModelViewInstanceController*) override { order += "reloaded "; }
    void onEquipLoaded(Ogre::IModelViewInstanceController*, const Ogre::EquipInfo&) override { order += "equip "; }
    std::string order;
};

struct InstanceFixture : ::testing::Test
{
    void SetUp() override
    {
        view = owner.createModelView(Ogre::TOgreName("inst"));
        controller = std::make_unique<ModelViewInstanceController>(view);
        ASSERT_TRUE(view->registerController(controller.get()));
        object.entity = owner.scene->createEntity(Ogre::SceneManager::PT_SPHERE);
        if (!Ogre::MaterialManager::getSingleton().resourceExists("SubSelector"))
            Ogre::MaterialManager::getSingleton().create("SubSelector", "General");
        ON_CALL(loader, createEntityObject("hero")).WillByDefault(Return(&object));
    }
    void TearDown() override
    {
        // The tests' listeners are gone by now.
        controller->removeAllListeners();
        view->unregisterController(controller.get());
        controller.reset();
    }
    SceneOwner owner;
    NiceMock<MockLoader> loader;
    Ogre::ModelView* view = nullptr;
    std::unique_ptr<ModelViewInstanceController> controller;
    FakeObject object;
};
} // namespace

TEST_F(InstanceFixture, AnUnknownResourceIsRefused)
{
    EXPECT_FALSE(controller->load("nope", true));
    EXPECT_EQ(loggedCount("载入资源nope失败"), 1);
    EXPECT_EQ(controller->getInstance(), nullptr);
    EXPECT_EQ(controller->getResourceName(), "nope");
    EXPECT_FALSE(controller->isLoading());
    EXPECT_EQ(controller->getPlaceholderNode(), nullptr);
}

TEST_F(InstanceFixture, ALoadShowsTheCubeUntilTheModelArrives)
{
    OrderListener listener;
    controller->addListener(&listener, "order");
    view->addListener(&listener, "order");
    EXPECT_CALL(loader, queueLoad(&object, 60)).Times(1);
    ASSERT_TRUE(controller->load("hero", true));
    EXPECT_TRUE(controller->isLoading());
    EXPECT_FALSE(controller->isLoaded());

    Ogre::SceneNode* cube = controller->getPlaceholderNode();
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->getParent(), view->getSceneNode());
    EXPECT_EQ(cube->getPosition(), Vector3(0, 1, 0));
    EXPECT_TRUE(cube->getScale().positionEquals(Vector3(0.01f, 0.02f, 0.01f), 1e-6f));
    auto* cubeEntity = static_cast<Ogre::Entity*>(cube->getAttachedObject(0));
    EXPECT_EQ(cubeEntity->getSubEntity(0)->getMaterialName(), "SubSelector");

    object.complete();
    EXPECT_EQ(listener.order, "loaded modelLoaded ");
    EXPECT_TRUE(controller->isLoaded());
    EXPECT_FALSE(controller->isLoading());
    EXPECT_EQ(controller->getPlaceholderNode(), nullptr);
    EXPECT_EQ(object.entity->getParentSceneNode(), view->getSceneNode());
    EXPECT_EQ(object.entity->getVisibilityFlags(), 0x800014u);
    EXPECT_EQ(controller->getEntity(), object.entity);
}

TEST_F(InstanceFixture, ACompletionWithoutAnEntityLeavesTheControllerUnloaded)
{
    Ogre::Entity* entity = object.entity;
    object.entity = nullptr;
    ASSERT_TRUE(controller->load("hero", false));
    EXPECT_NO_THROW(object.complete());
    EXPECT_EQ(loggedCount("载入模型失败:hero"), 1);
    EXPECT_FALSE(controller->isLoaded());
    EXPECT_FALSE(controller->isLoading());
    object.entity = entity;
}

TEST_F(InstanceFixture, EquipmentNamesAreUnique)
{
    FakeObject hat;
    ON_CALL(loader, createEntityObject("hat.mesh")).WillByDefault(Return(&hat));
    OrderListener listener;
    controller->addListener(&listener, "order");
    ASSERT_TRUE(controller->load("hero", true));
    Ogre::EquipInfo info;
    info.name = "x";
    info.resourceName = "hat.mesh";
    Ogre::EquipInfo* stored = controller->loadEquip(info);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->object, &hat);
    EXPECT_EQ(hat.getParent(), &object);
    EXPECT_EQ(controller->loadEquip(info), nullptr);
    EXPECT_EQ(loggedCount("ModelViewInstanceController::loadEquip: 装备名字已存在x!"), 1);
    EXPECT_EQ(controller->findEquip("x"), stored);
    EXPECT_EQ(listener.order, "equip ");

    EXPECT_CALL(loader, release(_, _)).Times(::testing::AnyNumber());
    EXPECT_CALL(loader, release(&hat, 60));
    EXPECT_TRUE(controller->unloadEquip("x"));
    EXPECT_EQ(hat.getParent(), nullptr);
    EXPECT_FALSE(controller->unloadEquip("x"));
}

TEST_F(InstanceFixture, AHeldIteratorStopsTheNextNotification)
{
    OrderListener listener;
    controller->addListener(&listener, "order");
    ASSERT_TRUE(controller->load("hero", true));
    auto held = controller->getListenerIterator();
    ASSERT_TRUE(held->hasMoreElements());
    try
    {
        object.complete();
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "不能多次调用ModelViewInstanceController::getListenerIterator");
    }
    // The model was in place before the walk refused; the next answer is a reload.
    held.reset();
    object.complete();
    EXPECT_EQ(listener.order, "reloaded ");
}

TEST_F(InstanceFixture, ReleasesUseTheMainRolePriority)
{
    NiceMock<MockController> mainRole;
    ON_CALL(mainRole, getType()).WillByDefault(Return(Ogre::MVC_MAIN_ROLE));
    ON_CALL(mainRole, activate()).WillByDefault(Return(true));
    for (bool isMainRole : {false, true})
    {
        if (isMainRole)
        {
            ASSERT_TRUE(view->registerController(&mainRole));
        }
        ASSERT_TRUE(controller->load("hero", true));
        EXPECT_CALL(loader, release(&object, isMainRole ? 11 : 60)).Times(1);
        EXPECT_TRUE(controller->unload());
        EXPECT_FALSE(controller->unload());
        ::testing::Mock::VerifyAndClearExpectations(&loader);
    }
    view->unregisterController(Ogre::MVC_MAIN_ROLE);
}

TEST_F(InstanceFixture, OnlyAClearlyRescaledParentNeedsNormalisedNormals)
{
    struct Case
    {
        Vector3 scale;
        bool normalise;
    } cases[] = {{Vector3(1.05f, 1, 1), false}, {Vector3(1.06f, 1, 1), true}, {Vector3(1, 0.94f, 1), true},
                 {Vector3(1, 0.95f, 1), false}};
    for (const Case& c : cases)
    {
        Ogre::Entity* entity = owner.scene->createEntity(Ogre::SceneManager::PT_CUBE);
        Ogre::SceneNode* node = owner.scene->getRootSceneNode()->createChildSceneNode();
        node->setScale(c.scale);
        node->attachObject(entity);
        node->_update(true, false);
        EXPECT_TRUE(controller->notifyRenderScale(entity, false));
        EXPECT_EQ(Ogre::EntityHelper::getEntityHelper(entity)->getNormaliseNormals(), c.normalise) << c.scale;
    }
}

namespace
{
struct ChangeListener : ModelViewInstanceController::Listener
{
    void onModelChanged(Ogre::IModelViewInstanceController*, const std::string& name) override { changed += name; }
    std::string changed;
};
} // namespace

TEST_F(InstanceFixture, AModelChangeKeepsTheEquipmentOnTheNewModel)
{
    EXPECT_FALSE(controller->changeModel("hero", true)); // no model yet

    ChangeListener listener;
    controller->addListener(&listener, "change");
    ASSERT_TRUE(controller->load("hero", true));
    object.complete();
    FakeObject hat;
    ON_CALL(loader, createEntityObject("hat.mesh")).WillByDefault(Return(&hat));
    Ogre::EquipInfo info;
    info.name = "head";
    info.resourceName = "hat.mesh";
    ASSERT_NE(controller->loadEquip(info), nullptr);

    EXPECT_FALSE(controller->changeModel("ghost", true));
    EXPECT_EQ(loggedCount("ModelViewInstanceController::changeModel: 装备资源不存在ghost!"), 1);
    EXPECT_EQ(controller->getInstance(), &object);

    FakeObject other;
    other.entity = owner.scene->createEntity(Ogre::SceneManager::PT_CUBE);
    ON_CALL(loader, createEntityObject("wolf")).WillByDefault(Return(&other));
    EXPECT_CALL(loader, release(_, _)).Times(::testing::AnyNumber());
    EXPECT_CALL(loader, release(&object, 60));
    EXPECT_CALL(loader, queueLoad(&other, 60));
    ASSERT_TRUE(controller->changeModel("wolf", true));
    EXPECT_EQ(controller->getInstance(), &other);
    EXPECT_EQ(controller->getResourceName(), "wolf");
    EXPECT_EQ(hat.getParent(), &other);
    EXPECT_EQ(object.listener, nullptr);
    EXPECT_FALSE(controller->isLoaded());
    EXPECT_TRUE(controller->isLoading());
    EXPECT_EQ(listener.changed, "wolf");

    other.complete();
    EXPECT_TRUE(controller->isLoaded());
    EXPECT_EQ(controller->getEntity(), other.entity);
    EXPECT_TRUE(controller->unload()); // before the test's objects go
}
