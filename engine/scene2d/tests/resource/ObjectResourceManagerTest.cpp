#include "RenderTestSupport.h"

#include "engine/core/property/Property.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/scene2d/resource/AniTextureRecord.h"
#include "engine/scene2d/resource/EffectObjectResource.h"
#include "engine/scene2d/resource/MaterialObjectResource.h"
#include "engine/scene2d/resource/MeshObjectResource.h"
#include "engine/scene2d/resource/ObjectResourceManager.h"
#include "engine/scene2d/resource/SequenceImageObjectResource.h"
#include "engine/scene2d/resource/StaticImageObjectResource.h"

#include <gtest/gtest.h>

#include <OgreException.h>

#include <functional>
#include <memory>

namespace
{
using namespace Ogre;
using Serialiser = Ext::StreamSerialiser;

struct ResourceFixture : public ::testing::Test
{
    RenderTest::OgreSetup ogre;
    PropertySystem properties;
    std::unique_ptr<ObjectResourceManager> manager{new ObjectResourceManager()};

    ~ResourceFixture() override { manager.reset(); }

    // A named stream whose bytes the body writes through a serialiser.
    static DataStreamPtr file(const std::string& name, const std::function<void(Serialiser&)>& body)
    {
        DataStreamPtr out(new DynamicMemoryDataStream(256));
        {
            Serialiser serialiser(out);
            body(serialiser);
        }
        out->seek(0);
        return DataStreamPtr(new Ext::MemoryDataStream(TOgreName(name), out));
    }

    static void text(Serialiser& s, const std::string& value) { s.write(&value); }
    static void reals(Serialiser& s, std::initializer_list<float> values)
    {
        for (float value : values)
            s.write(&value);
    }

    void parse(DataStreamPtr stream) { manager->parseScript(stream, ""); }

    template <class T> std::shared_ptr<T> get(const std::string& name)
    {
        return std::dynamic_pointer_cast<T>(manager->getByName(TOgreName(name)));
    }

    bool logged(const std::string& text)
    {
        for (const EngineTest::LoggedLine& line : ogre.log.lines())
            if (line.text == text)
                return true;
        return false;
    }
};

// The image content as one "ORBF" version stores it.
void imageContent(Serialiser& s, std::uint16_t version, bool transparent)
{
    ResourceFixture::text(s, "block.dbk");
    ResourceFixture::reals(s, {3, 4});
    if (version == 1)
    {
        s.write(&transparent);
    }
    else
    {
        const std::int32_t type = SBT_ADD;
        s.write(&type);
    }
    if (version >= 3)
    {
        const bool custom = true;
        const std::int32_t source = 6, dest = 9;
        const bool depth = false;
        s.write(&custom);
        s.write(&source);
        s.write(&dest);
        s.write(&depth);
    }
    ResourceFixture::reals(s, {0.5f, 0.25f, 1, 1});
    const std::uint32_t segments = 2;
    s.write(&segments);
    ResourceFixture::reals(s, {0, 0.5f, 0.1f, 0.5f, 0.5f, 0.9f});
}

TEST_F(ResourceFixture, ImageContentFollowsTheChunkVersion)
{
    struct Case
    {
        std::uint16_t version;
        bool transparent;
        std::int32_t blendType;
        bool custom;
        std::int32_t source, dest;
    };
    const Case cases[] = {
        {1, true, SBT_TRANSPARENT_ALPHA, false, 0, 1},
        {1, false, SBT_REPLACE, false, 0, 1},
        {2, false, SBT_ADD, false, 0, 1},
        {5, false, SBT_ADD, true, 6, 9},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        const std::string name = "StaticImageObjectResource.v" + std::to_string(index++) + ".orb";
        parse(file(name, [&](Serialiser& s) {
            s.writeChunkBegin(ObjectResourceManager::ORBF_CHUNK_ID, c.version);
            text(s, "StaticImageObjectResource");
            imageContent(s, c.version, c.transparent);
            text(s, "tex.dds");
            s.writeChunkEnd(ObjectResourceManager::ORBF_CHUNK_ID);
        }));
        auto image = get<StaticImageObjectResource>(name);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->getSceneBlendType(), c.blendType) << name;
        EXPECT_EQ(image->getUseCustomBlendType(), c.custom) << name;
        EXPECT_EQ(image->getSourceBlendFactor(), c.source) << name;
        EXPECT_EQ(image->getDestBlendFactor(), c.dest) << name;
        EXPECT_EQ(image->getDepthBufferWrite(), !c.custom) << name;
        EXPECT_EQ(image->getAnchor(), Vector2(3, 4));
        EXPECT_EQ(image->getTextureName(), TOgreName("tex.dds"));
        EXPECT_EQ(image->getDynamicBlock()->getName(), TOgreName("block.dbk"));
        ASSERT_EQ(image->getSegmentCount(), 2u);
        EXPECT_FLOAT_EQ(image->getSegment(1)->zLayer, 0.9f);
        EXPECT_EQ(image->getOriginName(), TOgreName(name));
    }
}

