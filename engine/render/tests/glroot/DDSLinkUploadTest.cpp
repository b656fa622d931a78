#include "GLRootFixture.h"

#include "engine/render/ddsgl/GLTextureUpload.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreTextureManager.h>

namespace
{
using Ogre::Ext::GLTextureUpload;
using RenderTest::GLRoot;

class DDSLinkUploadTest : public RenderTest::GLWindowTest
{
protected:
    Ogre::TexturePtr manual(const std::string& name)
    {
        return Ogre::TextureManager::getSingleton().create(name, Ogre::RGN_DEFAULT, true);
    }
};

TEST_F(DDSLinkUploadTest, ThePlaceholderIsClampedToGLsLargestTexture)
{
    const std::uint32_t largest = GLTextureUpload::maxTextureSize();
    ASSERT_GT(largest, 0u);
    Ogre::TexturePtr texture = manual("wide.dds");
    GLTextureUpload::createPlaceholder(*texture, largest * 2, 4, Ogre::PF_A8R8G8B8, 0);
    EXPECT_EQ(texture->getWidth(), largest);
    EXPECT_EQ(texture->getHeight(), 4u);
    EXPECT_EQ(texture->getFormat(), Ogre::PF_A8R8G8B8);
}

TEST_F(DDSLinkUploadTest, MipMapCountsOfTheLink)
{
    struct Case
    {
        std::int32_t link;
        Ogre::uint32 levels;
    };
    // 64 × 32: a full chain below level 0 is six levels.
    const Case cases[] = {{-1, 6}, {GLTextureUpload::UNLIMITED_MIPMAPS, 6}, {0, 0}, {2, 2}};
    int index = 0;
    for (const Case& c : cases)
    {
        Ogre::TexturePtr texture = manual("mips" + std::to_string(index++) + ".dds");
        GLTextureUpload::createPlaceholder(*texture, 64, 32, Ogre::PF_A8R8G8B8, c.link);
        EXPECT_EQ(texture->getNumMipmaps(), c.levels) << c.link;
    }
}

TEST_F(DDSLinkUploadTest, LevelZeroTakesTheBuiltImage)
{
    Ogre::TexturePtr texture = manual("red.dds");
    GLTextureUpload::createPlaceholder(*texture, 4, 4, Ogre::PF_A8R8G8B8, 0);
    Ogre::Image red(Ogre::PF_A8R8G8B8, 4, 4);
    red.setTo(Ogre::ColourValue::Red);
    GLTextureUpload::uploadLevel0(*texture, red);

    Ogre::Image back(Ogre::PF_A8R8G8B8, 4, 4);
    texture->getBuffer(0, 0)->blitToMemory(back.getPixelBox());
    EXPECT_EQ(back.getColourAt(3, 3, 0), Ogre::ColourValue::Red);

    Ogre::Image small(Ogre::PF_A8R8G8B8, 2, 2);
    EXPECT_THROW(GLTextureUpload::uploadLevel0(*texture, small), Ogre::InvalidParametersException);
}
} // namespace
