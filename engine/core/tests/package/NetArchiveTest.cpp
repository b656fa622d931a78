#include "../PackageTestSupport.h"

#include "engine/core/exception/CrashException.h"
#include "engine/core/package/NetArchive.h"
#include "engine/core/stream/FileHandleDataStream.h"
#include "packer/PackageWriter.h"

#include <OgreException.h>
#include <OgreStringVector.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Korv::PackageWriter;
using Ogre::NetArchive;
using Ogre::TOgreName;
using PackageTest::readAll;
using PackageTest::sampleBytes;
using PackageTest::text;

Ogre::Ext::DataStreamPtr fileStream(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr) << path;
    return Ogre::Ext::DataStreamPtr(new Ogre::Ext::FileHandleDataStream(TOgreName(path), file));
}

bool isFolder(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

class NetPackage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PackageTest::makeFolder("data");
        ASSERT_TRUE(writer.add("tex/a.dds", plain.data(), plain.size(), PackageWriter::PLAIN));
        ASSERT_TRUE(writer.add("b.bin", plain.data(), plain.size(), PackageWriter::LZMA));
        ASSERT_TRUE(writer.add("c.bin", plain.data(), plain.size(), PackageWriter::SNAPPY));
    }

    std::vector<std::uint8_t> plain = sampleBytes(30000, 9);
    PackageTest::ArchiveServices services;
    PackageWriter writer;
};

TEST_F(NetPackage, VersionsOneAndTwoLoadAndThreeIsRefused)
{
    for (std::uint16_t version : {1, 2})
    {
        ASSERT_TRUE(writer.writeMPK("data/foo.mpk", version));
        NetArchive archive("data/foo.mpk", "NetArchive");
        archive.load();
        Ogre::StringVectorPtr names = archive.list(true, false);
        std::sort(names->begin(), names->end());
        EXPECT_EQ(*names, (Ogre::StringVector{"b.bin", "c.bin", "tex/a.dds"})) << version;
        EXPECT_EQ(archive.getLocalFolder(), "data/foo.files");
        EXPECT_TRUE(isFolder("data/foo.files"));
        EXPECT_EQ(archive.getLocalPath(*archive.getNetFileInfo(TOgreName("TEX/A.DDS"))), "data/foo.files/tex/a.dds");
        EXPECT_FALSE(isFolder("data/foo.files/tex"));
        archive.load(); // adds nothing twice
        EXPECT_EQ(archive.getEntryCount(), 3u);
    }
    ASSERT_TRUE(writer.writeMPK("data/new.mpk", 3));
    NetArchive archive("data/new.mpk", "NetArchive");
    EXPECT_THROW(archive.load(), Ogre::CrashException);
    EXPECT_TRUE(PackageTest::logged(services.log, "Data version is 3 but this software can only read up to version 2"));
    EXPECT_EQ(archive.getEntryCount(), 0u);
}

TEST_F(NetPackage, ListsKeepTheFirstOfANameAndRefuseNamesLeavingTheFolder)
{
    writer.addRaw("B.BIN", "x", 1, PackageWriter::PLAIN, 1);
    for (const char* evil : {"../evil.bin", "/etc/evil", "tex/../../evil", "C:evil", "tex\\..\\..\\evil"})
        writer.addRaw(evil, "x", 1, PackageWriter::PLAIN, 1);
    writer.addRaw("tex/..name.ok", "x", 1, PackageWriter::PLAIN, 1);
    ASSERT_TRUE(writer.writeMPK("data/foo.mpk"));
    NetArchive archive("data/foo.mpk", "NetArchive");
    archive.load();
    EXPECT_EQ(archive.getEntryCount(), 4u);
    EXPECT_EQ(archive.getNetFileInfo(TOgreName("b.bin"))->compressionType, PackageWriter::LZMA);
    EXPECT_TRUE(archive.exists(TOgreName("tex/..name.ok")));
    EXPECT_EQ(PackageTest::countLogged(services.log, "it would leave the local folder"), 5);
}