TEST_F(ResourceFixture, ThreeDAnchorsAndSequenceSizesComeWithTheirVersions)
{
    for (std::uint16_t version : {3, 4})
    {
        const std::string name = "MeshObjectResource.a.b" + std::to_string(version) + ".orb";
        parse(file(name, [&](Serialiser& s) {
            s.writeChunkBegin(ObjectResourceManager::ORBF_CHUNK_ID, version);
            text(s, "MeshObjectResource");
            text(s, "");
            text(s, "hero.mesh");
            text(s, "idle");
            if (version >= 4)
                reals(s, {5, 6});
            s.writeChunkEnd(ObjectResourceManager::ORBF_CHUNK_ID);
        }));
        auto mesh = get<MeshObjectResource>(name);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->getMeshName(), TOgreName("hero.mesh"));
        EXPECT_EQ(mesh->getDefaultAnimation(), TOgreName("idle"));
        EXPECT_EQ(mesh->getAnchor(), version == 3 ? Vector2(0, -65535) : Vector2(5, 6));
    }
    for (std::uint16_t version : {4, 5})
    {
        const std::string name = "SequenceImageObjectResource.s" + std::to_string(version) + ".orb";
        parse(file(name, [&](Serialiser& s) {
            s.writeChunkBegin(ObjectResourceManager::ORBF_CHUNK_ID, version);
            text(s, "SequenceImageObjectResource");
            imageContent(s, version, false);
            const std::uint32_t frames = 1;
            s.write(&frames);
            text(s, "f0.dds");
            reals(s, {0.5f, 0.25f, 1, 0.75f}); // left top stored y first
            reals(s, {2});
            if (version >= 5)
                reals(s, {64, 48});
            s.writeChunkEnd(ObjectResourceManager::ORBF_CHUNK_ID);
        }));
        auto sequence = get<SequenceImageObjectResource>(name);
        ASSERT_TRUE(sequence);
        ASSERT_EQ(sequence->getFrames().size(), 1u);
        EXPECT_EQ(sequence->getFrames()[0]->leftTop, Vector2(0.25f, 0.5f));
        EXPECT_EQ(sequence->getFrames()[0]->rightBottom, Vector2(1, 0.75f));
        EXPECT_EQ(sequence->getTextureName(), TOgreName("f0.dds"));
        EXPECT_FLOAT_EQ(sequence->getSequenceLength(), 2);
        EXPECT_EQ(sequence->getImageSize(), version == 4 ? Vector2(32, 32) : Vector2(64, 48));
    }
}

