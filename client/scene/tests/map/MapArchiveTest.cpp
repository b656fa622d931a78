// Map archives read from and written to files, and the byte cursor under them.
#include "../../../../tessel/tests/support/TempFolder.h"
#include "client/scene/CDataArchive.h"
#include "client/scene/CMap.h"
#include "client/scene/CMapManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
std::vector<char> archiveBytes(std::uint32_t firstWord, std::uint32_t width, std::uint32_t height,
                               const std::vector<std::int32_t>& cells)
{
    std::vector<char> bytes(12 + 4 * cells.size());
    const std::uint32_t header[3] = {firstWord, width, height};
    std::memcpy(bytes.data(), header, 12);
    if (!cells.empty())
        std::memcpy(bytes.data() + 12, cells.data(), 4 * cells.size());
    return bytes;
}

std::vector<char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

class MapArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_manager = CMapManager::create();
        ASSERT_NE(m_manager, nullptr);
    }
    void TearDown() override
    {
        for (IMap* map : m_maps)
            map->release();
        if (m_manager)
            m_manager->release();
    }

    std::string write(const char* name, const std::vector<char>& bytes)
    {
        const std::string path = m_folder.path() + "/" + name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }
    IMap* keep(IMap* map)
    {
        if (map)
            m_maps.push_back(map);
        return map;
    }

    TempFolder m_folder{"maparchive"};
    CMapManager* m_manager = nullptr;
    std::vector<IMap*> m_maps;
};

const std::vector<std::int32_t> kSixCells = {0x1, 0x11, 0x21, 0x101, -7, 0x10011};

TEST_F(MapArchiveTest, LoadsCellsRowAfterRow)
{
    IMap* map = keep(m_manager->loadMap(write("a.map", archiveBytes(36, 3, 2, kSixCells)).c_str()));
    ASSERT_NE(map, nullptr);
    MapHeader header{};
    ASSERT_TRUE(map->getHeader(&header));
    EXPECT_EQ(36u, header.fileSize);
    EXPECT_EQ(3u, header.width);
    EXPECT_EQ(2u, header.height);
    for (std::uint32_t i = 0; i < 6; ++i)
    {
        std::int32_t value = 0;
        ASSERT_TRUE(map->getCell(i, &value));
        EXPECT_EQ(kSixCells[i], value);
        ASSERT_TRUE(map->getCellAt(i % 3, i / 3, &value));
        EXPECT_EQ(kSixCells[i], value);
    }
    std::int32_t value = 0;
    ASSERT_TRUE(map->getCellAt(2, 1, &value));
    EXPECT_EQ(0x10011, value); // cell number 5
}

TEST_F(MapArchiveTest, RefusesFilesWhoseHeaderDoesNotMatchTheirBytes)
{
    struct Case
    {
        const char* what;
        std::vector<char> bytes;
    };
    std::vector<char> longer = archiveBytes(36, 3, 2, kSixCells);
    longer.push_back(0);
    std::vector<char> shorter = archiveBytes(36, 3, 2, kSixCells);
    shorter.pop_back();
    const Case cases[] = {
        {"a byte more", longer},
        {"a byte less", shorter},
        {"shorter than a header", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"width 0", archiveBytes(12, 0, 2, {})},
        {"height 0", archiveBytes(12, 3, 0, {})},
        {"width above 65535", archiveBytes(12 + 4 * 65536, 65536, 1, std::vector<std::int32_t>(65536, 1))},
        {"65536 x 65536 in a header alone", archiveBytes(0, 65536, 65536, {})},
        // 32-bit products would wrap to the 12 bytes present.
        {"sizes whose product wraps", archiveBytes(12, 65536, 65536, {})},
        {"an empty file", {}},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        const std::string name = "bad" + std::to_string(n++) + ".map";
        EXPECT_EQ(nullptr, keep(m_manager->loadMap(write(name.c_str(), c.bytes).c_str()))) << c.what;
    }
    EXPECT_EQ(nullptr, m_manager->loadMap((m_folder.path() + "/missing.map").c_str()));
    EXPECT_EQ(nullptr, m_manager->loadMap(nullptr));
}

