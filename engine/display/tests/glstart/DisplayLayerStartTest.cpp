// The client's road into the engine: its SDL2 window, createDisplayLayer on the window's
// X11 id, frames, commands and a screen capture.
#include "ClientWindowFixture.h"
#include "KorvTestPath.h"

#include "engine/animation/fade/MovableObjectFadeManager.h"
#include "engine/animation/resource/AnimTreeResourceManager.h"
#include "engine/animation/shake/CameraShakeManager.h"
#include "engine/animation/uianim/UIAnimationRegistry.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/core/object/OgreObject.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/display/camera/CameraController2D.h"
#include "engine/display/camera/CameraWrapper.h"
#include "engine/display/camera/ModelViewMainCameraController.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/renderer/DisplayPluginTable.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/uianimation/ModelViewUIAnimationController.h"
#include "engine/display/uianimation/UIAnimationCallback.h"
#include "engine/render/root/Root.h"
#include "engine/render/scene/SceneManager.h"

#include <OgreCamera.h>
#include <OgreBone.h>
#include <OgreDataStream.h>
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>
#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace DisplayTest;

namespace
{
class DisplayLayerStartTest : public ClientWindowFixture
{
protected:
    void SetUp() override
    {
        ClientWindowFixture::SetUp();
        // Notices (the start's timing) are kept.
        writeFile("config/Display.cfg", "[General]\nLogDetail=2\n");
    }

    void TearDown() override
    {
        ClientWindowFixture::TearDown();
        EXPECT_EQ(Ogre::Renderer::getSingletonPtr(), nullptr);
        EXPECT_EQ(Ogre::DisplayLayer::getSingletonPtr(), nullptr);
    }
};

Ogre::Image decoded(const Ogre::ScreenCapture& shot)
{
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<char*>(shot.bytes.data()), shot.bytes.size()));
    Ogre::Image image;
    image.load(stream, "png");
    return image;
}

// Black with non-black pixels counted.
int litPixels(const Ogre::Image& image)
{
    int lit = 0;
    for (std::uint32_t y = 0; y < image.getHeight(); ++y)
        for (std::uint32_t x = 0; x < image.getWidth(); ++x)
        {
            const Ogre::ColourValue c = image.getColourAt(x, y, 0);
            lit += c.r + c.g + c.b > 0.05f ? 1 : 0;
        }
    return lit;
}
} // namespace

TEST_F(DisplayLayerStartTest, StartsInTheClientWindowAndDrawsFrames)
{
    ASSERT_TRUE(start());
    ASSERT_NE(m_layer, nullptr);
    EXPECT_EQ(m_log.count("createDisplayLayer()，耗时："), 1);
    Ogre::Renderer* renderer = Ogre::Renderer::getSingletonPtr();
    ASSERT_NE(renderer->getRenderWindow(), nullptr);
    ASSERT_NE(m_layer->getViewport(), nullptr);
    ASSERT_NE(m_layer->getCamera(), nullptr);
    EXPECT_EQ(m_layer->getCamera()->getName(), "PlayerCam");
    // The main camera's orbit moves the scene's camera from the start.
    auto* cameras = dynamic_cast<Ogre::CameraWrapper*>(m_layer->getCameraWrapper());
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(cameras->getMainCameraController()->getOrbit()->getCamera(), m_layer->getCamera());
    EXPECT_EQ(renderer->getSceneManager()->getName(), "NewLife");
    EXPECT_NE(dynamic_cast<Ogre::Ext::SceneManager*>(renderer->getSceneManager()), nullptr);
    EXPECT_NE(m_layer->getDisplaySetting(), nullptr);
    for (int i = 0; i < 3; ++i)
        m_layer->getRenderer()->renderOneFrame();
    EXPECT_GT(renderer->getRenderWindow()->getStatistics().lastFPS + 1.0f, 0.0f);
    std::string report;
    const int level = m_layer->getDeviceCapabilityReport(report);
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 2);
    EXPECT_FALSE(report.empty());
}