TEST_F(NetPackage, DamagedListsAreRefused)
{
    ASSERT_TRUE(writer.writeMPK("data/foo.mpk"));
    const std::vector<std::uint8_t> good = PackageTest::readFile("data/foo.mpk");
    // Header 15 bytes, chunk header 14, length 4, then the digest.
    std::vector<std::uint8_t> digest = good;
    digest[15 + 14 + 4] ^= 1;
    PackageTest::writeFile("data/digest.mpk", digest);
    try
    {
        NetArchive("data/digest.mpk", "NetArchive").load();
        ADD_FAILURE();
    }
    catch (const Ogre::CrashException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "解析打包文件失败 :data/digest.mpk error in 文件列表数据MD5校验失败");
    }
    // A length beyond the chunk is refused before anything is read.
    std::vector<std::uint8_t> length = good;
    length[15 + 14 + 3] = 0x7F;
    PackageTest::writeFile("data/length.mpk", length);
    EXPECT_THROW(NetArchive("data/length.mpk", "NetArchive").load(), Ogre::Exception);
    PackageTest::writeFile("data/cut.mpk", std::vector<std::uint8_t>(good.begin(), good.end() - 3));
    EXPECT_THROW(NetArchive("data/cut.mpk", "NetArchive").load(), Ogre::Exception);
    try
    {
        NetArchive("data/none.mpk", "NetArchive").load();
        ADD_FAILURE();
    }
    catch (const Ogre::CrashException& failure)
    {
        EXPECT_EQ(failure.getDescription().find("打开MPK包失败 :[data/none.mpk]，错误码："), 0u);
    }
}

TEST_F(NetPackage, LocalCopiesOpenOnlyWhenTheirDigestMatches)
{
    ASSERT_TRUE(writer.writeMPK("data/foo.mpk"));
    ASSERT_TRUE(writer.writeLocalCopies("data/foo.mpk"));
    NetArchive archive("data/foo.mpk", "NetArchive");
    archive.load();
    for (const char* name : {"tex/a.dds", "b.bin", "c.bin"})
    {
        const auto entry = archive.getNetFileInfo(TOgreName(name));
        const std::string path = archive.getLocalPath(*entry);
        EXPECT_TRUE(NetArchive::checkFile(fileStream(path), *entry)) << name;
        Ogre::Ext::DataStreamPtr opened = NetArchive::openFile(archive, *entry, fileStream(path));
        ASSERT_TRUE(opened) << name;
        EXPECT_EQ(readAll(*opened), text(plain)) << name;
    }

    // Two streams over one plain copy unscramble on their own.
    const auto plainEntry = archive.getNetFileInfo(TOgreName("tex/a.dds"));
    const std::string plainPath = archive.getLocalPath(*plainEntry);
    Ogre::Ext::DataStreamPtr one = NetArchive::openFile(archive, *plainEntry, fileStream(plainPath));
    Ogre::Ext::DataStreamPtr two = NetArchive::openFile(archive, *plainEntry, fileStream(plainPath));
    char head[10];
    one->read(head, sizeof(head));
    EXPECT_EQ(readAll(*two), text(plain));
    EXPECT_EQ(readAll(*one), text(plain).substr(10));

    // The unscrambled content is not what was stored.
    PackageTest::writeFile(plainPath, plain);
    EXPECT_FALSE(NetArchive::openFile(archive, *plainEntry, fileStream(plainPath)));
    EXPECT_TRUE(PackageTest::logged(services.log, "tryOpenFile时校验文件的MD5码不通过:tex/a.dds"));
    EXPECT_FALSE(NetArchive::checkFile(fileStream(plainPath), *plainEntry));
    EXPECT_TRUE(PackageTest::logged(services.log, "checkFile时校验文件的MD5码不通过:tex/a.dds"));

    // A compressed copy one byte short.
    const auto packed = archive.getNetFileInfo(TOgreName("b.bin"));
    const std::string packedPath = archive.getLocalPath(*packed);
    std::vector<std::uint8_t> stored = PackageTest::readFile(packedPath);
    stored.pop_back();
    PackageTest::writeFile(packedPath, stored);
    EXPECT_FALSE(NetArchive::openFile(archive, *packed, fileStream(packedPath)));
    EXPECT_TRUE(PackageTest::logged(services.log, "openFile时校验文件的MD5码不通过:b.bin"));
}
} // namespace
