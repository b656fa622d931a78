// The render-to-texture targets on the real engine, in the sample client folder: a scene
// target on map 1001, backgrounds, an entity target, a model-view target and a head
// portrait of the sample hero, and textures written to image files.
#include "SceneWindowFixture.h"

#include "engine/display/modelview/IModelView.h"
#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/display/operator/Scene2DOperator.h"
#include "engine/display/rtt/EntityRTT.h"
#include "engine/display/rtt/ModelViewCharacterHeadRTT.h"
#include "engine/display/rtt/ModelViewRTT.h"
#include "engine/display/rtt/ModelViewRTTImpl.h"
#include "engine/display/rtt/RTTListener.h"
#include "engine/display/rtt/RTTWrapper.h"
#include "engine/display/rtt/SceneRTT.h"
#include "engine/display/rtt/SceneRTTImpl.h"
#include "engine/display/wrapper/IModelViewManagerWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "engine/scene2d/scene/Scene2D.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreRenderTarget.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace
{
using namespace Ogre;

// Counts the drawings of a target and runs a check before each.
class DrawCounter : public RenderTargetListener
{
public:
    void preRenderTargetUpdate(const RenderTargetEvent&) override
    {
        if (onDraw)
            onDraw();
    }
    void postRenderTargetUpdate(const RenderTargetEvent&) override { ++draws; }
    int draws = 0;
    std::function<void()> onDraw;
};

class Reports : public IRTTWrapper::CaptureCallback
{
public:
    void onCaptured(const TOgreName& textureName, int userData) override
    {
        textures.push_back(textureName.toString());
        values.push_back(userData);
    }
    std::vector<std::string> textures;
    std::vector<int> values;
};

class RTTGl : public SceneWindowFixture
{
protected:
    void SetUp() override
    {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_wrapper = dynamic_cast<RTTWrapper*>(m_layer->getRTTWrapper());
        ASSERT_NE(m_wrapper, nullptr);
        ASSERT_NE(m_wrapper->getSceneManager(), nullptr);
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            m_layer->getRenderer()->renderOneFrame();
    }

    IModelViewWrapper* character(const char* name, const char* model)
    {
        IModelViewWrapper* view =
            m_layer->getModelViewManagerWrapper()->createCharacter(TOgreName(name), TOgreName(model), 1);
        if (!view)
            return nullptr;
        view->setMoveMode(2, 0.0f);
        for (int frame = 0; frame < 200 && !view->isModelLoaded(); ++frame)
        {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return view->isModelLoaded() ? view : nullptr;
    }

    static Image readTexture(const std::string& name)
    {
        TexturePtr texture = TextureManager::getSingleton().getByName(name);
        Image image(PF_BYTE_RGBA, texture->getWidth(), texture->getHeight());
        texture->getBuffer()->blitToMemory(image.getPixelBox());
        return image;
    }

    RTTWrapper* m_wrapper = nullptr;
};

TEST_F(RTTGl, ASceneTargetDrawsOnceOnRequestAndShowsTheMainMapInItsOwnScene)
{
    auto* op = dynamic_cast<Scene2DOperator*>(m_layer->getScene2DOperator());
    ASSERT_NE(op, nullptr);
    op->loadScene(TOgreName("SampleTown.s2d"), Vector3(30.5f, 0, 20.5f));
    ASSERT_NE(op->getScene(), nullptr);
    SceneRTTImpl* client = m_wrapper->createSceneRTT(128, 128, ColourValue(0, 0, 0, 0));
    SceneRTT& target = *client->getTarget();
    SceneManager* shared = m_wrapper->getSceneManager();

    client->loadScene2D(TOgreName("SampleTown.s2d"));
    ASSERT_TRUE(target.isMapShown());
    Scene2D* own = target.getScene2D();
    SceneManager* ownManager = target.getSceneManager();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(ownManager, shared);
    EXPECT_EQ(target.getViewport()->getVisibilityMask() & 0x200u, 0u);
    client->loadScene2D(TOgreName("SampleTown.s2d"));
    EXPECT_EQ(target.getScene2D(), own);
    EXPECT_EQ(target.getSceneManager(), ownManager);

    DrawCounter counter;
    target.getRenderTarget()->addListener(&counter);
    frames(2);
    EXPECT_EQ(counter.draws, 0);
    client->renderOnce();
    frames(3);
    EXPECT_EQ(counter.draws, 1);
    EXPECT_FALSE(target.isAutoUpdate());
    // The map's ground fills the picture.
    const Image picture = readTexture(client->getTextureName().toString());
    EXPECT_GT(picture.getColourAt(4, 4, 0).a, 0.5f);
    target.getRenderTarget()->removeListener(&counter);

    const std::size_t managers = Root::getSingleton().getSceneManagers().size();
    client->loadScene2D(TOgreName("Elsewhere"));
    EXPECT_FALSE(target.isMapShown());
    EXPECT_EQ(target.getScene2D(), nullptr);
    EXPECT_EQ(target.getSceneManager(), shared);
    EXPECT_EQ(Root::getSingleton().getSceneManagers().size(), managers - 1);
    m_wrapper->destroyRTT(client);
    op->unloadScene();
}

TEST_F(RTTGl, HiddenCharactersStayHiddenAndVisibleOnesComeBack)
{
    IModelViewWrapper* shown = character("shown", "SampleHero.eqs");
    IModelViewWrapper* hidden = character("hidden", "SampleHero.eqs");
    ASSERT_TRUE(shown && hidden);
    hidden->setVisible(false);
    SceneRTTImpl* client = m_wrapper->createSceneRTT(64, 64, ColourValue::Black);
    client->loadScene2D(TOgreName("no map"));
    client->setShowModelViews(false);
    DrawCounter counter;
    std::vector<bool> seen;
    counter.onDraw = [&] { seen = {shown->isVisible(), hidden->isVisible()}; };
    client->getTarget()->getRenderTarget()->addListener(&counter);
    client->renderOnce();
    frames(2);
    client->getTarget()->getRenderTarget()->removeListener(&counter);
    EXPECT_EQ(counter.draws, 1);
    EXPECT_EQ(seen, std::vector<bool>({false, false}));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    m_wrapper->destroyRTT(client);
}

TEST_F(RTTGl, BackgroundsTakeOverTheClearingUntilTheLastGoes)
{
    SceneRTTImpl* client = m_wrapper->createSceneRTT(64, 64, ColourValue::Black);
    client->loadScene2D(TOgreName("no map"));
    Viewport* viewport = client->getTarget()->getViewport();
    ASSERT_NE(viewport, nullptr);
    EXPECT_TRUE(viewport->getClearEveryFrame());
    client->addBackground(TOgreName("SampleTownGround.png"));
    client->addBackground(TOgreName("SampleTree.png"));
    EXPECT_FALSE(viewport->getClearEveryFrame());
    client->removeBackground(TOgreName("never added"));
    EXPECT_EQ(client->getTarget()->getListener()->getBackgrounds().size(), 2u);
    EXPECT_FALSE(viewport->getClearEveryFrame());

    // Drawn behind the scene: the ground picture (the tree was added later, drawn under it).
    client->renderOnce();
    frames(2);
    const Image picture = readTexture(client->getTextureName().toString());
    const ColourValue ground = picture.getColourAt(32, 32, 0);
    EXPECT_GT(ground.r, 0.5f);
    EXPECT_GT(ground.a, 0.5f);

    client->removeBackground(TOgreName("SampleTownGround.png"));
    EXPECT_FALSE(viewport->getClearEveryFrame());
    client->removeBackground(TOgreName("SampleTree.png"));
    EXPECT_TRUE(viewport->getClearEveryFrame());
    EXPECT_EQ(viewport->getClearBuffers(), unsigned(FBT_COLOUR | FBT_DEPTH));
    m_wrapper->destroyRTT(client);
}

TEST_F(RTTGl, ASizeChangeKeepsTheTextureWhileThePowersOfTwoStay)
{
    SceneRTTImpl* client = m_wrapper->createSceneRTT(10, 10, ColourValue::Black);
    client->loadScene2D(TOgreName("no map"));
    client->setSize(100, 60);
    TexturePtr texture = TextureManager::getSingleton().getByName(client->getTextureName().toString());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getWidth(), 128u);
    EXPECT_EQ(texture->getHeight(), 64u);
    EXPECT_FLOAT_EQ(client->getCamera()->getAspectRatio(), 100.0f / 60.0f);
    client->setActive(true);
    client->setSize(128, 64);
    EXPECT_EQ(TextureManager::getSingleton().getByName(client->getTextureName().toString()), texture);
    EXPECT_FLOAT_EQ(client->getCamera()->getAspectRatio(), 2.0f);
    client->setSize(300, 20);
    EXPECT_EQ(TextureManager::getSingleton().getByName(client->getTextureName().toString())->getWidth(),
              512u);
    EXPECT_TRUE(client->getTarget()->getRenderTarget()->isActive());
    m_wrapper->destroyRTT(client);
}

// A box mesh of the given half size round the origin.
MeshPtr boxMesh(SceneManager& scene, const std::string& name, const Vector3& half)
{
    ManualObject* box = scene.createManualObject(name + "_builder");
    box->begin("BaseWhiteNoLighting", RenderOperation::OT_TRIANGLE_LIST);
    for (int corner = 0; corner < 8; ++corner)
        box->position(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                      corner & 4 ? half.z : -half.z);
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& face : faces)
        box->quad(face[0], face[1], face[2], face[3]);
    box->end();
    MeshPtr mesh = box->convertToMesh(name);
    scene.destroyManualObject(box);
    // Exact bounds: no padding.
    mesh->_setBounds(AxisAlignedBox(-half, half), false);
    return mesh;
}