TEST_F(ResourceFixture, FilesThatGiveNoResourceOrDefaults)
{
    // Another stored class: the resource keeps its defaults.
    parse(file("MeshObjectResource.other.orb", [](Serialiser& s) {
        s.writeChunkBegin(ObjectResourceManager::ORBF_CHUNK_ID, 1);
        text(s, "EffectObjectResource");
        text(s, "x");
        text(s, "boom");
        s.writeChunkEnd(ObjectResourceManager::ORBF_CHUNK_ID);
    }));
    auto other = get<MeshObjectResource>("MeshObjectResource.other.orb");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->getMeshName(), TOgreName("default.mesh"));

    // A newer chunk is skipped whole: nothing is made and nothing after it is read.
    parse(file("MeshObjectResource.new.orb", [](Serialiser& s) {
        s.writeChunkBegin(ObjectResourceManager::ORBF_CHUNK_ID, 6);
        text(s, "MeshObjectResource");
        s.writeChunkEnd(ObjectResourceManager::ORBF_CHUNK_ID);
    }));
    EXPECT_FALSE(manager->resourceExists(TOgreName("MeshObjectResource.new.orb")));

    // A segment count beyond the chunk, a class nobody registered, an empty stream.
    parse(file("StaticImageObjectResource.bad.orb", [](Serialiser& s) {
        s.writeChunkBegin(ObjectResourceManager::ORBF_CHUNK_ID, 5);
        text(s, "StaticImageObjectResource");
        text(s, "");
        reals(s, {0, 0});
        const std::int32_t type = 0;
        s.write(&type);
        const bool flag = false;
        const std::int32_t factor = 0;
        s.write(&flag);
        s.write(&factor);
        s.write(&factor);
        s.write(&flag);
        reals(s, {1, 1, 1, 1});
        const std::uint32_t huge = 0x10000000;
        s.write(&huge);
        s.writeChunkEnd(ObjectResourceManager::ORBF_CHUNK_ID);
    }));
    parse(file("NoSuchClass.x.orb", [](Serialiser& s) {
        s.writeChunkBegin(ObjectResourceManager::ORBF_CHUNK_ID, 5);
        text(s, "NoSuchClass");
        s.writeChunkEnd(ObjectResourceManager::ORBF_CHUNK_ID);
    }));
    const std::size_t before = manager->getResourceCount();
    DataStreamPtr empty(new Ext::MemoryDataStream(TOgreName("StaticImageObjectResource.empty.orb"), std::size_t(0)));
    parse(empty);
    EXPECT_EQ(manager->getResourceCount(), before);
    EXPECT_FALSE(manager->resourceExists(TOgreName("StaticImageObjectResource.bad.orb")));
    EXPECT_FALSE(manager->resourceExists(TOgreName("NoSuchClass.x.orb")));
}

TEST_F(ResourceFixture, TheFirstDeclarationOfANameWins)
{
    for (const char* texture : {"first.dds", "second.dds"})
        parse(file("dir1\\StaticImageObjectResource.same.orb", [&](Serialiser& s) {
            s.writeChunkBegin(ObjectResourceManager::ORBF_CHUNK_ID, 5);
            text(s, "StaticImageObjectResource");
            imageContent(s, 5, false);
            text(s, texture);
            s.writeChunkEnd(ObjectResourceManager::ORBF_CHUNK_ID);
        }));
    auto image = get<StaticImageObjectResource>("StaticImageObjectResource.same.orb");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getTextureName(), TOgreName("first.dds"));
    EXPECT_TRUE(logged("ObjectResource资源重名：StaticImageObjectResource.same.orb"));
}

TEST_F(ResourceFixture, GraphFilesGiveTheirResourcesUnderTheirNames)
{
    auto write = [&](const std::string& fileName, const std::vector<std::string>& names) {
        DataStreamPtr out(new DynamicMemoryDataStream(256));
        std::vector<ResourcePtr> made;
        {
            Ogre::Stream graph(out);
            for (const std::string& name : names)
            {
                made.push_back(manager->createManual(TOgreName(name), TOgreName("EffectObjectResource")));
                auto* effect = dynamic_cast<EffectObjectResource*>(made.back().get());
                effect->setEffectType(TOgreName("fx_" + name));
                graph.addObject(effect, false, 1);
            }
            // An object saved without its flag is left out.
            made.push_back(manager->createManual(TOgreName("unflagged"), TOgreName("MeshObjectResource")));
            graph.addObject(dynamic_cast<OgreObject*>(made.back().get()), false, 0);
            EXPECT_TRUE(graph.save());
        }
        for (const ResourcePtr& resource : made)
            manager->remove(resource);
        out->seek(0);
        return DataStreamPtr(new Ext::MemoryDataStream(TOgreName(fileName), out));
    };
    DataStreamPtr two = write("EffectObjectResource.pair.orb", {"a", "b"});
    DataStreamPtr one = write("EffectObjectResource.single.orb", {"c"});
    parse(two);
    parse(one);
    auto a = get<EffectObjectResource>("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getEffectType(), TOgreName("fx_a"));
    EXPECT_TRUE(get<EffectObjectResource>("b"));
    EXPECT_FALSE(get<EffectObjectResource>("c"));
    EXPECT_FALSE(manager->getByName(TOgreName("unflagged")));
    auto single = get<EffectObjectResource>("EffectObjectResource.single.orb");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->getEffectType(), TOgreName("fx_c"));
    EXPECT_EQ(single->getOriginName(), TOgreName("EffectObjectResource.single.orb"));
}

