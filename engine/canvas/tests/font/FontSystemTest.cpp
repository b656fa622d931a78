#include "FontTestSupport.h"

#include "engine/canvas/font/FreeTypeCharRenderable.h"
#include "engine/canvas/font/FreeTypeLogicalFont.h"
#include "engine/canvas/font/FreeTypePhysicalFont.h"
#include "engine/canvas/font/IFontTextureFactory.h"
#include "engine/canvas/font/IResourceProvider.h"
#include "engine/canvas/font/LogicalFontInfo.h"
#include "engine/canvas/font/MemoryFontTexture.h"
#include "engine/core/stream/MemoryDataStream.h"

#include <OgreException.h>

#include <gtest/gtest.h>

namespace
{
using FontTest::FontServices;
using Ogre::TOgreName;

class CountingProvider : public Ogre::IResourceProvider
{
public:
    explicit CountingProvider(int& deleted) : mDeleted(deleted) {}
    ~CountingProvider() override { ++mDeleted; }
    Ogre::Ext::DataStreamPtr openResource(const std::string&) override { return nullptr; }

private:
    int& mDeleted;
};

// Makes memory textures and counts what it was asked for.
class CountingFactory : public Ogre::IFontTextureFactory
{
public:
    explicit CountingFactory(const char* name, int* made = nullptr) : mName(name), mMade(made) {}
    const TOgreName& getName() const override { return mName; }
    Ogre::IFontTexture* createTexture(const TOgreName& name, std::int16_t width, std::int16_t height,
                                      Ogre::PixelFormat format, Ogre::IFontBuffer*) override
    {
        if (mMade)
            ++*mMade;
        auto* texture = new CountingTexture(name, mUploads);
        texture->initialise(width, height, format);
        return texture;
    }
    void destroyTexture(Ogre::IFontTexture* texture) override { delete texture; }
    int uploads() const { return *mUploads; }

private:
    class CountingTexture : public Ogre::MemoryFontTexture
    {
    public:
        CountingTexture(const TOgreName& name, std::shared_ptr<int> uploads) : MemoryFontTexture(name), mUploads(uploads) {}
        void blitFromMemory(const Ogre::PixelBox& source) override
        {
            ++*mUploads;
            MemoryFontTexture::blitFromMemory(source);
        }

    private:
        std::shared_ptr<int> mUploads;
    };
    TOgreName mName;
    int* mMade;
    std::shared_ptr<int> mUploads = std::make_shared<int>(0);
};

TEST(FontSystem, ASecondCreateInstanceKeepsTheFirstAndDeletesTheProviderItWasGiven)
{
    FontServices services;
    Ogre::FreeTypeFontSystem* first = services.system();
    int deleted = 0;
    EXPECT_TRUE(Ogre::FreeTypeFontSystem::createInstance(new CountingProvider(deleted)));
    EXPECT_EQ(services.system(), first);
    EXPECT_EQ(deleted, 1);
    EXPECT_NE(first->getResourceProvider(), nullptr);
}

TEST(FontSystem, FactoriesAreKeptByNameAndADuplicateIsRefused)
{
    FontServices services;
    Ogre::FreeTypeFontSystem& system = *services.system();
    EXPECT_NE(system.getFontTextureFactory(TOgreName("MemoryFontTexture")), nullptr);
    Ogre::IFontTextureFactory* ogre = system.getFontTextureFactory(TOgreName("OgreFontTexture"));
    ASSERT_NE(ogre, nullptr);
    auto* duplicate = new CountingFactory("OgreFontTexture");
    try
    {
        system.addFontTextureFactory(duplicate);
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "字体纹理工厂[OgreFontTexture]已经存在！");
        EXPECT_EQ(e.getSource(), "FreeTypeFontManager::addFontTextureFactory");
    }
    delete duplicate;
    EXPECT_EQ(system.getFontTextureFactory(TOgreName("OgreFontTexture")), ogre);
    system.removeFontTextureFactoryByName(TOgreName("NoSuchFactory"));
    EXPECT_EQ(system.getFontTextureFactories().size(), 2u);
}

