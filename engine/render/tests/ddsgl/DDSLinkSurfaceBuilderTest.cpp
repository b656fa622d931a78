#include "../RootTestSupport.h"
#include "KorvTestPath.h"

#include "engine/render/ddsgl/DDSLinkSurfaceBuilder.h"
#include "engine/render/root/Root.h"

#include <OgreDataStream.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace
{
using Builder = Ogre::Ext::DDSLinkSurfaceBuilder;
using Extent = Builder::Extent;

Ogre::DataStreamPtr bytes(const std::vector<Ogre::uint8>& data)
{
    auto stream = std::make_shared<Ogre::MemoryDataStream>(data.size());
    std::copy(data.begin(), data.end(), stream->getPtr());
    return stream;
}

Ogre::DataStreamPtr encoded(const Ogre::ColourValue& colour, Ogre::uint32 width, Ogre::uint32 height,
                            const char* type)
{
    Ogre::Image image(Ogre::PF_BYTE_RGBA, width, height);
    image.setTo(colour);
    return image.encode(type);
}

Ogre::DataStreamPtr standIn()
{
    std::ifstream in(std::string(KORV_DATA_DIR) + "/media/core/tex_not_found.dds", std::ios::binary);
    return bytes(std::vector<Ogre::uint8>(std::istreambuf_iterator<char>(in), {}));
}

class DDSLinkSurfaceBuilderTest : public ::testing::Test
{
protected:
    RenderTest::ScopedWorkDir m_dir;
    // Image codecs come with the root.
    Ogre::Ext::Root m_root{"", "ogre.cfg", "ogre.log"};
};

TEST_F(DDSLinkSurfaceBuilderTest, RawDataOfExactlyLevelZeroIsCopiedOrScaledOntoAClampedSurface)
{
    std::vector<Ogre::uint8> pixels(4 * 4 * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Ogre::uint8(i % 4 == 0 ? 0xFF : 0x20); // one byte order, whatever the format
    const Extent link{4, 4, Ogre::PF_A8R8G8B8};

    Ogre::Image same;
    ASSERT_TRUE(Builder::buildRaw(bytes(pixels), link, link, "a.raw", same));
    ASSERT_EQ(same.getWidth(), 4u);
    EXPECT_EQ(std::vector<Ogre::uint8>(same.getData(), same.getData() + same.getSize()), pixels);

    Ogre::Image clamped;
    ASSERT_TRUE(Builder::buildRaw(bytes(pixels), link, Extent{2, 2, Ogre::PF_A8R8G8B8}, "a.raw", clamped));
    EXPECT_EQ(clamped.getWidth(), 2u);
    EXPECT_EQ(clamped.getHeight(), 2u);
    EXPECT_EQ(clamped.getColourAt(1, 1, 0), same.getColourAt(3, 3, 0));
}

TEST_F(DDSLinkSurfaceBuilderTest, RawDataOfAnyOtherLengthIsRefusedAndNothingIsWritten)
{
    const Extent link{4, 4, Ogre::PF_A8R8G8B8};
    RenderTest::LogLines log;
    for (size_t size : {size_t(0), size_t(63), size_t(65), size_t(4096)})
    {
        Ogre::Image out(Ogre::PF_L8, 1, 1);
        EXPECT_FALSE(Builder::buildRaw(bytes(std::vector<Ogre::uint8>(size, 7)), link, link, "a.raw", out)) << size;
        EXPECT_EQ(out.getWidth(), 1u) << size;
    }
    EXPECT_EQ(log.count("level 0 of 4x4 PF_A8R8G8B8 is 64; refused"), 4);
}

TEST_F(DDSLinkSurfaceBuilderTest, CompressedDataIsNotScaled)
{
    const Extent link{8, 8, Ogre::PF_DXT1};
    std::vector<Ogre::uint8> blocks(32, 0);
    Ogre::Image out;
    EXPECT_TRUE(Builder::buildRaw(bytes(blocks), link, link, "c.raw", out));
    EXPECT_FALSE(Builder::buildRaw(bytes(blocks), link, Extent{4, 4, Ogre::PF_DXT1}, "c.raw", out));
}

TEST_F(DDSLinkSurfaceBuilderTest, APreviewIsStretchedOverTheSurfaceInItsFormat)
{
    Ogre::Image out;
    ASSERT_TRUE(Builder::buildPreview(encoded(Ogre::ColourValue::Green, 2, 2, "tga"), Extent{16, 8, Ogre::PF_R8G8B8},
                                      "p.tga", out));
    EXPECT_EQ(out.getWidth(), 16u);
    EXPECT_EQ(out.getHeight(), 8u);
    EXPECT_EQ(out.getFormat(), Ogre::PF_R8G8B8);
    EXPECT_EQ(out.getColourAt(15, 7, 0), Ogre::ColourValue::Green);

    Ogre::Image untouched(Ogre::PF_L8, 1, 1);
    EXPECT_FALSE(Builder::buildPreview(bytes({1, 2, 3, 4}), Extent{16, 8, Ogre::PF_R8G8B8}, "bad.tga", untouched));
    EXPECT_EQ(untouched.getWidth(), 1u);
}

TEST_F(DDSLinkSurfaceBuilderTest, TheStandInIsDecodedAsDDSAndScaledInEveryRole)
{
    const Extent surface{32, 16, Ogre::PF_A8R8G8B8};
    Ogre::Image fromRaw, fromPreview;
    ASSERT_TRUE(Builder::buildRaw(standIn(), Extent{1024, 1024, Ogre::PF_DXT5}, surface, "tex_not_found.dds", fromRaw));
    ASSERT_TRUE(Builder::buildPreview(standIn(), surface, "tex_not_found.dds", fromPreview));
    for (const Ogre::Image* image : {&fromRaw, &fromPreview})
    {
        EXPECT_EQ(image->getWidth(), 32u);
        EXPECT_EQ(image->getHeight(), 16u);
        // Magenta and black squares.
        EXPECT_EQ(image->getColourAt(0, 0, 0), Ogre::ColourValue(1, 0, 1, 1));
        EXPECT_EQ(image->getColourAt(31, 0, 0), Ogre::ColourValue(0, 0, 0, 1));
    }
    // In the preview-region role the stand-in is taken whole.
    Ogre::DataStreamPtr whole = standIn();
    EXPECT_EQ(Builder::readPreviewRegion(whole, 100, 10, "tex_not_found.dds"), whole);
}

TEST_F(DDSLinkSurfaceBuilderTest, PreviewRegionsAreCheckedAgainstTheFile)
{
    std::vector<Ogre::uint8> file(100);
    for (size_t i = 0; i < file.size(); ++i)
        file[i] = Ogre::uint8(i);
    Ogre::DataStreamPtr region = Builder::readPreviewRegion(bytes(file), 90, 10, "f");
    ASSERT_TRUE(region);
    ASSERT_EQ(region->size(), 10u);
    Ogre::uint8 first = 0;
    region->read(&first, 1);
    EXPECT_EQ(first, 90);

    struct Case
    {
        std::uint32_t offset, size;
    };
    for (const Case& c : {Case{91, 10}, Case{0, 0}, Case{100, 1}, Case{0xFFFFFFF0u, 0x20}, Case{1, 0xFFFFFFFFu}})
        EXPECT_FALSE(Builder::readPreviewRegion(bytes(file), c.offset, c.size, "f")) << c.offset << "+" << c.size;
}
} // namespace

namespace
{
TEST_F(DDSLinkSurfaceBuilderTest, APreviewHeaderClaimingAHugeImageIsRefusedBeforeDecoding)
{
    RenderTest::LogLines log;
    // An uncompressed true-colour TGA header of 65535 × 2 with no pixels after it.
    std::vector<Ogre::uint8> header = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 2, 0, 32, 8};
    Ogre::Image out;
    EXPECT_FALSE(Builder::buildPreview(bytes(header), Extent{8, 8, Ogre::PF_A8R8G8B8}, "huge.tga", out));
    EXPECT_EQ(log.count("[huge.tga] is no preview image of 65535x2; refused"), 1);
    EXPECT_FALSE(Builder::buildPreview(bytes({1, 2, 3}), Extent{8, 8, Ogre::PF_A8R8G8B8}, "short.tga", out));

    // A stand-in whose header claims 5000 columns (width at byte 16).
    Ogre::DataStreamPtr dds = standIn();
    std::vector<Ogre::uint8> patched(dds->size());
    dds->read(patched.data(), patched.size());
    patched[16] = 0x88;
    patched[17] = 0x13;
    EXPECT_FALSE(Builder::buildPreview(bytes(patched), Extent{8, 8, Ogre::PF_A8R8G8B8}, "wide.dds", out));
    EXPECT_EQ(log.count("[wide.dds] is no preview image of 5000x8; refused"), 1);
}

// The stand-in is an 8 x 8 true-colour DDS of 256 pixel bytes: headers that claim
// depths, faces or array elements its bytes cannot hold are refused before
// OGRE's codec allocates by them.
TEST_F(DDSLinkSurfaceBuilderTest, ADDSHeaderClaimingMoreThanTheFileHoldsIsRefusedBeforeDecoding)
{
    Ogre::DataStreamPtr dds = standIn();
    std::vector<Ogre::uint8> original(dds->size());
    dds->read(original.data(), original.size());
    auto put = [](std::vector<Ogre::uint8>& file, size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = Ogre::uint8(value >> (8 * i));
    };
    struct Case
    {
        const char* what;
        std::vector<std::pair<size_t, std::uint32_t>> dwords; // offset, value
        size_t keep;                                          // bytes of the file kept
        const char* logged;
    };
    const Case cases[] = {
        {"deep volume", {{112, 0x200000}, {24, 0x10000000}}, 384,
         "DDS header of 8x8x268435456, 1 faces, 1 elements needs more than the 256 bytes after it"},
        {"volume cube", {{112, 0x200200}, {24, 3}}, 384,
         "DDS header of 8x8x3, 6 faces, 1 elements needs more than the 256 bytes after it"},
        {"array of DX10", {{80, 4}, {84, 0x30315844}, {140, 0xFFFFFFFF}}, 384,
         "DDS header of 8x8x1, 1 faces, 4294967295 elements needs more than the 236 bytes after it"},
        {"cut header", {}, 100, "DDS header is cut short at 100 bytes"},
    };
    for (const Case& c : cases)
    {
        RenderTest::LogLines log;
        std::vector<Ogre::uint8> file(original.begin(), original.begin() + c.keep);
        for (const auto& [at, value] : c.dwords)
            put(file, at, value);
        Ogre::Image out;
        EXPECT_FALSE(Builder::buildPreview(bytes(file), Extent{8, 8, Ogre::PF_A8R8G8B8}, "bad.dds", out)) << c.what;
        EXPECT_EQ(out.getWidth(), 0u) << c.what;
        EXPECT_EQ(log.count(std::string("[bad.dds] ") + c.logged + "; refused"), 1) << c.what;
    }
}
} // namespace

