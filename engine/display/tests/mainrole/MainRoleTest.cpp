#include "../modelview/ModelViewTestSupport.h"
#include "TriangleWorld.h"

#include "engine/display/mainrole/MainRoleWrapper.h"
#include "engine/display/mainrole/ModelViewMainRoleController.h"
#include "engine/display/motion/ModelViewMovementController.h"
#include "engine/display/motion/SphereMoverController.h"
#include "engine/sound/SoundManager.h"

#include <OgreException.h>
#include <OgreSceneManagerEnumerator.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <string>

using Ogre::IMainRoleWrapper;
using Ogre::MainRoleWrapper;
using Ogre::ModelViewMainRoleController;
using Ogre::Vector3;

namespace
{
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new ModelViewTest::Environment);

struct AreaListener : IMainRoleWrapper::Listener
{
    void onAreaChanged(const Ogre::TOgreName& area) override { areas.push_back(area.toString()); }
    std::vector<std::string> areas;
};

struct NamedWorld : CollisionTest::TriangleWorld
{
    std::string name;
    bool rayHit(const Ogre::Ray& ray, float maxDistance, Ogre::CollisionRayHit& hit, std::uint32_t mask) override
    {
        if (!TriangleWorld::rayHit(ray, maxDistance, hit, mask))
            return false;
        hit.object = &named;
        return true;
    }
    struct Named : Ogre::ICollisionObject
    {
        void setPosition(float, float, float) override {}
        std::string getName() const override { return owner->name; }
        NamedWorld* owner;
    } named;
    NamedWorld() { named.owner = this; }
};

struct FakeSound : Ogre::SoundManager
{
    void updateListener(Ogre::SceneManager* scene, const Vector3& position, const Ogre::Quaternion&) override
    {
        calls += "listener ";
        this->scene = scene;
        this->position = position;
    }
    void updateSourcesInRange(const FoundSources& found, const Vector3& position, const Ogre::Quaternion&) override
    {
        calls += "sources ";
        foundCount = found.size();
        this->position = position;
    }
    std::string calls;
    Ogre::SceneManager* scene = nullptr;
    Vector3 position = Vector3::ZERO;
    std::size_t foundCount = 99;
};

struct MainRoleFixture : ::testing::Test
{
    MainRoleFixture()
    {
        view = views.createModelView(Ogre::TOgreName("hero"));
        hero.reset(new ModelViewTest::PlainWrapper(view));
        role.reset(new MainRoleWrapper);
        role->getController()->setCollisionWorld(&world);
    }
    ~MainRoleFixture() override
    {
        role.reset();
        if (auto* movement = view->getController(Ogre::MVC_MOVEMENT))
        {
            view->unregisterController(movement);
            delete movement;
        }
        hero.reset();
    }
    ModelViewMainRoleController* controller() const { return role->getController(); }

    ModelViewTest::SceneOwner views;
    Ogre::ModelView* view = nullptr;
    std::unique_ptr<ModelViewTest::PlainWrapper> hero;
    std::unique_ptr<MainRoleWrapper> role;
    NamedWorld world;
};

TEST_F(MainRoleFixture, TheMainRoleTakesSphereMovementAndGivesItBack)
{
    EXPECT_FALSE(role->setMainRole(nullptr));
    EXPECT_EQ(ModelViewTest::loggedCount("MainRoleWrapper::setMainRole"), 1);
    EXPECT_EQ(role->getMainRole(), nullptr);

    ASSERT_TRUE(role->setMainRole(hero.get()));
    EXPECT_EQ(role->getMainRole(), hero.get());
    EXPECT_EQ(view->getController(Ogre::MVC_MAIN_ROLE), controller());
    EXPECT_TRUE(controller()->isActive());
    EXPECT_EQ(views.getMainRoleView(), view);
    auto* movement = dynamic_cast<Ogre::ModelViewMovementController*>(view->getController(Ogre::MVC_MOVEMENT));
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(movement->getMoverType(), Ogre::ModelViewMovementController::MOVER_SPHERE);
    controller()->deactivate();
    EXPECT_EQ(movement->getMoverType(), Ogre::ModelViewMovementController::MOVER_POINT);
}