TEST(FontSystem, GlyphPagesPackInOrderAndARectangleNoPageHoldsGetsNothing)
{
    FontServices services;
    Ogre::FreeTypeFontSystem& system = *services.system();
    EXPECT_EQ(system.allocateCharRenderable(511, 10).get(), nullptr);
    EXPECT_EQ(system.allocateCharRenderable(10, 600).get(), nullptr);
    EXPECT_TRUE(system.getFontBuffers().empty()) << "no page for a glyph no page can hold";

    auto at = [&](std::int16_t w, std::int16_t h) {
        Ogre::CharRenderablePtr c = system.allocateCharRenderable(w, h);
        auto* r = static_cast<Ogre::FreeTypeCharRenderable*>(c.get());
        return r ? std::make_tuple(r->x, r->y, r->page) : std::make_tuple<std::int16_t, std::int16_t>(-1, -1, nullptr);
    };
    auto first = at(10, 20);
    EXPECT_EQ(std::get<0>(first), 1);
    EXPECT_EQ(std::get<1>(first), 1);
    EXPECT_EQ(std::get<0>(at(10, 19)), 12);
    auto third = at(10, 17);
    EXPECT_EQ(std::get<0>(third), 1);
    EXPECT_EQ(std::get<1>(third), 22);
    auto fourth = at(5, 8);
    EXPECT_EQ(std::get<0>(fourth), 23);
    EXPECT_EQ(std::get<1>(fourth), 1);
    // A glyph as big as a page opens a second page; small ones still use the first.
    auto big = at(510, 510);
    EXPECT_NE(std::get<2>(big), std::get<2>(first));
    EXPECT_EQ(system.getFontBuffers().size(), 2u);
    EXPECT_EQ(std::get<2>(at(5, 8)), std::get<2>(first));
}

TEST(FontSystem, OnlyDirtyPagesUploadAndAChangedFactoryMakesNewTextures)
{
    FontServices services;
    Ogre::FreeTypeFontSystem& system = *services.system();
    int made = 0;
    auto* factory = new CountingFactory("Counting", &made);
    system.addFontTextureFactory(factory);
    system.setCurrentFontTextureFactory(TOgreName("Counting"));
    system.allocateCharRenderable(10, 10);
    system.allocateCharRenderable(510, 510);
    ASSERT_EQ(system.getFontBuffers().size(), 2u);
    system.updateFontTextures();
    EXPECT_EQ(factory->uploads(), 2);
    EXPECT_FALSE(system.isTexturesDirty());
    system.updateFontTextures();
    EXPECT_EQ(factory->uploads(), 2) << "nothing changed";
    system.allocateCharRenderable(4, 4);
    system.updateFontTextures();
    EXPECT_EQ(factory->uploads(), 3) << "only the first page changed";
    EXPECT_EQ(made, 2);
    system.setCurrentFontTextureFactory(TOgreName("Counting"));
    EXPECT_EQ(made, 2);
    EXPECT_NE(system.getFontBuffers().front()->getDeviceTexture().get(), nullptr) << "same name: nothing released";
    system.setCurrentFontTextureFactory(TOgreName("MemoryFontTexture"));
    EXPECT_EQ(system.getFontBuffers().front()->getDeviceTexture().get(), nullptr);
}

