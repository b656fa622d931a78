#include "engine/scene2d/scene/Scene2DResource.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <gtest/gtest.h>

#include <OgreException.h>

#include <functional>

namespace
{
using Ogre::Scene2DResource;
using Ogre::TOgreName;
using Serialiser = Ogre::Ext::StreamSerialiser;

Ogre::DataStreamPtr file(const std::function<void(Serialiser&)>& body)
{
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(128));
    {
        Serialiser serialiser(out);
        body(serialiser);
    }
    out->seek(0);
    return out;
}

void name(Serialiser& s, const std::string& text) { s.write(&text); }

// A scene chunk of one version, fields as that version stores them.
Ogre::DataStreamPtr sceneFile(std::uint16_t version, std::uint32_t width, std::uint32_t height)
{
    return file([=](Serialiser& s) {
        s.writeChunkBegin(Scene2DResource::CHUNK_ID, version);
        s.write(&width);
        s.write(&height);
        if (version == 1)
            for (std::uint32_t i = 0; i < width * height; ++i)
                name(s, "tile" + std::to_string(i) + ".s2t");
        if (version == 2 || version == 3)
        {
            const std::uint32_t count = 2, key0 = 0x00010002, key1 = 7;
            s.write(&count);
            s.write(&key0);
            name(s, "a.s2t");
            s.write(&key1);
            name(s, "b.s2t");
        }
        const float sizes[4] = {256, 128, 4, 8};
        s.write(sizes, 4);
        if (version >= 3)
        {
            Ogre::Scene2DParameters parameters;
            parameters.fogMode = 3;
            parameters.write(s);
        }
        name(s, "scene.sbk");
        name(s, "");
        name(s, "maps\\scene.car");
        s.writeChunkEnd(Scene2DResource::CHUNK_ID);
    });
}

TEST(Scene2DResourceTest, ReadsEveryVersion)
{
    for (std::uint16_t version = 1; version <= 4; ++version)
    {
        Scene2DResource resource(nullptr, TOgreName("test.s2d"), 1);
        Serialiser serialiser(sceneFile(version, 3, 2));
        resource.read(serialiser);
        SCOPED_TRACE(version);
        EXPECT_EQ(resource.getHeader().width, 3u);
        EXPECT_EQ(resource.getHeader().height, 2u);
        EXPECT_EQ(resource.getHeader().tileWidth, 256);
        EXPECT_EQ(resource.getHeader().cellHeight, 8);
        EXPECT_EQ(resource.getStaticBlockFileName(), TOgreName("scene.sbk"));
        EXPECT_EQ(resource.getLayerManagerFileName(), TOgreName());
        EXPECT_EQ(resource.getCameraAreaFileName(), TOgreName("maps\\scene.car"));
        EXPECT_EQ(resource.getParameters().fogMode, version >= 3 ? 3 : 0);
        const auto& tiles = resource.getTileMap();
        if (version == 1)
        {
            ASSERT_EQ(tiles.size(), 6u);
            EXPECT_EQ(tiles.begin()->first, 0u);
            EXPECT_EQ(tiles.rbegin()->first, 5u);
            EXPECT_EQ(tiles.at(5), TOgreName("tile5.s2t"));
        }
        else if (version < 4)
        {
            ASSERT_EQ(tiles.size(), 2u);
            EXPECT_EQ(tiles.at(0x00010002), TOgreName("a.s2t"));
        }
        else
            EXPECT_TRUE(tiles.empty());
    }
}

TEST(Scene2DResourceTest, WritesVersionFourWithoutTiles)
{
    Scene2DResource resource(nullptr, TOgreName("test.s2d"), 1);
    {
        Serialiser serialiser(sceneFile(2, 3, 2));
        resource.read(serialiser);
    }
    Ogre::DataStreamPtr out = file([&](Serialiser& s) { resource.write(s); });
    Serialiser check(out);
    const Serialiser::Chunk* chunk = check.readChunkBegin();
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->id, Scene2DResource::CHUNK_ID);
    EXPECT_EQ(chunk->version, 4);
    check.undoReadChunk(chunk->id);
    Scene2DResource again(nullptr, TOgreName("again.s2d"), 2);
    again.read(check);
    EXPECT_TRUE(again.getTileMap().empty());
    EXPECT_EQ(again.getHeader().width, 3u);
    EXPECT_EQ(again.getCameraAreaFileName(), TOgreName("maps\\scene.car"));
}

TEST(Scene2DResourceTest, DamagedOrForeignFilesKeepTheValues)
{
    Scene2DResource resource(nullptr, TOgreName("test.s2d"), 1);
    // Another chunk next: nothing read.
    {
        Serialiser serialiser(file([](Serialiser& s) {
            s.writeChunkBegin(Serialiser::makeIdentifier("CARM"), 1);
            s.writeChunkEnd(Serialiser::makeIdentifier("CARM"));
        }));
        resource.read(serialiser);
        EXPECT_EQ(resource.getHeader().width, 1u);
    }
    // A version 1 tile count far past the bytes of the chunk: refused before reading names.
    {
        Serialiser serialiser(sceneFile(1, 0x10000, 0x10000));
        EXPECT_THROW(resource.read(serialiser), Ogre::Exception);
        EXPECT_EQ(resource.getHeader().width, 1u);
        EXPECT_TRUE(resource.getTileMap().empty());
    }
}
} // namespace
