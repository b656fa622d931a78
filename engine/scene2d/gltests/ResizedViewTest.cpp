// A change of the video mode on the real engine: the 2D view takes the window's new size, so
// a sprite keeps its size in pixels and stays around the view's centre.
#include "FirstPictureFixture.h"

#include "engine/display/renderer/IDisplayHostWindow.h"

#include <OgreRenderWindow.h>

#include <gtest/gtest.h>

namespace
{
using namespace Ogre;

// The test's window as the client's: the video mode sizes it.
class TestHostWindow : public IDisplayHostWindow
{
public:
    explicit TestHostWindow(Platform::NativeWindow& window) : mWindow(window) {}
    void setVideoMode(unsigned width, unsigned height, bool fullScreen) override
    {
        EXPECT_TRUE(mWindow.setVideoMode(int(width), int(height), fullScreen)) << Platform::NativeWindow::lastError();
    }

private:
    Platform::NativeWindow& mWindow;
};

class ResizedViewTest : public FirstPictureFixture
{
protected:
    void TearDown() override
    {
        Renderer::setHostWindow(mPreviousHost);
        FirstPictureFixture::TearDown();
    }

    // The colour at an offset in window pixels from the window's centre (y up).
    static ColourValue fromCentre(const Image& image, int dx, int dy)
    {
        return image.getColourAt(image.getWidth() / 2 + dx, image.getHeight() / 2 - dy, 0);
    }

    IDisplayHostWindow* mPreviousHost = Renderer::getHostWindow();
};

TEST_F(ResizedViewTest, AfterAVideoModeChangeTheSpriteIsDrawnAtItsPlaceInTheNewSize)
{
    TestHostWindow host(m_window);
    Renderer::setHostWindow(&host);
    loadBlank(nullptr);
    // The view's target is the centre: a new size places the view around it again.
    const Vector2 ground = m_operator->getScene()->getCoordinate()->pixelToWorld(m_centre);
    m_operator->setCameraPosition(Vector3(ground.x, 0, ground.y), true, true);
    const ColourValue red(1, 0, 0);
    // 100 by 100 pixels, bottom centre 20 below the view's centre: x -50..50, y -20..80.
    image("R", red, Vector2(m_centre.x, m_centre.y - 20));

    struct Probe
    {
        int dx, dy;
        bool inside;
    };
    const Probe probes[] = {{0, 30, true}, {44, 30, true}, {58, 30, false}, {-58, 30, false},
                            {0, 74, true}, {0, 88, false}, {0, -14, true}, {0, -28, false}};
    const Image before = capture();
    ASSERT_EQ(before.getWidth(), unsigned(kWidth));
    for (const Probe& probe : probes)
        EXPECT_TRUE(near(fromCentre(before, probe.dx, probe.dy), probe.inside ? red : background()))
            << "before, at " << probe.dx << "," << probe.dy;

    Renderer::getSingletonPtr()->switchWindow(false, 480, 360);
    // The X server hands the resized drawable over after one frame: that one reads back empty.
    capture();
    const Image after = capture();
    ASSERT_EQ(after.getWidth(), 480u);
    ASSERT_EQ(after.getHeight(), 360u);
    EXPECT_EQ(m_operator->getWindowSize(), Vector2(480, 360));
    for (const Probe& probe : probes)
        EXPECT_TRUE(near(fromCentre(after, probe.dx, probe.dy), probe.inside ? red : background()))
            << "after, at " << probe.dx << "," << probe.dy << ": " << fromCentre(after, probe.dx, probe.dy);
    EXPECT_TRUE(near(fromCentre(after, 220, 160), background())) << "the new border shows the scene too";
}
} // namespace