TEST_F(DisplayLayerStartTest, TheLayersAboveRenderStartAndStopWithTheRoot)
{
    ASSERT_TRUE(start());
    EXPECT_NE(Ogre::AnimTreeResourceManager::getSingletonPtr(), nullptr);
    EXPECT_TRUE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("SimpleAnimationTrack<Real>")));
    EXPECT_TRUE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("TriggerNode")));
    EXPECT_NE(Ogre::MovableObjectFadeManager::getSingletonPtr(), nullptr);
    EXPECT_NE(Ogre::CameraShakeManager::getSingletonPtr(), nullptr);
    EXPECT_NE(Ogre::Ext::Root::getEngineSingletonPtr()->getFrameListener("MovableObjectFadeManager"), nullptr);
    ASSERT_TRUE(Ogre::destroyDisplayLayer(m_layer));
    m_layer = nullptr;
    EXPECT_EQ(Ogre::AnimTreeResourceManager::getSingletonPtr(), nullptr);
    EXPECT_FALSE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("SimpleAnimationTrack<Real>")));
    EXPECT_FALSE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("TriggerNode")));
    EXPECT_EQ(Ogre::MovableObjectFadeManager::getSingletonPtr(), nullptr);
    EXPECT_EQ(Ogre::CameraShakeManager::getSingletonPtr(), nullptr);
    // A second start in the same process registers them again.
    ASSERT_TRUE(start());
    EXPECT_NE(Ogre::AnimTreeResourceManager::getSingletonPtr(), nullptr);
}

TEST_F(DisplayLayerStartTest, CommandsReachThePluginsInOrder)
{
    ASSERT_TRUE(start());
    Tessel::WString result;
    Ogre::Overlay* debug = Ogre::OverlayManager::getSingleton().getByName(Ogre::TOgreName("DebugOverlay"));
    ASSERT_NE(debug, nullptr);
    EXPECT_FALSE(debug->isVisible());
    EXPECT_EQ(debug->getViewport(), m_layer->getViewport());
    EXPECT_TRUE(m_layer->executeCommand(Tessel::WString(u"showfps TRUE"), nullptr));
    EXPECT_TRUE(Ogre::Renderer::getSingletonPtr()->isDebugTextShown());
    EXPECT_TRUE(debug->isVisible());
    ASSERT_NE(m_layer->getMainOverlay(), nullptr);
    EXPECT_TRUE(m_layer->getMainOverlay()->isVisible());
    EXPECT_TRUE(m_layer->executeCommand(Tessel::WString(u"DisableMainOverlay true"), nullptr));
    EXPECT_FALSE(m_layer->getMainOverlay()->isVisible());
    m_layer->getRenderer()->renderOneFrame();
    EXPECT_NE(Ogre::Renderer::getSingletonPtr()->getDebugText().find("AvgRenderFPS: "), std::string::npos);
    EXPECT_FALSE(m_layer->executeCommand(Tessel::WString(u"Foo bar"), &result));
    EXPECT_EQ(result.str(), u"没有任何插件接受消息：Foobar");
}

TEST_F(DisplayLayerStartTest, ACaptureDecodesAsTheBlackViewAndClosesThePass)
{
    ASSERT_TRUE(start());
    Ogre::IRenderer* renderer = m_layer->getRenderer();
    renderer->renderOneFrame();
    renderer->beginScreenCapture();
    const Ogre::ScreenCapture shot = renderer->captureScreen(0, 0, 160, 120, "png");
    ASSERT_FALSE(shot.empty());
    Ogre::Image image = decoded(shot);
    EXPECT_EQ(image.getWidth(), 160u);
    EXPECT_EQ(image.getHeight(), 120u);
    EXPECT_EQ(litPixels(image), 0);
    // The pass closed itself: another capture needs another begin.
    EXPECT_TRUE(renderer->captureScreen(0, 0, 160, 120, "png").empty());
}

TEST_F(DisplayLayerStartTest, ShowFpsDrawsTheDebugTextInGreenAtItsPlace)
{
    // The client folder's resource locations: its media and Debian's font folders.
    const std::filesystem::path data = KORV_CLIENT_DATA_DIR;
    std::filesystem::copy_file(data / "config/resources.cfg", "config/resources.cfg");
    std::filesystem::create_directory_symlink(data / "media", "media");
    ASSERT_TRUE(start());
    Ogre::IRenderer* renderer = m_layer->getRenderer();
    ASSERT_TRUE(m_layer->executeCommand(Tessel::WString(u"showfps TRUE"), nullptr));
    renderer->renderOneFrame();
    renderer->renderOneFrame();
    renderer->beginScreenCapture();
    const Ogre::ScreenCapture shot = renderer->captureScreen(0, 0, 320, 240, "png");
    ASSERT_FALSE(shot.empty());
    Ogre::Image image = decoded(shot);
    int green = 0, elsewhere = 0;
    for (std::uint32_t y = 0; y < image.getHeight(); ++y)
        for (std::uint32_t x = 0; x < image.getWidth(); ++x)
        {
            const Ogre::ColourValue c = image.getColourAt(x, y, 0);
            if (c.r + c.g + c.b <= 0.05f)
                continue;
            // "StText": 16 pixels a line from (100, 100), three or more lines.
            const bool inText = x >= 100 && y >= 100;
            if (inText && c.g > 0.3f && c.r < 0.1f && c.b < 0.1f)
                ++green;
            else if (!inText || c.r > 0.1f || c.b > 0.1f)
                ++elsewhere;
        }
    EXPECT_GT(green, 100);
    EXPECT_EQ(elsewhere, 0);
    // Hidden again, the view is black.
    ASSERT_TRUE(m_layer->executeCommand(Tessel::WString(u"showfps false"), nullptr));
    renderer->renderOneFrame();
    renderer->beginScreenCapture();
    const Ogre::ScreenCapture black = renderer->captureScreen(0, 0, 320, 240, "png");
    ASSERT_FALSE(black.empty());
    EXPECT_EQ(litPixels(decoded(black)), 0);
}

