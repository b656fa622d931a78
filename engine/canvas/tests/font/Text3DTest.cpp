#include "FakeFont.h"
#include "FontTestSupport.h"

#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/OgreFontTexture.h"
#include "engine/canvas/font/Text3D.h"
#include "engine/canvas/font/Text3DFactory.h"
#include "engine/core/object/ChunkId.h"

#include <OgreCamera.h>
#include <OgreHardwareBuffer.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

namespace
{
using FontTest::FontServices;
using Ogre::TOgreName;
using FontTest::FakeFont;
using FontTest::PageTexture;
using FontTest::TestFontManager;

struct Scene : FontServices
{
    TestFontManager fonts;
    FakeFont* font = nullptr;
    Scene()
    {
        Ogre::NameValuePairList params{{"type", "fake"}};
        font = static_cast<FakeFont*>(fonts.create(TOgreName("Fake"), false, nullptr, &params).get());
        font->pageA = Ogre::FontTexturePtr(new PageTexture(page("pageA")));
        font->pageB = Ogre::FontTexturePtr(new PageTexture(page("pageB")));
    }
    Ogre::TexturePtr page(const char* name)
    {
        Ogre::TexturePtr texture = ogre.textures.create(name, Ogre::RGN_DEFAULT).staticCast<Ogre::Texture>();
        texture->setWidth(512);
        texture->setHeight(512);
        return texture;
    }
};

template <class T> std::vector<T> readSource(Ogre::Text3D& text, unsigned short source)
{
    Ogre::RenderOperation op;
    text.getRenderOperation(op);
    const Ogre::HardwareVertexBufferSharedPtr& buffer = op.vertexData->vertexBufferBinding->getBuffer(source);
    std::vector<T> values(buffer->getSizeInBytes() / sizeof(T));
    buffer->readData(0, buffer->getSizeInBytes(), values.data());
    return values;
}

TEST(Text3D, QuadsScaleToTheCharacterHeightAndTakeTheirColours)
{
    Scene scene;
    Ogre::Text3D text("label");
    EXPECT_EQ(text.getRenderQueueGroup(), 55);
    EXPECT_EQ(text.getFontName(), TOgreName("Text3D"));
    text.setFontName(TOgreName("Fake"));
    text.setText(u"abca");
    text.setColours({0xFFFF0000, 0xFF00FF00});
    text.setCharHeight(2);
    ASSERT_TRUE(text.isDirty());
    text.rebuild();
    ASSERT_EQ(text.getLayout().size(), 4u);
    Ogre::RenderOperation op;
    text.getRenderOperation(op);
    EXPECT_EQ(op.vertexData->vertexCount, 16u);
    EXPECT_EQ(op.indexData->indexCount, 24u);
    EXPECT_EQ(op.indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_16BIT);

    // Height 2 over line height 20: the first 10 x 20 glyph spans 1 x 2.
    const std::vector<float> positions = readSource<float>(text, 0);
    EXPECT_FLOAT_EQ(positions[0], 0);
    EXPECT_FLOAT_EQ(positions[1], 0);
    EXPECT_FLOAT_EQ(positions[9], 1);
    EXPECT_FLOAT_EQ(positions[4], 2);
    EXPECT_EQ(text.getBoundingBox().getMaximum(), Ogre::Vector3(4, 2, 0));

    // Two pages, two texture units: the c quad uses set 1 and shows (2, 2) on set 0.
    Ogre::Pass* pass = text.getMaterial()->getTechnique(0)->getPass(0);
    ASSERT_EQ(pass->getNumTextureUnitStates(), 2u);
    EXPECT_EQ(pass->getTextureUnitState(1)->getTextureCoordSet(), 1u);
    const std::vector<float> coords = readSource<float>(text, 1);
    const std::size_t c = 2 * 4 * 4; // third quad, four vertices of two pairs
    EXPECT_FLOAT_EQ(coords[c], 2.0f);
    EXPECT_FLOAT_EQ(coords[c + 2], 20.0f / 512);

    // Two colours over four glyphs: the last two keep the second.
    const std::vector<std::uint32_t> colours = readSource<std::uint32_t>(text, 2);
    const Ogre::VertexElementType type = Ogre::VertexElement::getBestColourVertexElementType();
    EXPECT_EQ(colours[0], Ogre::VertexElement::convertColourValue(Ogre::ColourValue::Red, type));
    for (std::size_t v = 4; v < 16; ++v)
        EXPECT_EQ(colours[v], Ogre::VertexElement::convertColourValue(Ogre::ColourValue::Green, type)) << v;

    text.setText(u"abca");
    EXPECT_FALSE(text.isDirty()) << "the same text";
    text.setText(u"a\nb");
    EXPECT_TRUE(text.getColours().empty());
    text.rebuild();
    EXPECT_FLOAT_EQ(text.getLayout()[1].glyph.y, 20) << "the second line one line height lower in layout space";
}

TEST(Text3D, AMissingFontIsLoggedOnceAChange)
{
    Scene scene;
    Ogre::MaterialManager::getSingleton().initialise();
    Ogre::SceneManager* manager = scene.ogre.root.createSceneManager();
    Ogre::Camera* camera = manager->createCamera("eye");
    Ogre::Text3D text("label");
    text.setFontName(TOgreName("Nothing"));
    text.setText(u"abc");
    EXPECT_NO_THROW(text._notifyCurrentCamera(camera));
    EXPECT_NO_THROW(text._notifyCurrentCamera(camera));
    EXPECT_EQ(scene.ogre.linesStarting("找不到字体：Nothing").size(), 1u);
    text.setText(u"abcd");
    text._notifyCurrentCamera(camera);
    EXPECT_EQ(scene.ogre.linesStarting("找不到字体：Nothing").size(), 2u);
    scene.ogre.root.destroySceneManager(manager);
}

TEST(Text3D, LongTextsUseWideIndices)
{
    Scene scene;
    Ogre::Text3D text("long");
    text.setFontName(TOgreName("Fake"));
    text.setText(std::u16string(16385, u'a'));
    text.rebuild();
    Ogre::RenderOperation op;
    text.getRenderOperation(op);
    ASSERT_EQ(op.indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
    std::vector<std::uint32_t> indices(op.indexData->indexCount);
    op.indexData->indexBuffer->readData(0, indices.size() * 4, indices.data());
    EXPECT_EQ(indices[6 * 16384 + 5], 4u * 16384 + 3);
    EXPECT_EQ(Ogre::Text3DFactory().getChunkId(), Ogre::ChunkId::TX3D);
}
} // namespace