// Textures load without a render system only as manual ones.
struct NoPixels : public ManualResourceLoader
{
    void loadResource(Ogre::Resource*) override {}
};

TEST_F(ResourceFixture, UndeclaredNamesAreMadeWithDefaultsOnce)
{
    NoPixels noPixels;
    ogre.textures.create("Scene2DPreview.dds", Ext::ResourceManagerHelper::getGroup(), true, &noPixels);
    ResourcePtr first = manager->load(TOgreName("StaticImageObjectResource.x"));
    ResourcePtr second = manager->load(TOgreName("StaticImageObjectResource.x"));
    EXPECT_EQ(first, second);
    auto image = std::dynamic_pointer_cast<StaticImageObjectResource>(first);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isLoaded());
    ASSERT_TRUE(image->getTexture());
    EXPECT_EQ(image->getTexture()->getName(), "Scene2DPreview.dds");
    // Through a type parameter, so no stand-in warning.
    EXPECT_FALSE(logged("没有找到资源[StaticImageObjectResource.x]，创建了临时默认资源代替。"));

    // Without parameters the class comes from the name and the stand-in is logged.
    ResourcePtr made = manager->create(TOgreName("MaterialObjectResource.y"));
    ASSERT_TRUE(std::dynamic_pointer_cast<MaterialObjectResource>(made));
    EXPECT_TRUE(logged("没有找到资源[MaterialObjectResource.y]，创建了临时默认资源代替。"));

    EXPECT_THROW(manager->load(TOgreName("Unknown.z")), ItemIdentityException);
    EXPECT_THROW(manager->createManual(TOgreName("f"), TOgreName("AniTextureRecord")), UnimplementedException);
    EXPECT_THROW(manager->create(TOgreName("AniTextureRecord")), UnimplementedException);
    EXPECT_EQ(manager->getByName(TOgreName("f")), ResourcePtr());
}

