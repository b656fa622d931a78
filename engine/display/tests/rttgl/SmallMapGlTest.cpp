// The small map on the real engine: map 1001's scene drawn into its texture around a cell,
// its conversions, its drawing on request only and its release.
#include "SceneWindowFixture.h"

#include "engine/display/operator/ISceneOperator.h"
#include "engine/display/smallmap/SmallMap.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/navigator/IScene2DNavigator.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/system/Scene2DSystem.h"

#include <OgreDataStream.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreRenderTarget.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace
{
using namespace Ogre;

const TOgreName SCENE("SampleTown.s2d");
// The landmark's cell centre on map 1001.
const Vector2 LANDMARK(30.5f, 20.5f);

Image readPicture(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    DataStreamPtr stream(new MemoryDataStream(const_cast<char*>(text.data()), text.size(), false, true));
    Image image;
    image.load(stream, "png");
    return image;
}

Image readTexture(const TexturePtr& texture)
{
    Image image(PF_BYTE_RGBA, texture->getWidth(), texture->getHeight());
    texture->getBuffer()->blitToMemory(image.getPixelBox());
    return image;
}

bool near(const ColourValue& a, const ColourValue& b, float tolerance = 0.08f)
{
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}

class SmallMapGl : public SceneWindowFixture
{
protected:
    void SetUp() override
    {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(m_layer->getScene2DOperator(), nullptr);
        m_map = m_layer->getScene2DOperator()->getSmallMap();
        ASSERT_NE(m_map, nullptr);
    }
    void TearDown() override
    {
        if (m_map)
            m_map->destroy();
        SceneWindowFixture::TearDown();
    }

    Vector2 pixelOf(const Vector2& world) const
    {
        return m_map->getScene()->getCoordinate()->worldToPixel(world);
    }

    SmallMap* m_map = nullptr;
};

TEST_F(SmallMapGl, DrawsTheMapAroundItsCentre)
{
    ASSERT_TRUE(m_map->create(SCENE, LANDMARK, Vector2(256.9f, 128.2f)));
    EXPECT_TRUE(m_map->isCreated());
    EXPECT_EQ(m_map->getTextureName(), "SmallMap_RTT");
    TexturePtr texture = TextureManager::getSingleton().getByName("SmallMap_RTT");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getWidth(), 256u);
    EXPECT_EQ(texture->getHeight(), 128u);
    EXPECT_FALSE(m_map->getRenderTarget()->isActive());

    // The scene's transform file takes cells to the scene's own pixels.
    const Vector3 mapped = m_map->getMapTransform() * Vector3(LANDMARK.x, LANDMARK.y, 1);
    EXPECT_LE(Vector2(mapped.x, mapped.y).distance(pixelOf(LANDMARK)), 1.0f);
    const Vector2 landmark = m_map->worldToView(LANDMARK);
    EXPECT_NEAR(landmark.x, 128, 1.5);
    EXPECT_NEAR(landmark.y, 64, 1.5);
    for (const Vector2& p : {LANDMARK, Vector2(28, 19), Vector2(33.25f, 22.75f)})
        EXPECT_LE(m_map->viewToWorld(m_map->worldToView(p)).distance(p), 1e-3f) << p;

    // Ground all round, the landmark's tree standing on its cell.
    const Image ground = readPicture("media/scene2d/SampleTownGround.png");
    const Image tree = readPicture("media/scene2d/SampleTree.png");
    const Image picture = readTexture(texture);
    const ColourValue groundColour = ground.getColourAt(128, 128, 0);
    for (const Vector2& corner : {Vector2(6, 6), Vector2(250, 6), Vector2(6, 122), Vector2(250, 122)})
        EXPECT_TRUE(near(picture.getColourAt(std::size_t(corner.x), std::size_t(corner.y), 0), groundColour))
            << corner << " " << picture.getColourAt(std::size_t(corner.x), std::size_t(corner.y), 0);
    // The tree's picture stands on the landmark's point: its trunk and its crown above it.
    for (std::size_t up : {20u, 54u})
    {
        const ColourValue seen =
            picture.getColourAt(std::size_t(landmark.x), std::size_t(landmark.y) - up, 0);
        const ColourValue drawn = tree.getColourAt(32, 128 - up, 0);
        EXPECT_FALSE(near(drawn, groundColour)) << up;
        EXPECT_TRUE(near(seen, drawn)) << up << " " << seen << " " << drawn;
    }
}