TEST(FontSystem, MissingAndDamagedFontFilesReachTheCaller)
{
    FontServices services;
    Ogre::FreeTypeFontSystem& system = *services.system();
    try
    {
        system.loadPhysicalFont(TOgreName("nothing.ttf"), "nothing.ttf");
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::FileNotFoundException& e)
    {
        EXPECT_EQ(e.getDescription(), "在所有资源组里找不到资源:nothing.ttf");
    }
    static char junk[] = "this is not a font file, only some text to read";
    auto garbage = std::make_shared<Ogre::Ext::MemoryDataStream>(TOgreName("garbage.ttf"), junk, sizeof(junk));
    try
    {
        system.createPhysicalFont(TOgreName("garbage.ttf"), garbage);
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::InternalErrorException& e)
    {
        EXPECT_EQ(e.getDescription(), "载入TTF字体失败garbage.ttf");
        EXPECT_EQ(e.getSource(), "FreeTypePhysicalFont::load");
    }
    EXPECT_TRUE(system.getPhysicalFonts().empty());
    EXPECT_EQ(system.createPhysicalFont(TOgreName("empty"), nullptr).get(), nullptr);
}

TEST(FontSystem, LogicalFontsAreSharedByNameAndReleasedWhenOnlyTheCallerHoldsThem)
{
    FontServices services;
    Ogre::FreeTypeFontSystem& system = *services.system();
    Ogre::PhysicalFontPtr physical = system.loadPhysicalFont(TOgreName("DejaVuSans.ttf"), "DejaVuSans.ttf");
    ASSERT_NE(physical.get(), nullptr);
    EXPECT_EQ(system.loadPhysicalFont(TOgreName("DejaVuSans.ttf"), "other.ttf").get(), physical.get());
    Ogre::LogicalFontInfo info(TOgreName("Body"));
    info.fontFamilyName = TOgreName("DejaVuSans.ttf");
    Ogre::LogicalFontPtr font = system.createLogicalFont(info);
    ASSERT_NE(font.get(), nullptr);
    info.fontSize = Ogre::Vector2(20, 20);
    EXPECT_EQ(system.createLogicalFont(info).get(), font.get()) << "the name decides";
    {
        Ogre::LogicalFontPtr third = font;
        system.releaseLogicalFont(font);
        EXPECT_NE(system.getLogicalFont(TOgreName("Body")).get(), nullptr);
    }
    system.releaseLogicalFont(font);
    EXPECT_EQ(system.getLogicalFont(TOgreName("Body")).get(), nullptr);
    info.fontFamilyName = TOgreName("notloaded.ttf");
    info.OgreObject::setName(TOgreName("Other"));
    EXPECT_EQ(system.createLogicalFont(info).get(), nullptr);
}

TEST(FontSystem, FontsHeldPastTheShutdownKeepTheirLibraryUntilTheyGo)
{
    FontServices services;
    Ogre::PhysicalFontPtr physical =
        services.system()->loadPhysicalFont(TOgreName("DejaVuSans.ttf"), "DejaVuSans.ttf");
    ASSERT_NE(physical.get(), nullptr);
    Ogre::LogicalFontInfo info(TOgreName("Outlined"));
    info.fontFamilyName = TOgreName("DejaVuSans.ttf");
    info.borderSize = Ogre::Vector2(1, 1);
    Ogre::LogicalFontPtr font = services.system()->createLogicalFont(info);
    ASSERT_NE(font.get(), nullptr);

    Ogre::CanvasTextSteps::destroyFontSystem();
    ASSERT_EQ(Ogre::FreeTypeFontSystem::getInstance(), nullptr);
    // The held face still works through its library: a new size is made with it.
    auto* face = static_cast<Ogre::FreeTypePhysicalFont*>(physical.get());
    EXPECT_NE(face->getFontSize(31, 31, 72, 72, false), nullptr);
    // Their release ends the library (under the sanitizer: no freed FreeType state read).
    font.release();
    physical.release();

    // A new system starts its own library.
    ASSERT_TRUE(Ogre::CanvasTextSteps::createFontSystem());
    EXPECT_NE(services.system()->loadPhysicalFont(TOgreName("DejaVuSans.ttf"), "DejaVuSans.ttf").get(), nullptr);
}
} // namespace

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"