TEST_F(RTTGl, AnEntityIsFramedFromItsBoundsWithTheSharedFogUntouched)
{
    SceneManager& scene = *m_wrapper->getSceneManager();
    boxMesh(scene, "RTTBox", Vector3(1, 2, 0.5f));
    Entity* source = scene.createEntity("Box", "RTTBox");
    scene.createEntity("Box_Clone0", "RTTBox");
    scene.createEntity("Box_Clone1", "RTTBox");
    const ColourValue fog(0.2f, 0.3f, 0.4f), ambient(0.1f, 0.6f, 0.2f);
    scene.setFog(FOG_LINEAR, fog, 0.01f, 10, 200);
    scene.setAmbientLight(ambient);

    EntityRTT target(TOgreName("EntityTarget"));
    target.setup(&scene, 64, 64, RTT::PIXEL_FORMAT_A8R8G8B8, ColourValue::Black, 0.1f, 100, Degree(90), 1);
    target.setEntity(source);
    ASSERT_NE(target.getCopy(), nullptr);
    EXPECT_EQ(target.getCopy()->getName(), "Box_Clone2");
    EXPECT_EQ(target.getEntity(), source);
    const Vector3 centre = target.getEntityNode()->_getWorldAABB().getCenter();
    EXPECT_LT(centre.distance(Vector3(0, -10000, 0)), 1e-3f);
    Camera& camera = *target.getCamera();
    EXPECT_LT(camera.getDerivedPosition().distance(centre + Vector3(3, 0, 0)), 1e-3f);
    EXPECT_LT(camera.getDerivedDirection().distance(Vector3(-1, 0, 0)), 1e-4f);

    DrawCounter counter;
    bool shownWhileDrawn = false;
    counter.onDraw = [&] { shownWhileDrawn = target.getCopy()->isVisible(); };
    target.getRenderTarget()->addListener(&counter);
    target.update();
    target.getRenderTarget()->removeListener(&counter);
    EXPECT_EQ(counter.draws, 1);
    EXPECT_TRUE(shownWhileDrawn);
    EXPECT_FALSE(target.getCopy()->isVisible());
    EXPECT_EQ(scene.getFogMode(), FOG_LINEAR);
    EXPECT_EQ(scene.getFogColour(), fog);
    EXPECT_FLOAT_EQ(scene.getFogStart(), 10);
    EXPECT_FLOAT_EQ(scene.getFogEnd(), 200);
    EXPECT_EQ(scene.getAmbientLight(), ambient);

    target.detach();
    EXPECT_FALSE(scene.hasEntity("Box_Clone2"));
    target.destroy();
}