TEST_F(DisplayLayerStartTest, TheSceneManagerGetsTheSampleUIAnimations)
{
    const std::filesystem::path data = KORV_CLIENT_DATA_DIR;
    std::filesystem::copy_file(data / "config/resources.cfg", "config/resources.cfg");
    std::filesystem::create_directory_symlink(data / "media", "media");
    // The start hands its scene manager over, which reads the XML files (no archive here).
    ASSERT_TRUE(start());
    Ogre::SceneManager* scene = Ogre::Renderer::getSingletonPtr()->getSceneManager();
    EXPECT_EQ(m_log.count("[3D] 3 UI animations from Sample.uiAnimXml"), 1);
    EXPECT_NE(Ogre::UIAnimationRegistry::getSingleton().getAnimation(scene, "DamageNumberRise"), nullptr);
}

TEST_F(DisplayLayerStartTest, AWrongVersionStartsNothing)
{
    EXPECT_FALSE(start(511));
    EXPECT_FALSE(start(513));
    EXPECT_EQ(m_log.count("createDisplayLayer(): version error!"), 2);
    EXPECT_EQ(Ogre::Renderer::getSingletonPtr(), nullptr);
    EXPECT_EQ(m_layer, nullptr);
}

TEST_F(DisplayLayerStartTest, WithoutRenderSettingsNoWindowAndNoDisplayLayerIsUsed)
{
    std::filesystem::remove("config/ogre.cfg");
    EXPECT_FALSE(start());
    EXPECT_EQ(m_log.count("Renderer::preInitialise() failed!"), 1);
    EXPECT_EQ(m_layer, nullptr);
    EXPECT_EQ(Ogre::DisplayLayer::getSingletonPtr(), nullptr);
    // Nothing is undone after a failure; the test takes the engine down itself.
    delete Ogre::Ext::Root::getEngineSingletonPtr();
    Ogre::DisplayPluginTable::releaseAll();
    Ogre::Renderer::releaseBaseRoot();
    delete Ogre::Renderer::getSingletonPtr();
}

namespace
{
// A skeleton whose only bone, "Wordpoint", stands 2.5 above the model's origin.
struct WordpointSkeleton : Ogre::ManualResourceLoader
{
    void loadResource(Ogre::Resource* resource) override
    {
        auto* skeleton = static_cast<Ogre::Skeleton*>(resource);
        skeleton->createBone("Wordpoint", 0)->setPosition(0.0f, 2.5f, 0.0f);
        skeleton->setBindingPose();
    }
};

// The view's kind-5 slot as far as attach points go: one skinned entity.
struct BoneCarrier : Ogre::IModelViewController, Ogre::IModelViewBoneAttachment
{
    BoneCarrier(Ogre::IModelView* v, Ogre::Entity* e) : view(v), entity(e) {}
    Ogre::TOgreName getTypeName() const override { return Ogre::TOgreName("BoneCarrier"); }
    int getType() const override { return Ogre::MVC_INSTANCE; }
    bool activate() override { return true; }
    bool deactivate() override { return true; }
    bool isActive() const override { return true; }
    void update(float) override {}
    Ogre::IModelView* getModelView() const override { return view; }
    bool isAttachedToBone() const override { return false; }
    Ogre::IModelView* getAttachedView() const override { return nullptr; }
    const std::string& getAttachedBoneName() const override { return none; }
    Ogre::Entity* getEntity() const override { return entity; }
    Ogre::IModelView* view;
    Ogre::Entity* entity;
    std::string none;
};

struct ScreenElement : Ogre::UIAnimationCallback
{
    void setPosition(float px, float py) override
    {
        x = px;
        y = py;
        ++frames;
    }
    void setScale(float, float) override {}
    void setAlpha(float) override {}
    void onAnimationEnd() override { ++ends; }
    float x = 0.0f, y = 0.0f;
    int frames = 0, ends = 0;
};

Ogre::Entity* skinnedEntity(Ogre::SceneManager* scene)
{
    static WordpointSkeleton loader;
    Ogre::SkeletonManager::getSingleton().create("wordpoint.skeleton", "General", true, &loader);
    Ogre::ManualObject builder("wordpoint_builder");
    builder.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    builder.position(-0.5f, 0.0f, 0.0f);
    builder.position(0.5f, 0.0f, 0.0f);
    builder.position(0.0f, 2.0f, 0.0f);
    builder.triangle(0, 1, 2);
    builder.end();
    Ogre::MeshPtr mesh = builder.convertToMesh("wordpoint.mesh", "General");
    mesh->setSkeletonName("wordpoint.skeleton");
    for (unsigned int v = 0; v < 3; ++v)
        mesh->getSubMesh(0)->addBoneAssignment(Ogre::VertexBoneAssignment{v, 0, 1.0f});
    mesh->_compileBoneAssignments();
    return scene->createEntity("wordpointHero", mesh);
}
} // namespace

