#include "../RenderTestSupport.h"

#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/ddslink/DDSLinkFile.h"
#include "engine/render/ddslink/DDSLinkScriptLoader.h"
#include "engine/render/ddslink/DDSLinkTextureLoader.h"
#include "engine/render/ddslink/IDDSLinkTextureFill.h"
#include "engine/render/ddslink/PixelFormatNumbers.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreTexture.h>

#include <gtest/gtest.h>

namespace DDSLinkTestTypes
{
// A class with a factory that a link file must still not create.
struct Stranger : Ogre::OgreObject
{
    OGRE_DECLARE_CLASS(Stranger)
    explicit Stranger(const Ogre::TOgreName& name) : Ogre::OgreObject(name) { ++made; }
    static int made;
};
int Stranger::made = 0;
OGRE_IMPLEMENT_CLASS(Stranger, "DDSLinkTestStranger", &Ogre::OgreObject::msClassInfo);
} // namespace DDSLinkTestTypes

namespace
{
using namespace RenderTest;
using Ogre::DDSLinkFile;
using Ogre::Stream;
using Ogre::TOgreName;

Ogre::DataStreamPtr memory(const char* name)
{
    Ogre::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    static_cast<Ogre::DynamicMemoryDataStream&>(*data).setName(TOgreName(name));
    return data;
}

DDSLinkFile link(const char* name, std::uint32_t width, std::uint32_t height, std::uint32_t format,
                 std::int32_t mipmaps)
{
    DDSLinkFile made{TOgreName(name)};
    made.set(width, height, format, mipmaps, TOgreName("data/full.dds"), TOgreName("data/preview.dds"));
    return made;
}

// A ".ddsinfo" object graph of the given objects.
Ogre::DataStreamPtr graphFile(const char* fileName, std::vector<Ogre::OgreObject*> objects)
{
    Ogre::DataStreamPtr data = memory(fileName);
    {
        Stream writer(data);
        for (Ogre::OgreObject* object : objects)
            object->addToStream(writer, 1);
        EXPECT_TRUE(writer.save());
    }
    data->seek(0);
    return data;
}

class DDSLinks : public ::testing::Test
{
protected:
    DDSLinks()
    {
        Ogre::OgreObject::registerOgreFactory(DDSLinkFile::getStaticClassInfo(), &links);
    }
    ~DDSLinks() override { Ogre::OgreObject::unregisterOgreFactory(DDSLinkFile::getStaticClassInfo()); }

    Ogre::TexturePtr texture(const char* name)
    {
        return Ogre::static_pointer_cast<Ogre::Texture>(helper.getByName(name));
    }
    void parse(Ogre::DataStreamPtr data) { loader.parseScript(data, ""); }

    OgreSetup ogre;
    Ogre::TObjectFactory<DDSLinkFile> links;
    Ogre::Ext::ResourceManagerHelper helper{ogre.textures, true, true};
    Ogre::Ext::DDSLinkScriptLoader loader{helper};
};

TEST_F(DDSLinks, RecordsOfBothVersionsReadBack)
{
    DDSLinkFile first = link("round.dds", 256, 128, 17, 5);
    DDSLinkFile second = link("preview.dds", 64, 64, 12, -1);
    second.setPreviewRange(TOgreName("data/pack.bin"), 1024, 333);
    Ogre::DataStreamPtr data = graphFile("round.ddsinfo", {&first, &second});

    Stream reader(data);
    ASSERT_TRUE(reader.loadAll());
    ASSERT_EQ(reader.getBag().size(), 2u);
    const DDSLinkFile* a = DDSLinkFile::castFrom(reader.getBag()[0].object);
    const DDSLinkFile* b = DDSLinkFile::castFrom(reader.getBag()[1].object);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getName(), TOgreName("round.dds"));
    EXPECT_EQ(a->getVersion(), 0u);
    EXPECT_EQ(a->getWidth(), 256u);
    EXPECT_EQ(a->getHeight(), 128u);
    EXPECT_EQ(a->getPixelFormat(), 17u);
    EXPECT_EQ(a->getMipmaps(), 5);
    EXPECT_EQ(a->getFileNames(), (DDSLinkFile::NameList{TOgreName("data/full.dds"), TOgreName("data/preview.dds")}));
    EXPECT_EQ(a->getLoadState(), DDSLinkFile::NOT_LOADED);
    EXPECT_EQ(b->getVersion(), 1u);
    EXPECT_EQ(b->getFileNames()[1], TOgreName("data/pack.bin"));
    EXPECT_EQ(b->getPreviewOffset(), 1024u);
    EXPECT_EQ(b->getPreviewSize(), 333u);
    reader.destroyLoadedObjects();

