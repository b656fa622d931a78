#include "../modelview/ModelViewTestSupport.h"

#include "engine/display/appearance/ModelViewAppearanceController.h"
#include "engine/display/camera/CameraController2D.h"
#include "engine/display/camera/CameraWrapper.h"
#include "engine/display/camera/ModelViewMainCameraController.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

using namespace ModelViewTest;
using Ogre::Math;
using Ogre::Vector3;

namespace
{
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);
const float kPi = Math::PI;
} // namespace

TEST(CameraController, OrbitSettersKeepTheirRanges)
{
    Ogre::CameraController orbit;
    EXPECT_FLOAT_EQ(orbit.getDistance(), 10.0f);
    EXPECT_FLOAT_EQ(orbit.getYaw(), kPi);
    EXPECT_FLOAT_EQ(orbit.getPitch(), 0.78f);
    EXPECT_EQ(orbit.getMode(), 1);

    struct Case
    {
        const char* name;
        void (Ogre::CameraController::*set)(float);
        float (Ogre::CameraController::*get)() const;
        float value;
        float expected;
    };
    const Case cases[] = {
        {"yaw 4", &Ogre::CameraController::setYaw, &Ogre::CameraController::getYaw, 4.0f, 4.0f - 2 * kPi},
        {"yaw -4", &Ogre::CameraController::setYaw, &Ogre::CameraController::getYaw, -4.0f, -4.0f + 2 * kPi},
        {"yaw pi", &Ogre::CameraController::setYaw, &Ogre::CameraController::getYaw, kPi, kPi},
        {"pitch 0", &Ogre::CameraController::setPitch, &Ogre::CameraController::getPitch, 0.0f, 0.1f},
        {"pitch 3.2", &Ogre::CameraController::setPitch, &Ogre::CameraController::getPitch, 3.2f, kPi - 0.1f},
        {"distance 30", &Ogre::CameraController::setDistance, &Ogre::CameraController::getDistance, 30.0f, 20.0f},
        {"distance 0.1", &Ogre::CameraController::setDistance, &Ogre::CameraController::getDistance, 0.1f, 0.7f},
    };
    for (const Case& c : cases)
    {
        (orbit.*c.set)(c.value);
        EXPECT_NEAR((orbit.*c.get)(), c.expected, 1e-5f) << c.name;
    }

    orbit.setDistance(10.0f);
    orbit.setMaxDistance(5.0f);
    EXPECT_FLOAT_EQ(orbit.getDistance(), 5.0f);
    orbit.setMaxDistance(20.0f);
    orbit.setDistance(5.0f);
    orbit.zoom(100.0f);
    EXPECT_FLOAT_EQ(orbit.getDistance(), 20.0f);
    orbit.setDistance(5.0f);
    orbit.zoom(-100.0f);
    EXPECT_FLOAT_EQ(orbit.getDistance(), 0.7f);
    orbit.setYaw(0.0f);
    orbit.turnYaw(7.0f);
    EXPECT_NEAR(orbit.getYaw(), 7.0f - 2 * kPi, 1e-5f);
    orbit.setDistanceYawPitch(100.0f, 0.5f, 0.0f);
    EXPECT_EQ(orbit.getOrbit(), Vector3(20.0f, 0.5f, 0.1f));
}

struct CameraFixture : ::testing::Test
{
    void SetUp() override
    {
        camera = owner.scene->createCamera("cam");
        cameraNode = owner.scene->getRootSceneNode()->createChildSceneNode();
        cameraNode->attachObject(camera);
        target = owner.scene->getRootSceneNode()->createChildSceneNode();
    }
    Vector3 cameraPosition() const { return camera->getDerivedPosition(); }

    SceneOwner owner;
    Ogre::Camera* camera = nullptr;
    Ogre::SceneNode* cameraNode = nullptr;
    Ogre::SceneNode* target = nullptr;
};

TEST_F(CameraFixture, ActiveOnlyWithCameraTargetAndEnabled)
{
    Ogre::CameraController2D orbit;
    orbit.setCamera(camera);
    EXPECT_FALSE(orbit.isActive());
    orbit.setTarget(target);
    EXPECT_TRUE(orbit.isActive());
    orbit.disable();
    EXPECT_FALSE(orbit.isActive());
    orbit.enable();
    EXPECT_TRUE(orbit.isActive());
    orbit.setTarget(nullptr);
    EXPECT_FALSE(orbit.isActive());
}