TEST_F(DisplayLayerStartTest, AUIAnimationFollowsItsAttachPointThroughRealFrames)
{
    const std::filesystem::path data = KORV_CLIENT_DATA_DIR;
    std::filesystem::copy_file(data / "config/resources.cfg", "config/resources.cfg");
    std::filesystem::create_directory_symlink(data / "media", "media");
    ASSERT_TRUE(start());
    Ogre::Renderer* renderer = Ogre::Renderer::getSingletonPtr();
    Ogre::SceneManager* scene = renderer->getSceneManager();
    Ogre::Camera* camera = renderer->getCamera();
    camera->getParentSceneNode()->setPosition(0.0f, 1.0f, 15.0f);

    Ogre::ModelViewManager manager;
    manager.setSceneManager(scene);
    ASSERT_TRUE(manager.initialise());
    Ogre::ModelView* view = manager.createModelView(Ogre::TOgreName("hero"));
    Ogre::Entity* entity = skinnedEntity(scene);
    view->getDisplayNode()->attachObject(entity);
    BoneCarrier carrier(view, entity);
    ASSERT_TRUE(view->registerController(&carrier));
    auto* ui = new Ogre::ModelViewUIAnimationController(view);
    ASSERT_TRUE(view->registerController(ui));
    EXPECT_EQ(ui->getListenedTarget(), renderer->getRenderWindow());

    // "DamageNumberRise": one second, no sideways offset, so the element's x is the
    // anchor's.
    ScreenElement element;
    const std::uint32_t id = ui->playUIAnimation(Ogre::TOgreName("DamageNumberRise"), &element,
                                                 Ogre::TOgreName("Wordpoint"), true, Ogre::Vector3::ZERO);
    ASSERT_NE(id, 0u);
    float lastX = -1.0f;
    for (int frame = 0; frame < 9; ++frame)
    {
        view->setPosition(Ogre::Vector3(-4.0f + frame, 0.0f, 0.0f));
        view->update(0.1f);
        renderer->renderOneFrame();
        ASSERT_EQ(element.frames, frame + 1);
        const Ogre::Vector2 anchor = ui->getAnchorScreenPosition(Ogre::TOgreName("Wordpoint"), camera);
        EXPECT_NEAR(element.x, anchor.x, 1e-5f);
        EXPECT_GT(element.x, lastX);
        lastX = element.x;
    }
    EXPECT_GT(lastX, 0.5f);
    // The bone stands higher on the screen than the fallback 1.8 above the view.
    EXPECT_LT(ui->getAnchorScreenPosition(Ogre::TOgreName("Wordpoint"), camera).y,
              ui->getAnchorScreenPosition(Ogre::TOgreName("NoSuchPoint"), camera).y);

    view->update(0.2f);
    renderer->renderOneFrame();
    EXPECT_EQ(element.ends, 1);
    EXPECT_EQ(element.frames, 9);
    EXPECT_EQ(ui->getStates().count(id), 0u);

    ASSERT_TRUE(view->unregisterController(ui));
    EXPECT_EQ(ui->getListenedTarget(), nullptr);
    delete ui;
    view->unregisterController(&carrier);
    view->getDisplayNode()->detachObject(entity);
    scene->destroyEntity(entity);
    manager.shutdown();
}