namespace
{
TEST(LogicalFontInfo, EveryFieldSurvivesTheObjectStreamAndTheDescriptionNamesThem)
{
    Ogre::LogicalFontInfo info(TOgreName("Title"));
    info.fontFamilyName = TOgreName("wqy-zenhei.ttc");
    info.fontSize = Ogre::Vector2(0, 14);
    info.dpi = Ogre::Vector2(72, 96);
    info.italic = true;
    info.embolden = Ogre::Vector2(0.5f, 1);
    info.emboldenSecond = Ogre::Vector2(1, 0);
    info.fontColor = Ogre::ColourValue(1, 0.5f, 0, 1);
    info.borderColor = Ogre::ColourValue(0, 0, 1, 0.5f);
    info.borderSize = Ogre::Vector2(1, 1);
    info.borderOffset = Ogre::Vector2(2, 1);
    info.padSpace = Ogre::Vector4(1, 2, 3, 4);
    info.baseLineOffset = Ogre::Vector2(0, -1);
    info.antiAliased = false;
    info.useBitmap = true;
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(64));
    {
        Ogre::Ext::StreamSerialiser writer(data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        Ogre::Stream stream(writer);
        ASSERT_TRUE(info.save(stream));
    }
    data->seek(0);
    Ogre::Ext::StreamSerialiser reader(data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    Ogre::Stream stream(reader);
    Ogre::LogicalFontInfo loaded;
    // The stream keeps the load record.
    ASSERT_TRUE(loaded.load(stream, new Ogre::Linker(&loaded)));
    EXPECT_EQ(loaded.getName(), TOgreName("Title"));
    EXPECT_EQ(loaded.getDescription(), info.getDescription());
    EXPECT_EQ(loaded.padSpace, info.padSpace);
    EXPECT_EQ(loaded.useBitmap, true);
    EXPECT_EQ(loaded.underLine, false);
    EXPECT_TRUE(data->eof()) << "nothing left unread";

    FontServices services;
    Ogre::OgreObject* made = Ogre::OgreObject::createObject(TOgreName("LogicalFontInfo"), TOgreName("byName"));
    ASSERT_NE(Ogre::LogicalFontInfo::castFrom(made), nullptr);
    EXPECT_EQ(Ogre::LogicalFontInfo::castFrom(made)->fontFamilyName, TOgreName("宋体"));
    Ogre::OgreObject::destroyObject(made);
    const std::string text = info.getDescription();
    for (const char* part : {"字体名称:wqy-zenhei.ttc ; ", "字体大小:TVector2(0, 14) ; ", "是否斜体:1 ; ",
                             "字符渲染时的间隔大小:left1,top2,right3,bottom4 ; ", "是否使用内嵌位图字体:1 ; "})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}
} // namespace

#include "engine/canvas/font/ResourceProviderOgre.h"
#include "engine/core/baseroot/BaseRoot.h"

namespace
{
TEST(BaseRootFunctions, TheRootIsMadeOnceAndGoesOnce)
{
    EngineTest::ScopedWorkDir folder;
    Ogre::destroyBaseRoot();
    EXPECT_EQ(Ogre::BaseRoot::getSingletonPtr(), nullptr);
    Ogre::createBaseRoot("base.log");
    Ogre::BaseRoot* root = Ogre::BaseRoot::getSingletonPtr();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isInitialised());
    Ogre::createBaseRoot("other.log");
    EXPECT_EQ(Ogre::BaseRoot::getSingletonPtr(), root);
    // The provider reads through the root's resource locations.
    Ogre::BaseResourceGroupManager::getSingleton().addResourceLocation(FontTest::DEJAVU_FOLDER, "FileSystem");
    Ogre::ResourceProviderOgre provider;
    Ogre::Ext::DataStreamPtr font = provider.openResource("DejaVuSans.ttf");
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->size(), 100000u);
    font.reset();
    Ogre::destroyBaseRoot();
    EXPECT_EQ(Ogre::BaseRoot::getSingletonPtr(), nullptr);
    Ogre::destroyBaseRoot();
}
} // namespace
