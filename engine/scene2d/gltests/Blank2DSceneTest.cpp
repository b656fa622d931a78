// The sample scene on the real engine: "Blank.s2d" in the display layer's scene manager,
// the plain canvas renderer with the display layer's camera, tile borders shown. The red
// border lines must lie where the scene's coordinates put them, and follow a new target of
// the navigator over the next frames.
#include "SceneWindowFixture.h"

#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/debugger/Scene2DDebugger.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/navigator/Scene2DNavigator.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/system/Scene2DSystem.h"

#include <OgreColourValue.h>

#include <chrono>
#include <thread>

namespace
{
class Blank2DSceneTest : public SceneWindowFixture
{
protected:
    void TearDown() override
    {
        if (m_scene)
            Ogre::Scene2DSystem::getSingleton().destroyScene(m_scene);
        SceneWindowFixture::TearDown();
    }

    static bool red(const Ogre::Image& image, int x, int y)
    {
        if (x < 0 || y < 0 || x >= int(image.getWidth()) || y >= int(image.getHeight()))
            return false;
        const Ogre::ColourValue c = image.getColourAt(x, y, 0);
        return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f;
    }

    // Red pixels of a column (or row) within one pixel of the given place.
    static int redColumn(const Ogre::Image& image, int x)
    {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            count += red(image, x - 1, y) || red(image, x, y) || red(image, x + 1, y);
        return count;
    }
    static int redRow(const Ogre::Image& image, int y)
    {
        int count = 0;
        for (int x = 0; x < kWidth; ++x)
            count += red(image, x, y - 1) || red(image, x, y) || red(image, x, y + 1);
        return count;
    }

    // Screen place of a scene pixel when the view is centred on the given scene pixel (y up).
    static Ogre::Vector2 screen(const Ogre::Vector2& scenePixel, const Ogre::Vector2& centre)
    {
        return Ogre::Vector2(scenePixel.x - centre.x + kWidth / 2.0f, kHeight / 2.0f - (scenePixel.y - centre.y));
    }

    Ogre::Scene2D* m_scene = nullptr;
};

TEST_F(Blank2DSceneTest, TileBordersLieWhereTheCoordinatesPutThemAndFollowTheNavigator)
{
    ASSERT_NE(Ogre::Scene2DSystem::getSingletonPtr(), nullptr);
    m_scene = Ogre::Scene2DSystem::getSingleton().loadScene(Ogre::TOgreName("Blank.s2d"), Ogre::TOgreName("Blank"));
    ASSERT_NE(m_scene, nullptr);
    ASSERT_EQ(m_scene->getLayerManager()->getNumLayers(), 4u);
    Ogre::Renderer* renderer = Ogre::Renderer::getSingletonPtr();
    m_scene->postInitialise(nullptr, renderer->getSceneManager(), Ogre::Scene2D::RENDERER_CANVAS);
    ASSERT_EQ(m_scene->getRendererKind(), Ogre::Scene2D::RENDERER_CANVAS);
    m_scene->getCanvasRenderer()->addCamera(m_layer->getCamera());
    m_scene->getDebugger()->setShowTileBorders(true);

    Ogre::Coordinate2D* coordinate = m_scene->getCoordinate();
    auto* navigator = static_cast<Ogre::Scene2DNavigator*>(m_scene->getNavigator());
    navigator->setViewSize(Ogre::Vector2(kWidth, kHeight), false);
    navigator->setSpeed(2000);

    // Centred on the corner of four tiles: the borders cross in the middle of the view.
    const Ogre::Vector2 corner(512, 512);
    navigator->setPosition(coordinate->pixelToWorld(corner), nullptr);
    Ogre::Image first = capture();
    ASSERT_EQ(first.getWidth(), unsigned(kWidth));
    const Ogre::Vector2 at = screen(corner, corner);
    EXPECT_GT(redColumn(first, int(at.x)), kHeight * 3 / 4);
    EXPECT_GT(redRow(first, int(at.y)), kWidth * 3 / 4);
    EXPECT_LT(redColumn(first, int(at.x) - 60), 10);
    EXPECT_LT(redRow(first, int(at.y) - 50), 10);

    // A new target: the camera moves there over the next frames, the borders with it.
    const Ogre::Vector2 target(612, 562);
    navigator->setTarget(coordinate->pixelToWorld(target), nullptr);
    for (int frame = 0; frame < 60; ++frame)
    {
        m_layer->getRenderer()->renderOneFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    const Ogre::Vector2 reached = coordinate->worldToPixel(navigator->getPosition());
    EXPECT_LT(reached.distance(target), 2.0f);
    Ogre::Image moved = capture();
    const Ogre::Vector2 now = screen(corner, reached);
    EXPECT_GT(redColumn(moved, int(now.x)), kHeight / 2);
    EXPECT_GT(redRow(moved, int(now.y)), kWidth / 2);
    EXPECT_LT(redColumn(moved, int(at.x)), 10);
}
} // namespace