TEST_F(CameraFixture, FollowCameraStaysBehindTheTurningNode)
{
    Ogre::CameraController2D orbit;
    orbit.setCamera(camera);
    orbit.setTarget(target);
    orbit.setDistanceYawPitch(10.0f, 0.0f, Math::HALF_PI);
    orbit.setLookAtHeight(0.0f);
    for (float degrees : {0.0f, 90.0f, 200.0f})
    {
        target->setOrientation(Ogre::Quaternion(Ogre::Degree(degrees), Vector3::UNIT_Y));
        orbit.update(0.1f);
        const Vector3 facing = target->getOrientation() * Vector3::UNIT_X;
        const Vector3 offset = cameraPosition() - orbit.getLookAt();
        EXPECT_NEAR(offset.length(), 10.0f, 1e-3f) << degrees;
        // The orbit's yaw 0 lies along the node's own forward axis.
        EXPECT_NEAR(offset.normalisedCopy().dotProduct(facing), 1.0f, 1e-4f) << degrees;
        EXPECT_NEAR((camera->getDerivedDirection() + offset.normalisedCopy()).length(), 0.0f, 1e-4f) << degrees;
    }
    // Pitch at its lower limit is nearly straight above; pitch 0 of the 2D step is exactly above.
    target->setPosition(Vector3(3, 0, 4));
    orbit.setMode(0);
    orbit.setPitch(0.0f);
    orbit.update(0.1f);
    EXPECT_NEAR(cameraPosition().y - orbit.getLookAt().y, 10.0f * std::cos(0.1f), 1e-3f);
    EXPECT_EQ(orbit.getLookAt(), Vector3(3, 2, 4));
}

TEST_F(CameraFixture, MainCameraFadesItsViewByDistance)
{
    Ogre::IModelView* view = owner.createModelView(Ogre::TOgreName("role"));
    Ogre::ModelViewAppearanceController appearance(view);
    ASSERT_TRUE(view->registerController(&appearance));
    Ogre::ModelViewMainCameraController main(camera);
    EXPECT_EQ(Ogre::ModelViewMainCameraController::getSingletonPtr(), &main);
    EXPECT_FALSE(main.activate()); // no view yet
    main.setModelView(view);
    ASSERT_TRUE(view->registerController(&main));
    EXPECT_TRUE(main.getOrbit()->isActive());
    EXPECT_FLOAT_EQ(main.getOrbit()->getPitch(), kPi / 4);

    view->setPosition(Vector3::ZERO);
    view->getFollowNode()->_update(true, false);
    struct Case
    {
        float distance;
        float alpha;
    };
    for (const Case& c : {Case{1.3f, 0.5f}, Case{0.5f, 0.0f}, Case{2.0f, 1.0f}})
    {
        main.fadeByCameraDistance(Vector3(c.distance, 0, 0) + view->getFollowNode()->_getDerivedPosition());
        EXPECT_NEAR(appearance.getAlphaFactor(Ogre::ModelViewAppearanceController::ALPHA_CAMERA), c.alpha, 1e-5f)
            << c.distance;
    }
    view->unregisterController(&main);
    EXPECT_FLOAT_EQ(appearance.getAlphaFactor(Ogre::ModelViewAppearanceController::ALPHA_CAMERA), 1.0f);
    EXPECT_FALSE(main.getOrbit()->isActive());
    view->unregisterController(&appearance);
}

TEST_F(CameraFixture, WrapperForwardsTheOrbitAndMovesItsController)
{
    Ogre::CameraWrapper wrapper(camera);
    wrapper.setYaw(4.0f);
    EXPECT_NEAR(wrapper.getYaw(), 4.0f - 2 * kPi, 1e-5f);
    wrapper.setPitch(3.2f);
    EXPECT_NEAR(wrapper.getPitch(), kPi - 0.1f, 1e-5f);
    wrapper.setMaxDistance(5.0f);
    EXPECT_FLOAT_EQ(wrapper.getDistance(), 5.0f);
    EXPECT_EQ(wrapper.getOrbit(), Vector3(5.0f, wrapper.getYaw(), wrapper.getPitch()));

    Ogre::IModelView* view = owner.createModelView(Ogre::TOgreName("followed"));
    EXPECT_TRUE(wrapper.setTargetView(view));
    EXPECT_EQ(view->getController(Ogre::MVC_MAIN_CAMERA), wrapper.getMainCameraController());
    EXPECT_TRUE(wrapper.setTargetView(view));
    EXPECT_EQ(wrapper.getTarget(), nullptr); // the view carries no wrapper
    EXPECT_TRUE(wrapper.setTarget(nullptr));
    EXPECT_EQ(view->getController(Ogre::MVC_MAIN_CAMERA), nullptr);
    // Without the picker and a window nothing is picked.
    EXPECT_EQ(wrapper.pickModelView(1, 1, nullptr, 0xFFFFFFFFu), nullptr);
    Ogre::Vector4 point(1, 1, 1, 1);
    EXPECT_FALSE(wrapper.pickWorldPoint(1, 1, &point, 100.0f));
    EXPECT_EQ(point, Ogre::Vector4(0, 0, 0, -1));

    cameraNode->setPosition(Vector3::ZERO);
    wrapper.lookAt(Vector3(0, 0, 5));
    cameraNode->_update(true, false);
    EXPECT_NEAR(wrapper.getCameraDirection().z, 1.0f, 1e-5f);
    EXPECT_NEAR(wrapper.getViewAngles().x, -kPi / 2, 1e-5f);
}