    // The bare record: version 1 is the preview range longer.
    auto recordSize = [](const DDSLinkFile& record) {
        Ogre::DataStreamPtr out = memory("record");
        Ogre::Ext::StreamSerialiser writer(out, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        record.writeRecord(writer);
        return out->tell();
    };
    DDSLinkFile plain = link("preview.dds", 64, 64, 12, -1);
    plain.setPreviewRange(TOgreName("data/pack.bin"), 0, 0);
    DDSLinkFile versionZero = link("preview.dds", 64, 64, 12, -1);
    versionZero.set(64, 64, 12, -1, TOgreName("data/full.dds"), TOgreName("data/pack.bin"));
    EXPECT_EQ(recordSize(plain), recordSize(versionZero) + 8);

    Ogre::DataStreamPtr out = memory("record");
    {
        Ogre::Ext::StreamSerialiser writer(out, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        second.writeRecord(writer);
    }
    out->seek(0);
    EXPECT_TRUE(DDSLinkFile::isLinkStream(out));
    EXPECT_EQ(out->tell(), 0u);
    Ogre::Ext::StreamSerialiser reading(out, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    DDSLinkFile readBack;
    ASSERT_TRUE(readBack.readRecord(reading));
    EXPECT_EQ(readBack.getPreviewSize(), 333u);
}

TEST_F(DDSLinks, IsLinkStreamKeepsThePosition)
{
    Ogre::DataStreamPtr data = memory("probe");
    const char bytes[] = "xxDLK yy";
    data->write(bytes, 8);
    for (std::size_t at : {0u, 2u, 6u})
    {
        data->seek(at);
        EXPECT_EQ(DDSLinkFile::isLinkStream(data), at == 2) << at;
        EXPECT_EQ(data->tell(), at);
    }
}

TEST_F(DDSLinks, EachLinkDeclaresAManualTexture)
{
    DDSLinkFile full = link("declared.dds", 512, 256, 12, 4);
    DDSLinkFile defaults = link("defaults.dds", 32, 16, 17, -1);
    DDSLinkFile none = link("nomips.dds", 8, 8, 1, 0);
    parse(graphFile("set.ddsinfo", {&full, &defaults, &none}));

    Ogre::TexturePtr declared = texture("declared.dds");
    ASSERT_TRUE(declared);
    EXPECT_TRUE(declared->isManuallyLoaded());
    EXPECT_FALSE(declared->isLoaded());
    EXPECT_EQ(declared->getTextureType(), Ogre::TEX_TYPE_2D);
    EXPECT_EQ(declared->getWidth(), 512u);
    EXPECT_EQ(declared->getHeight(), 256u);
    EXPECT_EQ(declared->getDepth(), 1u);
    EXPECT_EQ(declared->getNumMipmaps(), 4u);
    EXPECT_EQ(declared->getFormat(), Ogre::PF_A8R8G8B8);
    EXPECT_EQ(declared->getOrigin(), "set.ddsinfo");
    EXPECT_TRUE(helper.isKeepRegistered(*declared));
    EXPECT_EQ(texture("defaults.dds")->getNumMipmaps(), ogre.textures.getDefaultNumMipmaps());
    EXPECT_EQ(texture("defaults.dds")->getFormat(), Ogre::PF_DXT1);
    EXPECT_EQ(texture("nomips.dds")->getNumMipmaps(), 0u);

    // The texture's loader owns the link.
    Ogre::Ext::DDSLinkTextureLoader* owner = loader.getLoader(TOgreName("DECLARED.dds"));
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->getLink().getWidth(), 512u);

    // Kept registered: the unreferenced walk unloads it and keeps it.
    declared.reset();
    helper.unloadUnreferencedResources();
    EXPECT_TRUE(texture("declared.dds"));
}

TEST_F(DDSLinks, ADuplicateNameKeepsTheFirstTexture)
{
    DDSLinkFile first = link("Twice.dds", 64, 64, 12, 1);
    DDSLinkFile second = link("twice.DDS", 128, 128, 17, 1);
    parse(graphFile("one.ddsinfo", {&first}));
    parse(graphFile("two.ddsinfo", {&second}));
    Ogre::TexturePtr kept = texture("twice.dds");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getWidth(), 64u);
    EXPECT_EQ(kept->getFormat(), Ogre::PF_A8R8G8B8);
    EXPECT_EQ(kept->getOrigin(), "one.ddsinfo");
    const auto warnings = ogre.linesStarting("纹理重名：");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].level, 3);
    EXPECT_EQ(loader.getLoader(TOgreName("twice.dds"))->getLink().getWidth(), 64u);
}

TEST_F(DDSLinks, OnlyTheLowerCaseExtensionIsRead)
{
    DDSLinkFile upper = link("upper.dds", 4, 4, 12, 0);
    parse(graphFile("Capitals.DDSINFO", {&upper}));
    EXPECT_FALSE(texture("upper.dds"));
    parse(graphFile("lower.ddsinfo", {&upper}));
    EXPECT_TRUE(texture("upper.dds"));
}

