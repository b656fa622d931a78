#include "../attach/AttachTestSupport.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/collision/ICollisionSystem.h"
#include "engine/display/appearance/ModelViewAppearanceController.h"
#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/display/settings/DisplaySetting.h"
#include "engine/sceneobjects/IEObject.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

using namespace ModelViewTest;
using AttachTest::ModelObject;
using Ogre::ModelViewAppearanceController;
using Ogre::Vector3;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace
{
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

struct Loader : Ogre::IEObjectLoader
{
    Ogre::IEObject* createEntityObject(const std::string&) override { return object; }
    void queueLoad(Ogre::IEObject*, int) override {}
    void loadNow(Ogre::IEObject*) override {}
    void release(Ogre::IEObject*, int) override {}
    Ogre::IEObject* object = nullptr;
};

class MockDecal : public Ogre::IDecal
{
public:
    MOCK_METHOD(void, setVisible, (bool), (override));
    MOCK_METHOD(void, setSize, (float, float), (override));
    MOCK_METHOD(void, setProjectionHeight, (float), (override));
    MOCK_METHOD(void, setMaterialName, (const std::string&), (override));
    MOCK_METHOD(void, setParameter, (float), (override));
    MOCK_METHOD(void, setTarget, (std::uint32_t), (override));
    MOCK_METHOD(Ogre::MovableObject*, getMovableObject, (), (override));
};

class MockDecals : public Ogre::IDecalSystem
{
public:
    MOCK_METHOD(void, setSceneManager, (Ogre::SceneManager*), (override));
    MOCK_METHOD(Ogre::SceneManager*, getSceneManager, (), (override));
    MOCK_METHOD(void, setCollisionWorld, (Ogre::ICollisionWorld*), (override));
    MOCK_METHOD(Ogre::IDecal*, createDecal, (int, const std::string&), (override));
    MOCK_METHOD(void, destroyDecal, (Ogre::IDecal*), (override));
};

struct DecalCollisionSystem : Ogre::ICollisionSystem
{
    Ogre::ICollisionWorld* createWorld(const std::string&) override { return nullptr; }
    void destroyWorld(Ogre::ICollisionWorld*) override {}
    void setSceneManager(Ogre::SceneManager*) override {}
    Ogre::IDecalSystem* getDecalSystem() override { return &decals; }
    Ogre::CollisionMeshPtr createMesh(const std::uint16_t*, std::size_t, const float*, std::size_t) override
    {
        return nullptr;
    }
    NiceMock<MockDecals> decals;
};

struct FadeListener : Ogre::IModelView::Listener
{
    void onFadeFinished() override { ++finished; }
    int finished = 0;
};

struct AppearanceFixture : ::testing::Test
{
    void SetUp() override
    {
        view = owner.createModelView(Ogre::TOgreName("looks"));
        instance = std::make_unique<Ogre::ModelViewInstanceController>(view);
        ASSERT_TRUE(view->registerController(instance.get()));
        appearance = std::make_unique<ModelViewAppearanceController>(view);
        ASSERT_TRUE(view->registerController(appearance.get()));
        view->addListener(&fades, "test");
        object.entity = owner.scene->createEntity(Ogre::SceneManager::PT_SPHERE);
        loader.object = &object;
    }
    void TearDown() override
    {
        view->removeListener(&fades);
        view->unregisterController(appearance.get());
        view->unregisterController(instance.get());
    }
    void loadModel()
    {
        ASSERT_TRUE(instance->load("model", true));
        object.listener->onProcessResponse(&object);
        ASSERT_TRUE(instance->isLoaded());
    }
    float transparency() const { return Ogre::EntityHelper::getEntityHelper(object.entity)->getTransparency(); }

    SceneOwner owner;
    Ogre::IModelView* view = nullptr;
    std::unique_ptr<Ogre::ModelViewInstanceController> instance;
    std::unique_ptr<ModelViewAppearanceController> appearance;
    ModelObject object;
    Loader loader;
    FadeListener fades;
};
} // namespace

TEST_F(AppearanceFixture, AlphaIsTheProductOfTheFactors)
{
    appearance->setAlphaFactor(2, 0.5f);
    loadModel();
    EXPECT_FLOAT_EQ(transparency(), 0.5f);
    EXPECT_TRUE(object.entity->getVisible());
    appearance->setAlphaFactor(4, 0.0f);
    EXPECT_FALSE(object.entity->getVisible());
    appearance->setVisibilityHolder(std::make_shared<int>(1));
    appearance->setAlphaFactor(4, 0.0f);
    EXPECT_TRUE(object.entity->getVisible());
    EXPECT_FLOAT_EQ(appearance->getAlphaFactor(7), 0.0f);
}