TEST_F(ResourceFixture, ContentRoundTripsAndCopiesKeepEveryValue)
{
    auto make = [&](const char* name, const char* type) { return manager->createManual(TOgreName(name), TOgreName(type)); };
    auto source = std::dynamic_pointer_cast<SequenceImageObjectResource>(make("s1", "SequenceImageObjectResource"));
    source->setCustomBlending(true, 6, 9, false);
    source->setSegmentCount(3);
    source->insertSegmentBefore(0);
    source->removeSegment(3);
    source->setSequenceLength(3);
    source->setSize(Vector2(10, 20));
    auto* frame = new AniTextureRecord();
    frame->textureName = TOgreName("a.dds");
    frame->leftTop = Vector2(0.25f, 0.5f);
    source->addFrame(frame);
    source->getDynamicBlock()->setName(TOgreName("foot.dbk"));
    source->getDynamicBlock()->setCell(2, 1, 5);

    DataStreamPtr bytes(new DynamicMemoryDataStream(256));
    {
        Serialiser out(bytes);
        source->saveContent(out);
    }
    bytes->seek(0);
    auto read = std::dynamic_pointer_cast<SequenceImageObjectResource>(make("s2", "SequenceImageObjectResource"));
    {
        Serialiser in(bytes);
        read->loadContent(in);
    }
    auto copy = std::dynamic_pointer_cast<SequenceImageObjectResource>(make("s3", "SequenceImageObjectResource"));
    source->copyTo(copy);
    for (const auto& target : {read, copy})
    {
        EXPECT_EQ(target->getSourceBlendFactor(), 6);
        EXPECT_EQ(target->getDestBlendFactor(), 9);
        EXPECT_FALSE(target->getDepthBufferWrite());
        EXPECT_EQ(target->getSegmentCount(), 3u);
        EXPECT_FLOAT_EQ(target->getSequenceLength(), 3);
        EXPECT_EQ(target->getImageSize(), Vector2(10, 20));
        ASSERT_EQ(target->getFrames().size(), 1u);
        EXPECT_NE(target->getFrames()[0], frame);
        EXPECT_EQ(target->getFrames()[0]->leftTop, Vector2(0.25f, 0.5f));
    }
    // The content carries the block's file name; a copy takes its cells instead.
    EXPECT_EQ(read->getDynamicBlock()->getName(), TOgreName("foot.dbk"));
    EXPECT_EQ(read->getDynamicBlock()->getCellCount(), 0u);
    EXPECT_TRUE(copy->getDynamicBlock()->getName().isNone());
    ASSERT_EQ(copy->getDynamicBlock()->getCellCount(), 1u);
    EXPECT_EQ(copy->getDynamicBlock()->getCell(0)->flags, 5);
    // Reading again replaces the frames.
    bytes->seek(0);
    {
        Serialiser in(bytes);
        read->loadContent(in);
    }
    EXPECT_EQ(read->getFrames().size(), 1u);

    // A copy into another class changes nothing.
    auto mesh = std::dynamic_pointer_cast<MeshObjectResource>(make("m", "MeshObjectResource"));
    EXPECT_FALSE(source->copyValues(*mesh));
    EXPECT_TRUE(mesh->getDynamicBlock()->getName().isNone());
}

TEST_F(ResourceFixture, PropertySetsListTheirValues)
{
    struct Case
    {
        const char* set;
        const char* base;
        const char* property;
    };
    const Case cases[] = {
        {"ObjectResource", "IObjectResource", nullptr},
        {"ImageObjectResource", "ObjectResource", "SceneBlendType"},
        {"StaticImageObjectResource", "ImageObjectResource", "TextureName"},
        {"MaterialObjectResource", "ImageObjectResource", "MaterialName"},
        {"ThreeDObjectResource", "ObjectResource", nullptr},
        {"MeshObjectResource", "ThreeDObjectResource", "DefaultAnimation"},
        {"EffectObjectResource", "ThreeDObjectResource", "EffectType"},
        {"SequenceImageObjectResource", "ImageObjectResource", "TextureInfo"},
        {"AniTextureRecord", "OgreObject", "RightBottom"},
    };
    for (const Case& c : cases)
    {
        PropertySet* set = properties.getPropertySet(TOgreName(c.set));
        ASSERT_TRUE(set) << c.set;
        EXPECT_EQ(set->getBaseClassName(), TOgreName(c.base)) << c.set;
        if (c.property)
            EXPECT_TRUE(set->findProperty(TOgreName(c.property))) << c.set;
    }

    auto image = std::dynamic_pointer_cast<StaticImageObjectResource>(
        manager->createManual(TOgreName("i"), TOgreName("StaticImageObjectResource")));
    ASSERT_TRUE(image->setPropertyByPath("SceneBlendType", "SBT_TRANSPARENT_ALPHA"));
    EXPECT_EQ(image->getSceneBlendType(), SBT_TRANSPARENT_ALPHA);
    ASSERT_TRUE(image->setPropertyByPath("TextureName", "grass.dds"));
    EXPECT_EQ(image->getTextureName(), TOgreName("grass.dds"));

    manager.reset();
    EXPECT_FALSE(properties.getPropertySet(TOgreName("ImageObjectResource")));
    EXPECT_FALSE(OgreObject::hasFactory(TOgreName("StaticImageObjectResource")));
}
} // namespace