// A link of an unknown version cannot be read on in step: the whole file is refused.
struct FutureLink : DDSLinkFile
{
    using DDSLinkFile::DDSLinkFile;
    bool save(Stream& stream) override
    {
        if (!OgreObject::save(stream))
            return false;
        const std::uint32_t magic = MAGIC, version = 2, extra = 99;
        stream.getSerialiser().write(&magic);
        stream.getSerialiser().write(&version);
        stream.getSerialiser().write(&extra);
        return true;
    }
};

TEST_F(DDSLinks, AnUnknownVersionRefusesItsFile)
{
    DDSLinkFile before = link("before.dds", 4, 4, 12, 0);
    FutureLink future{TOgreName("future.dds")};
    parse(graphFile("future.ddsinfo", {&before, &future}));
    EXPECT_FALSE(texture("before.dds"));
    EXPECT_FALSE(texture("future.dds"));
    EXPECT_FALSE(ogre.linesStarting("DDS链接版本未知：[future.dds]").empty());
    EXPECT_FALSE(ogre.linesStarting("DDS链接文件无法读取：[future.ddsinfo]").empty());
}

TEST_F(DDSLinks, OtherClassesAreNotCreated)
{
    Ogre::TObjectFactory<DDSLinkTestTypes::Stranger> strangers;
    Ogre::OgreObject::registerOgreFactory(DDSLinkTestTypes::Stranger::getStaticClassInfo(), &strangers);
    DDSLinkFile good = link("beside.dds", 4, 4, 12, 0);
    DDSLinkTestTypes::Stranger stranger{TOgreName("stranger")};
    const int madeBefore = DDSLinkTestTypes::Stranger::made;
    parse(graphFile("mixed.ddsinfo", {&good, &stranger}));
    Ogre::OgreObject::unregisterOgreFactory(DDSLinkTestTypes::Stranger::getStaticClassInfo());
    EXPECT_EQ(DDSLinkTestTypes::Stranger::made, madeBefore);
    EXPECT_FALSE(texture("beside.dds"));
    EXPECT_FALSE(ogre.linesStarting("DDS链接文件无法读取：[mixed.ddsinfo]").empty());
}

struct RecordingFill : Ogre::IDDSLinkTextureFill
{
    std::vector<std::pair<std::string, std::uint32_t>> filled;
    void fill(Ogre::Texture& texture, DDSLinkFile& link) override
    {
        filled.emplace_back(texture.getName(), link.getWidth());
    }
};

TEST_F(DDSLinks, TheLoaderHandsTextureAndLinkToTheFill)
{
    DDSLinkFile declared = link("filled.dds", 16, 16, 12, 0);
    parse(graphFile("fill.ddsinfo", {&declared}));
    Ogre::Ext::DDSLinkTextureLoader* owner = loader.getLoader(TOgreName("filled.dds"));
    ASSERT_TRUE(owner);
    Ogre::Texture& target = *texture("filled.dds");

    EXPECT_THROW(owner->loadResource(&target), Ogre::InternalErrorException);
    EXPECT_FALSE(ogre.linesStarting("DDS链接纹理无法载入：[filled.dds]").empty());

    RecordingFill fill;
    Ogre::Ext::DDSLinkTextureLoader::setFill(&fill);
    owner->loadResource(&target);
    Ogre::Ext::DDSLinkTextureLoader::setFill(nullptr);
    ASSERT_EQ(fill.filled.size(), 1u);
    EXPECT_EQ(fill.filled[0], std::make_pair(std::string("filled.dds"), 16u));
}

TEST(PixelFormatNumbers, StoredNumbersMapByName)
{
    using Ogre::Ext::PixelFormatNumbers;
    const std::pair<std::uint32_t, Ogre::PixelFormat> cases[] = {
        {0, Ogre::PF_UNKNOWN},    {1, Ogre::PF_L8},          {5, Ogre::PF_BYTE_LA}, {12, Ogre::PF_A8R8G8B8},
        {17, Ogre::PF_DXT1},      {21, Ogre::PF_DXT5},       {26, Ogre::PF_X8R8G8B8}, {28, Ogre::PF_R8G8B8A8},
        {31, Ogre::PF_R3G3B2},    {43, Ogre::PF_RG8},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(PixelFormatNumbers::fromFileNumber(c.first), c.second) << c.first;
        EXPECT_EQ(PixelFormatNumbers::toFileNumber(c.second), c.first) << c.first;
    }
    // PF_A4L4 is gone, and numbers past the old list are unknown.
    EXPECT_EQ(PixelFormatNumbers::fromFileNumber(4), Ogre::PF_UNKNOWN);
    EXPECT_EQ(PixelFormatNumbers::fromFileNumber(44), Ogre::PF_UNKNOWN);
    for (std::uint32_t number = 0; number < 44; ++number)
    {
        const Ogre::PixelFormat format = PixelFormatNumbers::fromFileNumber(number);
        if (format != Ogre::PF_UNKNOWN)
        {
            EXPECT_EQ(PixelFormatNumbers::toFileNumber(format), number) << number;
        }
    }
}
} // namespace