TEST_F(AppearanceFixture, TimedFadeEndsOnceAtItsTarget)
{
    loadModel();
    appearance->fade(1.0f, 0.0f, -2.0f);
    EXPECT_TRUE(appearance->isFading());
    appearance->update(0.25f);
    EXPECT_FLOAT_EQ(transparency(), 0.5f);
    appearance->update(0.25f);
    EXPECT_FLOAT_EQ(appearance->getAlphaFactor(1), 0.0f);
    EXPECT_FALSE(appearance->isFading());
    EXPECT_EQ(fades.finished, 1);
    appearance->update(0.25f);
    EXPECT_EQ(fades.finished, 1);

    appearance->fadeByTime(0.0f, 1.0f, 2.0f);
    appearance->update(0.5f);
    EXPECT_FLOAT_EQ(appearance->getAlphaFactor(1), 0.25f);
    view->setVisible(false);
    EXPECT_FALSE(appearance->isFading());
    EXPECT_FLOAT_EQ(appearance->getAlphaFactor(1), 1.0f);
    EXPECT_EQ(fades.finished, 2);
}

TEST_F(AppearanceFixture, FadeBeforeTheLoadRunsFromTheLoad)
{
    appearance->fade(1.0f, 0.0f, -2.0f);
    EXPECT_FALSE(appearance->isFading());
    appearance->update(0.25f);
    EXPECT_FLOAT_EQ(appearance->getAlphaFactor(1), 1.0f);
    loadModel();
    EXPECT_TRUE(appearance->isFading());
    appearance->update(0.25f);
    EXPECT_FLOAT_EQ(appearance->getAlphaFactor(1), 0.5f);
}

TEST_F(AppearanceFixture, HighlightAndTintAreColourLayers)
{
    appearance->setHighlighted(true);
    appearance->setTint(Ogre::ColourValue(1, 0, 0, 1));
    loadModel();
    const auto& layers =
        Ogre::EntityHelper::getEntityHelper(object.entity)->getColorBlendings(Ogre::EntityHelper::EMISSIVE);
    EXPECT_EQ(layers.count(ModelViewAppearanceController::HIGHLIGHT_KEY), 1u);
    EXPECT_EQ(layers.count(ModelViewAppearanceController::TINT_KEY), 1u);
    appearance->setHighlighted(false);
    appearance->setTint(Ogre::ColourValue(0, 0, 0, 0));
    EXPECT_TRUE(layers.empty());
}

TEST_F(AppearanceFixture, ShadowIsADecalOnlyWithoutRealShadows)
{
    DecalCollisionSystem collision;
    NiceMock<MockDecal> decal;
    EXPECT_CALL(collision.decals, createDecal(_, _)).WillRepeatedly(Return(&decal));
    EXPECT_CALL(decal, setMaterialName("Shade_one"));
    EXPECT_CALL(decal, setProjectionHeight(2.0f)).Times(::testing::AtLeast(1));
    loadModel();
    appearance->applyShadowSettings(true);
    EXPECT_EQ(appearance->getShadowDecal(), &decal);
    EXPECT_TRUE(appearance->isDecalShadow());
    appearance->setShadow(true, true, false); // unchanged: nothing happens

    Ogre::DisplaySetting settings;
    settings.setEnabledRealShadow(true);
    EXPECT_CALL(collision.decals, destroyDecal(&decal));
    appearance->applyShadowSettings(true);
    EXPECT_EQ(appearance->getShadowDecal(), nullptr);
    EXPECT_TRUE(appearance->isRealtimeShadow());
    EXPECT_TRUE(object.entity->getCastShadows());
}

TEST_F(AppearanceFixture, NoDecalSystemNoDecal)
{
    loadModel();
    appearance->setShadow(true, true, false);
    EXPECT_EQ(appearance->getShadowDecal(), nullptr);
    EXPECT_FALSE(appearance->isDecalShadow());
}

TEST_F(AppearanceFixture, HeightOffsetMovesTheDisplayNode)
{
    appearance->setHeightOffset(1.5f);
    EXPECT_FLOAT_EQ(view->getDisplayNode()->getPosition().y, 1.5f);
    appearance->setHeightOffset(0.0f);
    EXPECT_FLOAT_EQ(view->getDisplayNode()->getPosition().y, 0.0f);
}