TEST_F(MainRoleFixture, ListenerRemovalsWaitForTheNextWalk)
{
    AreaListener a, b;
    role->addListener(&a);
    role->addListener(&b);
    role->removeListener(&a);
    role->addListener(&a); // taken back before any walk
    role->removeAllListeners();
    EXPECT_EQ(controller()->getListeners().size(), 2u); // still told until the next walk
    {
        auto walk = controller()->getListenerIterator();
        EXPECT_FALSE(walk->hasMoreElements());
    }
    role->addListener(&a);
    role->removeListener(&b);
    auto walk = controller()->getListenerIterator();
    ASSERT_TRUE(walk->hasMoreElements());
    EXPECT_EQ(walk->getNext(), &a);
    EXPECT_FALSE(walk->hasMoreElements());
    try
    {
        controller()->getListenerIterator();
        ADD_FAILURE() << "a second iterator while one is held";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_NE(e.getFullDescription().find("不能多次调用ModelViewMainRoleController::getListenerIterator"),
                  std::string::npos);
    }
    walk.reset();
    EXPECT_NO_THROW(controller()->getListenerIterator());
}

TEST_F(MainRoleFixture, TheAreaUnderTheRoleIsToldOnceAndClearedOnLeaving)
{
    AreaListener listener;
    role->addListener(&listener);
    world.addFloor(0.0f);
    world.name = "market";
    ASSERT_TRUE(role->setMainRole(hero.get()));
    for (int step = 0; step < 3; ++step)
        view->setPosition(Vector3(static_cast<float>(step), 0.0f, 0.0f));
    controller()->onPositionChanged();
    EXPECT_EQ(listener.areas, (std::vector<std::string>{"market"}));
    world.clear(); // off the floor: the area stays
    controller()->onPositionChanged();
    EXPECT_EQ(listener.areas.size(), 1u);
    controller()->deactivate();
    EXPECT_EQ(listener.areas, (std::vector<std::string>{"market", ""}));
}

TEST_F(MainRoleFixture, TheBoxFindsVisibleCharactersNearestFirst)
{
    std::list<Ogre::IModelViewWrapper*> out;
    EXPECT_FALSE(role->findModelViewsInBox(10, 0, 4, 4, out));
    ASSERT_TRUE(role->setMainRole(hero.get()));
    struct Other
    {
        const char* name;
        Vector3 at;
        bool visible;
    };
    // Names in the reverse of the distance order: the sort, not the walk, orders them.
    const Other others[] = {{"a_far", Vector3(8, 0, 0), true},    {"b_near", Vector3(3, 0, 0), true},
                            {"c_side", Vector3(5, 0, 1), true},   {"d_behind", Vector3(-1, 0, 0), true},
                            {"e_face", Vector3(5, 0, 2), true},   {"f_hidden", Vector3(4, 0, 0), false},
                            {"g_high", Vector3(5, 2.5f, 0), true},     {"h_south", Vector3(1, 0, 5), true}};
    std::map<Ogre::TOgreName, Ogre::IModelViewWrapper*> characters;
    std::vector<std::unique_ptr<ModelViewTest::PlainWrapper>> wrappers;
    for (const Other& other : others)
    {
        Ogre::ModelView* v = views.createModelView(Ogre::TOgreName(other.name));
        v->setPosition(other.at);
        v->setVisible(other.visible);
        wrappers.emplace_back(new ModelViewTest::PlainWrapper(v));
        characters[Ogre::TOgreName(other.name)] = wrappers.back().get();
    }
    characters[Ogre::TOgreName("hero")] = hero.get();
    ASSERT_TRUE(role->findModelViewsInBox(10, 0, 4, 4, out, characters));
    std::vector<std::string> found;
    for (Ogre::IModelViewWrapper* w : out)
        found.push_back(static_cast<ModelViewTest::PlainWrapper*>(w)->getView()->getName().toString());
    EXPECT_EQ(found, (std::vector<std::string>{"b_near", "c_side", "a_far"}));

    // Turned a quarter to face +Z, the box turns with the role.
    view->setOrientation(Ogre::Quaternion(Ogre::Degree(-90), Vector3::UNIT_Y));
    characters.erase(Ogre::TOgreName("d_behind")); // on the turned box's back face
    out.clear();
    ASSERT_TRUE(role->findModelViewsInBox(10, 0, 4, 4, out, characters));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(static_cast<ModelViewTest::PlainWrapper*>(out.front())->getView()->getName().toString(), "h_south");
}