TEST_F(SmallMapGl, DrawsOnRequestAndOnceAfterTheDeviceReturns)
{
    ASSERT_TRUE(m_map->create(SCENE, LANDMARK, Vector2(128, 128)));
    RenderTarget* target = m_map->getRenderTarget();
    m_map->eventOccurred("DeviceLost", nullptr);
    EXPECT_FALSE(target->isActive());
    m_map->eventOccurred("DeviceRestored", nullptr);
    EXPECT_TRUE(target->isActive());
    m_layer->getRenderer()->renderOneFrame();
    EXPECT_FALSE(target->isActive());

    // Zoom (2, 2): the view doubles and a point at the view's centre lands at half the picture.
    m_map->setZoom(Vector2(2, 2));
    EXPECT_EQ(m_map->getZoom(), Vector2(2, 2));
    EXPECT_EQ(m_map->getVisibleExtent(), Vector2(256, 256));
    const IScene2DNavigator& navigator = *m_map->getScene()->getNavigator();
    const Vector3 centre =
        m_map->getInverseMapTransform() *
        Vector3(pixelOf(navigator.getCurrentPosition()).x, pixelOf(navigator.getCurrentPosition()).y, 1);
    const Vector2 view = m_map->worldToView(Vector2(centre.x, centre.y));
    EXPECT_NEAR(view.x, 256 / 2 / 2.0f, 1e-3);
    EXPECT_NEAR(view.y, 256 / 2 / 2.0f, 1e-3);
    EXPECT_FALSE(target->isActive());
}

TEST_F(SmallMapGl, ASecondCreateIsRefusedAndLeavesTheFirstMap)
{
    ASSERT_TRUE(m_map->create(SCENE, LANDMARK, Vector2(64, 64)));
    Scene2D* scene = m_map->getScene();
    EXPECT_FALSE(m_map->create(TOgreName("SampleField.s2d"), LANDMARK, Vector2(32, 32)));
    EXPECT_TRUE(m_map->isCreated());
    EXPECT_EQ(m_map->getScene(), scene);
    EXPECT_EQ(TextureManager::getSingleton().getByName("SmallMap_RTT")->getWidth(), 64u);

    m_map->destroy();
    EXPECT_FALSE(m_map->isCreated());
    EXPECT_FALSE(TextureManager::getSingleton().getByName("SmallMap_RTT"));
    EXPECT_EQ(Scene2DSystem::getSingleton().getScene(SCENE), nullptr);
    EXPECT_TRUE(m_map->create(SCENE, LANDMARK, Vector2(32, 32)));
}

TEST_F(SmallMapGl, ACreateThatFailsUndoesWhatItMade)
{
    // The scene system already holds a scene of that name.
    Scene2D* held = Scene2DSystem::getSingleton().loadScene(SCENE, SCENE);
    ASSERT_NE(held, nullptr);
    const std::size_t managers = Root::getSingleton().getSceneManagers().size();
    EXPECT_FALSE(m_map->create(SCENE, LANDMARK, Vector2(64, 64)));
    EXPECT_FALSE(m_map->isCreated());
    EXPECT_EQ(m_map->getSceneManager(), nullptr);
    EXPECT_EQ(m_map->getRenderTarget(), nullptr);
    EXPECT_FALSE(TextureManager::getSingleton().getByName("SmallMap_RTT"));
    EXPECT_EQ(Root::getSingleton().getSceneManagers().size(), managers);
    EXPECT_EQ(Scene2DSystem::getSingleton().getScene(SCENE), held);

    Scene2DSystem::getSingleton().destroyScene(held);
    EXPECT_TRUE(m_map->create(SCENE, LANDMARK, Vector2(64, 64)));
}
} // namespace