TEST_F(RTTGl, AModelViewTargetShowsACopyOfTheHero)
{
    IModelViewWrapper* hero = character("hero", "SampleHero.eqs");
    ASSERT_NE(hero, nullptr);
    ModelViewRTTImpl* client = m_wrapper->createModelViewRTT(128, 128, 2, ColourValue(0, 0, 0, 0));
    ASSERT_TRUE(client->setModelView(hero));
    IModelViewWrapper* copy = client->getCharacter();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, hero);
    for (int frame = 0; frame < 200 && !copy->isModelLoaded(); ++frame)
    {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(copy->isModelLoaded());
    EXPECT_LT(copy->getWorldPosition().distance(Vector3(0, -1000, 0)), 1e-3f);
    frames(2);
    ASSERT_TRUE(
        m_wrapper->saveTextureToFile(client->getTextureName().toString(), TOgreName("hero_copy.png")));
    Image saved;
    {
        std::ifstream in("hero_copy.png", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        DataStreamPtr stream(new MemoryDataStream(const_cast<char*>(text.data()), text.size(), false, true));
        saved.load(stream, "png");
    }
    EXPECT_EQ(saved.getWidth(), 128u);
    // The hero's stripes on the body camera's picture: the head above, the body round the
    // centre in its armour, the legs below.
    const struct
    {
        std::uint32_t y;
        ColourValue colour;
    } stripes[] = {{8, ColourValue(0.95f, 0.78f, 0.29f)},
                   {64, ColourValue(0.60f, 0.64f, 0.71f)},
                   {110, ColourValue(0.23f, 0.23f, 0.55f)}};
    for (const auto& stripe : stripes)
    {
        const ColourValue seen = saved.getColourAt(64, stripe.y, 0);
        EXPECT_LT(std::fabs(seen.r - stripe.colour.r) + std::fabs(seen.g - stripe.colour.g) +
                      std::fabs(seen.b - stripe.colour.b),
                  0.12f)
            << stripe.y << " " << seen;
    }
    EXPECT_EQ(saved.getColourAt(2, 64, 0).a, 0.0f);
    m_wrapper->destroyRTT(client);
}

TEST_F(RTTGl, AHeadCaptureReportsOnceWithItsTexture)
{
    IModelViewWrapper* hero = character("hero", "SampleHero.eqs");
    ASSERT_NE(hero, nullptr);
    Reports reports;
    ASSERT_TRUE(m_wrapper->captureCharacterHead(hero, 100, 60, &reports, 9));
    for (int frame = 0; frame < 200 && reports.textures.empty(); ++frame)
    {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(reports.textures.size(), 1u);
    EXPECT_EQ(reports.values, std::vector<int>({9}));
    TexturePtr texture = TextureManager::getSingleton().getByName(reports.textures[0]);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getWidth(), 128u);
    EXPECT_EQ(texture->getHeight(), 64u);
    const Image picture = readTexture(reports.textures[0]);
    int drawn = 0;
    for (std::uint32_t y = 0; y < 64; ++y)
        for (std::uint32_t x = 0; x < 128; ++x)
            drawn += picture.getColourAt(x, y, 0).a > 0.5f;
    EXPECT_GT(drawn, 128 * 64 / 4);
    // The record is gone at the next frame's start, its texture with it.
    frames(2);
    EXPECT_EQ(reports.textures.size(), 1u);
    EXPECT_TRUE(m_wrapper->getFinishedHeads().empty());
    EXPECT_TRUE(m_wrapper->getPendingHeads().empty());
    EXPECT_FALSE(TextureManager::getSingleton().getByName(reports.textures[0]));
}

TEST_F(RTTGl, AHeadWithoutAFaceBoneLogsEachPlacementAndStillReports)
{
    IModelViewWrapper* plain = character("plain", "default.eqs");
    ASSERT_NE(plain, nullptr);
    Reports reports;
    m_wrapper->captureCharacterHead(plain, 64, 64, &reports, 3);
    for (int frame = 0; frame < 200 && reports.textures.empty(); ++frame)
    {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(reports.values, std::vector<int>({3}));
    // One line when the model loaded, one before the drawing.
    EXPECT_EQ(m_log.count("head_camera"), 2);
    frames(3);
    EXPECT_EQ(m_log.count("head_camera"), 2);
}

TEST_F(RTTGl, OnlyRelativeImageFilesAreWritten)
{
    SceneRTTImpl* client = m_wrapper->createSceneRTT(16, 16, ColourValue::Red);
    client->loadScene2D(TOgreName("no map"));
    const std::string texture = client->getTextureName().toString();
    std::filesystem::create_directory("shots");
    const struct
    {
        const char* file;
        bool written;
    } cases[] = {{"picture.png", true},         {"shots/picture.PNG", true},
                 {"../outside.png", false},     {"/tmp/absolute.png", false},
                 {"shots/../../up.png", false}, {"no_extension", false},
                 {"picture.exe", false},        {"", false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(m_wrapper->saveTextureToFile(texture, TOgreName(c.file)), c.written) << c.file;
        if (*c.file)
            EXPECT_EQ(std::filesystem::exists(c.file), c.written) << c.file;
    }
    EXPECT_FALSE(m_wrapper->saveTextureToFile("no such texture", TOgreName("other.png")));
    EXPECT_FALSE(std::filesystem::exists("other.png"));
    m_wrapper->destroyRTT(client);
}
} // namespace