namespace
{
// A 2 × 2 run-length coded true-colour TGA of 32 bits: one run of four blue pixels.
std::vector<Ogre::uint8> rleTga()
{
    return {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 8, 0x83, 0xFF, 0, 0, 0xFF,
            // TGA 2.0 footer: FreeImage leaves run-length pixels of a file shorter than
            // a footer undefined.
            0, 0, 0, 0, 0, 0, 0, 0, 'T', 'R', 'U', 'E', 'V', 'I', 'S', 'I', 'O', 'N', '-', 'X', 'F', 'I', 'L', 'E', '.', 0};
}

TEST_F(DDSLinkSurfaceBuilderTest, APreviewWhoseTgaHeaderNeedsMoreBytesThanTheFileIsRefusedBeforeDecoding)
{
    const Extent surface{4, 4, Ogre::PF_A8R8G8B8};
    Ogre::Image fine;
    ASSERT_TRUE(Builder::buildPreview(bytes(rleTga()), surface, "rle.tga", fine));
    const Ogre::ColourValue decoded = fine.getColourAt(3, 3, 0);
    EXPECT_EQ(Ogre::ColourValue(decoded.r, decoded.g, decoded.b), Ogre::ColourValue::Blue);

    struct Case
    {
        const char* what;
        std::vector<std::pair<int, Ogre::uint8>> changes; // byte offset, new value
        const char* logged;
    };
    const Case cases[] = {
        {"ID past the end", {{0, 200}}, "TGA header needs 223 bytes, the file has 49"},
        {"colour map past the end", {{1, 1}, {5, 16}, {7, 24}}, "TGA header needs 71 bytes, the file has 49"},
        {"run-length data short", {{12, 0xFF}, {13, 1}}, "TGA header needs 58 bytes, the file has 49"},
        {"raw pixels short", {{2, 2}, {12, 4}}, "TGA header needs 50 bytes, the file has 49"},
        {"map entries of no known size", {{1, 1}, {7, 12}}, "TGA header of type 10, map 1, 32 bits"},
        {"unknown depth", {{16, 12}}, "TGA header of type 10, map 0, 12 bits"},
        {"unknown type", {{2, 5}}, "TGA header of type 5, map 0, 32 bits"},
    };
    for (const Case& c : cases)
    {
        RenderTest::LogLines log;
        std::vector<Ogre::uint8> file = rleTga();
        for (const auto& change : c.changes)
            file[change.first] = change.second;
        Ogre::Image out(Ogre::PF_L8, 1, 1);
        EXPECT_FALSE(Builder::buildPreview(bytes(file), surface, "bad.tga", out)) << c.what;
        EXPECT_EQ(out.getWidth(), 1u) << c.what;
        EXPECT_EQ(log.count(std::string("[bad.tga] ") + c.logged + "; refused"), 1) << c.what;
    }

    // A colour map of 16 entries of 24 bits that the file does hold is no reason to refuse.
    std::vector<Ogre::uint8> mapped = rleTga();
    mapped[1] = 1;
    mapped[5] = 16;
    mapped[7] = 24;
    mapped.insert(mapped.begin() + 18, 48, 0);
    Ogre::Image out;
    EXPECT_TRUE(Builder::buildPreview(bytes(mapped), surface, "mapped.tga", out));
}
} // namespace