TEST_F(MainRoleFixture, TheSpotlightWidensAsTheCameraLevels)
{
    EXPECT_NEAR(ModelViewMainRoleController::spotAngleFor(Vector3(0, -1, 0)).valueDegrees(), 15.0f, 1e-4f);
    EXPECT_NEAR(ModelViewMainRoleController::spotAngleFor(Vector3(0, 0, -3)).valueDegrees(), 45.0f, 1e-4f);
    EXPECT_NEAR(ModelViewMainRoleController::spotAngleFor(Vector3(0, 1, 0)).valueDegrees(), 15.0f, 1e-4f);
}

// A scene manager that calls itself a terrain scene.
struct TerrainTyped : Ogre::DefaultSceneManager
{
    explicit TerrainTyped(const Ogre::String& name) : DefaultSceneManager(name) {}
    const Ogre::String& getTypeName() const override
    {
        static const Ogre::String type("TerrainSceneManager");
        return type;
    }
};

struct TerrainTypedFactory : Ogre::SceneManagerFactory
{
    void initMetaData() const override { mMetaData.typeName = "TerrainTypedForTests"; }
    Ogre::SceneManager* createInstance(const Ogre::String& name) override { return new TerrainTyped(name); }
    void destroyInstance(Ogre::SceneManager* instance) override { delete instance; }
};

TEST_F(MainRoleFixture, TheSoundListenerStandsAtTheRolesHead)
{
    ASSERT_TRUE(role->setMainRole(hero.get()));
    view->setPosition(Vector3(3, 1, 2));
    controller()->updateFrame(); // no sound manager: nothing to move
    FakeSound sound;
    controller()->updateFrame();
    EXPECT_EQ(sound.calls, "listener ");
    EXPECT_EQ(sound.scene, views.scene);
    EXPECT_EQ(sound.position, Vector3(3, 2.8f, 2));

    // On a terrain scene the sources in range are passed, none found here.
    TerrainTypedFactory factory;
    Ogre::Root::getSingleton().addSceneManagerFactory(&factory);
    {
        Ogre::ModelViewManager terrainViews;
        Ogre::SceneManager* terrain = Ogre::Root::getSingleton().createSceneManager("TerrainTypedForTests");
        terrainViews.setSceneManager(terrain);
        terrainViews.initialise();
        Ogre::ModelView* walker = terrainViews.createModelView(Ogre::TOgreName("walker"));
        ModelViewTest::PlainWrapper wrapper(walker);
        ASSERT_TRUE(role->setMainRole(&wrapper));
        walker->setPosition(Vector3(1, 0, 1));
        sound.calls.clear();
        controller()->updateFrame();
        EXPECT_EQ(sound.calls, "sources ");
        EXPECT_EQ(sound.foundCount, 0u);
        EXPECT_EQ(sound.position, Vector3(1, 1.8f, 1));
        role->setMainRole(hero.get());
        if (auto* movement = walker->getController(Ogre::MVC_MOVEMENT))
        {
            walker->unregisterController(movement);
            delete movement;
        }
        terrainViews.shutdown();
        Ogre::Root::getSingleton().destroySceneManager(terrain);
    }
    Ogre::Root::getSingleton().removeSceneManagerFactory(&factory);
}
} // namespace
