#include "GLRootFixture.h"

#include "engine/render/cursor/CursorManager.h"
#include "engine/render/cursor/CursorPool.h"

#include <OgreImage.h>
#include <OgreTextureManager.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <thread>

namespace
{
using Ogre::CursorPool;

class CursorGlTest : public RenderTest::GLWindowTest
{
protected:
    // OGRE lists a folder's files when it is added: after the test wrote them.
    void addFolder()
    {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(m_dir.path(), "FileSystem", "General");
    }

    // An image of the size whose left half is the colour and right half transparent.
    void writeImage(const std::string& name, std::uint32_t size, const Ogre::ColourValue& colour)
    {
        Ogre::Image image(Ogre::PF_A8R8G8B8, size, size);
        for (std::uint32_t y = 0; y < size; ++y)
            for (std::uint32_t x = 0; x < size; ++x)
                image.setColourAt(x < size / 2 ? colour : Ogre::ColourValue(0, 1, 0, 0), x, y, 0);
        image.save(m_dir.path() + "/" + name);
    }

    static CursorPool::Key key(const std::string& name, std::int32_t size)
    {
        CursorPool::Key k;
        k.imageName = name;
        k.right = size;
        k.bottom = size;
        return k;
    }
};

TEST_F(CursorGlTest, FramesBecome32PixelCursorsWhereAnyAlphaIsOpaque)
{
    writeImage("big.png", 48, Ogre::ColourValue(1, 0, 0, 1));
    writeImage("faint.png", 32, Ogre::ColourValue(0, 0, 1, 1.0f / 255.0f));
    addFolder();
    CursorPool pool;
    const CursorPool::Entry* big = pool.get(key("big.png", 48), false);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(big->cursor, nullptr);
    EXPECT_EQ(big->pixels[5 * 32 + 3], 0xFFFF0000u);
    EXPECT_EQ(big->pixels[5 * 32 + 28], 0u);
    const CursorPool::Entry* faint = pool.get(key("faint.png", 32), false);
    ASSERT_NE(faint, nullptr);
    EXPECT_EQ(faint->pixels[0], 0xFF0000FFu);
    EXPECT_EQ(faint->pixels[31], 0u);
}

TEST_F(CursorGlTest, ThePoolKeepsTheMostRecentlyUsedAndBuildsTexturesOnRequest)
{
    for (const char* name : {"a.png", "b.png", "c.png"})
        writeImage(name, 32, Ogre::ColourValue::Red);
    addFolder();
    CursorPool pool(2);
    const CursorPool::Entry* a = pool.get(key("a.png", 32), false);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->texture);
    pool.get(key("b.png", 32), false);
    // Asking again with a texture rebuilds the entry once and puts it in front.
    const CursorPool::Entry* withTexture = pool.get(key("a.png", 32), true);
    ASSERT_NE(withTexture, nullptr);
    ASSERT_TRUE(withTexture->texture);
    EXPECT_EQ(withTexture->texture->getName().rfind(CursorPool::TEXTURE_PREFIX, 0), 0u);
    EXPECT_EQ(withTexture->texture->getWidth(), 32u);
    EXPECT_EQ(pool.get(key("a.png", 32), true), withTexture);
    // A third frame evicts the least recently used: b.
    pool.get(key("c.png", 32), false);
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool.getEntries().front()->key.imageName, "c.png");
    EXPECT_EQ(pool.getEntries().back()->key.imageName, "a.png");
    const std::string textureName = withTexture->texture->getName();
    // Evicting a frame with a texture removes the texture too.
    pool.get(key("b.png", 32), false);
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists(
        textureName, Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME));
}

TEST_F(CursorGlTest, MissingAndCompressedImagesMakeNoEntry)
{
    RenderTest::LogLines log;
    // A 4 x 4 DXT1 picture: the header and one block.
    std::string dds(128 + 8, '\0');
    auto put = [&dds](std::size_t at, std::uint32_t value) { std::memcpy(&dds[at], &value, 4); };
    std::memcpy(&dds[0], "DDS ", 4);
    put(4, 124);
    put(8, 0x81007);
    put(12, 4);
    put(16, 4);
    put(20, 8);
    put(76, 32);
    put(80, 0x4);
    std::memcpy(&dds[84], "DXT1", 4);
    put(108, 0x1000);
    std::ofstream(m_dir.path() + "/packed.dds", std::ios::binary) << dds;
    addFolder();
    CursorPool pool;
    EXPECT_EQ(pool.get(key("packed.dds", 4), false), nullptr);
    EXPECT_EQ(pool.get(key("nowhere.png", 32), false), nullptr);
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_EQ(log.count("Invalid compressed pixel format"), 1);
    EXPECT_EQ(log.count("nowhere.png"), 1);
}

TEST_F(CursorGlTest, TheWindowSystemShowsTheAppliedFrameWithItsHotSpot)
{
    writeImage("hand.png", 32, Ogre::ColourValue(1, 0, 0, 1));
    addFolder();
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    int eventBase = 0, errorBase = 0;
    ASSERT_TRUE(XFixesQueryExtension(display, &eventBase, &errorBase));
    const Window window = Window(m_gl.window.nativeHandle());

    Ogre::CursorManager& cursors = Ogre::CursorManager::getSingleton();
    cursors.setHotSpot(3, 5);
    cursors.setCursor("hand.png", 0, 0, 32, 32);
    ASSERT_TRUE(m_gl.root->renderOneFrame());
    EXPECT_FALSE(cursors.isDirty());

    XFixesCursorImage* shown = nullptr;
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        if (shown)
            XFree(shown);
        // Other tests' windows share the server: ours goes on top, the pointer into it.
        XRaiseWindow(display, window);
        XWarpPointer(display, None, window, 0, 0, 0, 0, 20, 20);
        XSync(display, False);
        shown = XFixesGetCursorImage(display);
        if (shown && shown->width == 32 && shown->xhot == 3)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, 32);
    EXPECT_EQ(shown->height, 32);
    EXPECT_EQ(shown->xhot, 3);
    EXPECT_EQ(shown->yhot, 5);
    EXPECT_EQ(std::uint32_t(shown->pixels[4 * 32 + 2]), 0xFFFF0000u);
    EXPECT_EQ(std::uint32_t(shown->pixels[4 * 32 + 30]), 0u);
    XFree(shown);
    XCloseDisplay(display);
}
} // namespace