// The camera follows a character by its wrapper and leaves its view when the camera goes,
// so a view that lives on never steps a deleted controller.
TEST_F(CameraFixture, TheWrapperFollowsACharacterAndLeavesItsViewWhenItGoes)
{
    Ogre::IModelView* view = owner.createModelView(Ogre::TOgreName("role"));
    PlainWrapper character(view);
    {
        Ogre::CameraWrapper wrapper(camera);
        EXPECT_TRUE(wrapper.setTarget(&character));
        EXPECT_EQ(view->getController(Ogre::MVC_MAIN_CAMERA), wrapper.getMainCameraController());
        EXPECT_EQ(wrapper.getTarget(), &character);
        EXPECT_TRUE(wrapper.getMainCameraController()->getOrbit()->isActive());
    }
    EXPECT_EQ(view->getController(Ogre::MVC_MAIN_CAMERA), nullptr);
    EXPECT_EQ(Ogre::ModelViewMainCameraController::getSingletonPtr(), nullptr);
    view->update(0.1f);
}

// The display layer hands out its camera, gives it the scene's camera, and the renderer's
// frame moves the camera and fades the followed character; a switched-off character
// manager holds its character's camera still.
TEST_F(CameraFixture, TheRendererFrameStepsTheMainCameraUnlessItsManagerIsOff)
{
    Ogre::DisplayLayer layer;
    Ogre::Renderer renderer;
    Ogre::ModelViewManager* views = layer.getCharacters()->getModelViewManager();
    views->setSceneManager(owner.scene);
    ASSERT_TRUE(views->initialise());
    EXPECT_EQ(layer.getCameraWrapper(), nullptr);
    auto* wrapper = new Ogre::CameraWrapper(nullptr);
    layer.setCameraWrapper(wrapper);
    EXPECT_EQ(layer.getCameraWrapper(), wrapper);
    layer.setCamera(camera);
    EXPECT_EQ(wrapper->getMainCameraController()->getOrbit()->getCamera(), camera);

    Ogre::IModelView* view = views->createModelView(Ogre::TOgreName("role"));
    Ogre::ModelViewAppearanceController look(view);
    ASSERT_TRUE(view->registerController(&look));
    ASSERT_TRUE(wrapper->setTargetView(view));

    // Zoomed in to the nearest: too near, the character fades out.
    wrapper->setDistance(0.0f);
    renderer.update(0.1f);
    const Vector3 placed = cameraPosition();
    EXPECT_GT(placed.length(), 1.0f); // off the origin, above the character
    EXPECT_FLOAT_EQ(look.getAlphaFactor(Ogre::IModelViewAppearanceController::ALPHA_CAMERA), 0.0f);
    wrapper->setDistance(10.0f);

    const Ogre::CameraController2D* orbit = wrapper->getMainCameraController()->getOrbit();
    views->setEnabled(false);
    view->setPosition(Vector3(5, 0, 0));
    renderer.update(0.1f);
    EXPECT_EQ(cameraPosition(), placed);
    EXPECT_FLOAT_EQ(orbit->getLookAt().x, 0.0f);
    views->setEnabled(true);
    renderer.update(0.1f);
    EXPECT_FLOAT_EQ(orbit->getLookAt().x, 5.0f);
    EXPECT_NE(cameraPosition(), placed);
    EXPECT_FLOAT_EQ(look.getAlphaFactor(Ogre::IModelViewAppearanceController::ALPHA_CAMERA), 1.0f);

    // The debug text and the wireframe switch speak of the main camera.
    renderer.buildDebugText();
    EXPECT_NE(renderer.getDebugText().find("\nCamera: SphericalDistance: 10\n"), std::string::npos);
    renderer.setWireframe(0);
    EXPECT_EQ(camera->getPolygonMode(), Ogre::PM_WIREFRAME);

    view->unregisterController(&look);
    layer.shutdown();
    EXPECT_EQ(layer.getCameraWrapper(), nullptr);
}