TEST_F(MapArchiveTest, SaveWritesBackTheFileWithACorrectedFirstWord)
{
    const std::string in = write("in.map", archiveBytes(999, 3, 2, kSixCells));
    IMap* map = keep(m_manager->loadMap(in.c_str()));
    ASSERT_NE(map, nullptr);
    const std::string out = m_folder.path() + "/out.map";
    ASSERT_TRUE(map->saveAs(out.c_str()));
    EXPECT_EQ(archiveBytes(36, 3, 2, kSixCells), readFile(out));

    // save goes back to the name it was loaded from.
    const std::int32_t seven = 7;
    ASSERT_TRUE(map->setCellAt(1, 1, &seven));
    ASSERT_TRUE(map->save());
    std::vector<std::int32_t> changed = kSixCells;
    changed[4] = 7;
    EXPECT_EQ(archiveBytes(36, 3, 2, changed), readFile(in));
}

TEST_F(MapArchiveTest, CellsOutsideTheGridAreRefused)
{
    IMap* map = keep(m_manager->loadMap(write("a.map", archiveBytes(36, 3, 2, kSixCells)).c_str()));
    ASSERT_NE(map, nullptr);
    const std::int32_t one = 1;
    std::int32_t value = 42;
    EXPECT_FALSE(map->getCell(6, &value));
    EXPECT_FALSE(map->setCell(6, &one));
    EXPECT_FALSE(map->setCellAt(0, 2, &one));
    EXPECT_FALSE(map->getCellAt(0, 2, &value));
    // A column past the width is outside even though its index is not.
    EXPECT_FALSE(map->getCellAt(3, 0, &value));
    EXPECT_FALSE(map->setCellAt(3, 0, &one));
    EXPECT_EQ(42, value);
    ASSERT_TRUE(map->getCell(3, &value));
    EXPECT_EQ(0x101, value);
}

TEST_F(MapArchiveTest, CreatedMapsStartAtZeroAndClearEmptiesThem)
{
    const MapHeader header{0, 4, 5};
    IMap* map = keep(m_manager->createMap("made", &header));
    ASSERT_NE(map, nullptr);
    for (std::uint32_t i = 0; i < 20; ++i)
    {
        std::int32_t value = -1;
        ASSERT_TRUE(map->getCell(i, &value));
        EXPECT_EQ(0, value);
    }
    std::int32_t value = 0;
    EXPECT_FALSE(map->getCell(20, &value));

    EXPECT_TRUE(map->clear());
    const std::int32_t one = 1;
    for (std::uint32_t i = 0; i < 20; ++i)
    {
        EXPECT_FALSE(map->getCell(i, &value));
        EXPECT_FALSE(map->setCell(i, &one));
        EXPECT_FALSE(map->setCellAt(i % 4, i / 4, &one));
        EXPECT_FALSE(map->getCellAt(i % 4, i / 4, &value));
    }
    // Nothing to write: the file stays as it was.
    const std::string kept = write("kept.map", {'k'});
    EXPECT_FALSE(map->saveAs(kept.c_str()));
    EXPECT_EQ(std::vector<char>{'k'}, readFile(kept));

    EXPECT_EQ(nullptr, m_manager->createMap(nullptr, &header));
    EXPECT_EQ(nullptr, m_manager->createMap("made", nullptr));
    const MapHeader huge{0, 65536, 65536};
    EXPECT_EQ(nullptr, m_manager->createMap("huge", &huge));
}

TEST(DataArchive, CursorStaysInsideItsBlock)
{
    char block[8] = {};
    CDataArchive archive;
    const char bytes[5] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(archive.write(bytes, 1)); // not attached
    archive.attach(nullptr, 8);
    EXPECT_FALSE(archive.write(bytes, 1));
    archive.attach(block, 8);
    EXPECT_TRUE(archive.write(bytes, 5));
    EXPECT_FALSE(archive.write(bytes, 4));
    EXPECT_FALSE(archive.write(bytes, 0));
    EXPECT_FALSE(archive.write(nullptr, 1));
    EXPECT_EQ(5u, archive.tell());
    EXPECT_EQ(3u, archive.remaining());
    EXPECT_EQ(5u, archive.skip(3));
    EXPECT_EQ(0u, archive.skip(1));
    EXPECT_EQ(8u, archive.tell());
    EXPECT_EQ(0u, archive.seek(9));
    EXPECT_EQ(8u, archive.seek(1));
    char out[4] = {};
    EXPECT_TRUE(archive.read(out, 4));
    EXPECT_EQ(0, std::memcmp(out, bytes + 1, 4));
    EXPECT_EQ(block + 5, archive.current());
    EXPECT_FALSE(archive.read(out, 4));
    EXPECT_EQ(5u, archive.tell());
}
} // namespace
