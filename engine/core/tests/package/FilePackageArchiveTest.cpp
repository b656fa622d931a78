#include "../PackageTestSupport.h"
#include "KorvTestPath.h"

#include "engine/core/exception/CrashException.h"
#include "engine/core/package/FilePackageArchive.h"
#include "engine/core/package/PackageDirectory.h"
#include "packer/PackageWriter.h"

#include <OgreException.h>
#include <OgreStringVector.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Korv::PackageWriter;
using Ogre::FilePackageArchive;
using Ogre::TOgreName;
using PackageTest::readAll;
using PackageTest::sampleBytes;
using PackageTest::text;

class FilePackage : public ::testing::Test
{
protected:
    // Loads the package and returns the failure's description, empty when it loads.
    std::string loadFailure(const std::string& path)
    {
        FilePackageArchive archive(path, "FilePackage");
        try
        {
            archive.load();
        }
        catch (const Ogre::CrashException& failure)
        {
            EXPECT_EQ(failure.getNumber(), Ogre::ENGINE_ERR_CRASH_LOADING);
            EXPECT_EQ(failure.getSource(), "FilePackageArchiveBase::load");
            EXPECT_EQ(archive.getEntryCount(), 0u);
            return failure.getDescription();
        }
        return std::string();
    }

    PackageTest::ArchiveServices services;
};

TEST_F(FilePackage, EveryEntryReadsBackWhateverItsCompressionOrCase)
{
    const std::vector<std::uint8_t> plain = sampleBytes(70000, 1);
    const std::vector<std::uint8_t> lzma = sampleBytes(90000, 2);
    const std::vector<std::uint8_t> snappy = sampleBytes(50000, 3);
    const std::string name254(254, 'n');
    const std::string name255 = std::string(250, 'm') + ".long";
    PackageWriter writer;
    ASSERT_TRUE(writer.add("A.DDS", plain.data(), plain.size(), PackageWriter::PLAIN));
    ASSERT_TRUE(writer.add("tex/b.bin", lzma.data(), lzma.size(), PackageWriter::LZMA));
    ASSERT_TRUE(writer.add("c.bin", snappy.data(), snappy.size(), PackageWriter::SNAPPY));
    ASSERT_TRUE(writer.add(name254, "x", 1, PackageWriter::PLAIN));
    ASSERT_TRUE(writer.add(name255, "y", 1, PackageWriter::SNAPPY));
    ASSERT_TRUE(writer.add("empty", "", 0, PackageWriter::LZMA));
    ASSERT_TRUE(writer.writePK("data.pk"));

    FilePackageArchive archive("data.pk", "FilePackage");
    archive.load();
    archive.load(); // a second load while loaded does nothing
    EXPECT_EQ(archive.getEntryCount(), 6u);
    EXPECT_EQ(text(plain), readAll(*archive.open(TOgreName("a.dds"))));
    EXPECT_EQ(text(lzma), readAll(*archive.open(TOgreName("TEX/B.BIN"))));
    EXPECT_EQ(text(snappy), readAll(*archive.open(TOgreName("c.bin"))));
    EXPECT_EQ("x", readAll(*archive.open(TOgreName(name254))));
    EXPECT_EQ("y", readAll(*archive.open(TOgreName(name255))));
    EXPECT_EQ("", readAll(*archive.open(TOgreName("empty"))));
    EXPECT_EQ(*archive.find("*.DDS", true, false), Ogre::StringVector{"A.DDS"});
    EXPECT_TRUE(archive.exists(std::string("a.dds")));
    EXPECT_FALSE(archive.exists(std::string("d.dds")));
    EXPECT_EQ(archive.getModifiedTime("a.dds"), 0);
    EXPECT_THROW(archive.create("new"), Ogre::UnimplementedException);
    archive.remove("a.dds");
    EXPECT_TRUE(archive.exists(std::string("a.dds")));

    // Plain streams have handles of their own and outlive an unload.
    Ogre::Ext::DataStreamPtr first = archive.open(TOgreName("A.DDS"));
    Ogre::Ext::DataStreamPtr second = archive.open(TOgreName("A.DDS"));
    char head[4];
    ASSERT_EQ(first->read(head, 4), 4u);
    archive.unload();
    EXPECT_EQ(archive.getEntryCount(), 0u);
    EXPECT_EQ(text(plain), readAll(*second));
    EXPECT_EQ(text(plain).substr(4), readAll(*first));
    archive.load();
    EXPECT_EQ(text(plain), readAll(*archive.open(TOgreName("a.dds"))));
}

TEST_F(FilePackage, AnEmptyDirectoryLoadsAndFindsNothing)
{
    PackageWriter().writePK("empty.pk");
    FilePackageArchive archive("empty.pk", "FilePackage");
    archive.load();
    EXPECT_TRUE(archive.list(true, false)->empty());
    try
    {
        archive.open(TOgreName("x"));
        ADD_FAILURE();
    }
    catch (const Ogre::ItemIdentityException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "在FilePackage中找不到文件 :[x] package:empty.pk error");
    }
}

TEST_F(FilePackage, DamagedPackagesAreRefused)
{
    PackageWriter writer;
    const std::vector<std::uint8_t> bytes = sampleBytes(3000, 4);
    ASSERT_TRUE(writer.add("a.bin", bytes.data(), bytes.size(), PackageWriter::LZMA));
    ASSERT_TRUE(writer.writePK("good.pk"));
    const std::vector<std::uint8_t> good = PackageTest::readFile("good.pk");
    std::uint64_t headerOffset = 0;
    for (int i = 0; i < 8; ++i)
        headerOffset |= static_cast<std::uint64_t>(good[2 + i]) << (8 * i);

    struct Case
    {
        const char* file;
        std::vector<std::uint8_t> bytes;
        std::string message;
    };
    std::vector<Case> cases;
    std::vector<std::uint8_t> magic = good;
    magic[0] ^= 0xFF;
    cases.push_back({"magic.pk", magic, "不是FilePackage文件格式 :[magic.pk]"});
    for (int digestByte : {0, 15})
    {
        std::vector<std::uint8_t> digest = good;
        digest[headerOffset + 4 + digestByte] ^= 1;
        cases.push_back({"digest.pk", digest, "解析打包文件失败 :digest.pk error in 文件列表数据MD5校验失败"});
    }
    cases.push_back({"cut.pk", std::vector<std::uint8_t>(good.begin(), good.end() - 1),
                     "解析打包文件失败 :cut.pk error in reading head data"});
    cases.push_back({"tiny.pk", std::vector<std::uint8_t>(good.begin(), good.begin() + 6),
                     "解析打包文件失败 :tiny.pk error in headerOffset"});
    cases.push_back({"nohead.pk", std::vector<std::uint8_t>(good.begin(), good.begin() + headerOffset + 10),
                     "解析打包文件失败 :nohead.pk error in headCompressedSize"});
    std::vector<std::uint8_t> farOffset = good;
    farOffset[9] = 0x7F;
    cases.push_back({"far.pk", farOffset, "解析打包文件失败 :far.pk error in headerOffset"});
    for (const Case& row : cases)
    {
        PackageTest::writeFile(row.file, row.bytes);
        EXPECT_EQ(loadFailure(row.file), row.message);
    }
    EXPECT_EQ(loadFailure("good.pk"), "");
    EXPECT_EQ(loadFailure("missing.pk").find("打开PK包失败 :[missing.pk]，错误码："), 0u);
}

TEST_F(FilePackage, DirectoriesThatClaimMoreThanTheyHoldAreRefused)
{
    const std::vector<std::uint8_t> data(100, 0x55);
    Ogre::PackageFileInfo entry;
    entry.offset = 10;
    entry.compressedSize = 100;
    entry.uncompressedSize = 100;
    const std::vector<std::uint8_t> valid = Ogre::PackageDirectory::write({entry}, {"ok.bin"});

    struct Case
    {
        const char* why;
        std::vector<std::uint8_t> directory;
    };
    std::vector<Case> cases;
    std::vector<std::uint8_t> count = valid;
    count[0] = count[1] = count[2] = count[3] = 0xFF;
    cases.push_back({"count", count});
    std::vector<std::uint8_t> nameLength = valid;
    nameLength[7] = 0x10;
    cases.push_back({"name length", nameLength});
    cases.push_back({"short", std::vector<std::uint8_t>(valid.begin(), valid.end() - 1)});
    Ogre::PackageFileInfo outside = entry;
    outside.offset = 50; // runs past the stored data into the directory block
    cases.push_back({"offset", Ogre::PackageDirectory::write({outside}, {"out.bin"})});
    Ogre::PackageFileInfo sizes = entry;
    sizes.uncompressedSize = 1000; // a plain entry cannot grow
    cases.push_back({"plain sizes", Ogre::PackageDirectory::write({sizes}, {"big.bin"})});
    for (const Case& row : cases)
    {
        PackageTest::writeFile("hostile.pk", PackageWriter::buildPK(row.directory, data));
        EXPECT_EQ(loadFailure("hostile.pk").find("解析打包文件失败 :hostile.pk error in "), 0u) << row.why;
    }
    PackageTest::writeFile("fine.pk", PackageWriter::buildPK(valid, data));
    EXPECT_EQ(loadFailure("fine.pk"), "");
}

TEST_F(FilePackage, EntriesAreCheckedAgainstTheirDigestAndTypeWhenOpened)
{
    const std::vector<std::uint8_t> plain = sampleBytes(5000, 5);
    PackageWriter writer;
    ASSERT_TRUE(writer.add("plain.bin", plain.data(), plain.size(), PackageWriter::PLAIN));
    ASSERT_TRUE(writer.add("packed.bin", plain.data(), plain.size(), PackageWriter::LZMA));
    ASSERT_TRUE(writer.add("intact.bin", plain.data(), plain.size(), PackageWriter::SNAPPY));
    writer.addRaw("future.bin", plain.data(), 100, 7, 100);
    ASSERT_TRUE(writer.writePK("data.pk"));
    // One stored byte changed in each of the first two entries.
    std::vector<std::uint8_t> bytes = PackageTest::readFile("data.pk");
    const std::size_t packedStart = 10 + writer.getEntries()[0].stored.size();
    bytes[10 + 100] ^= 1;
    bytes[packedStart + 100] ^= 1;
    PackageTest::writeFile("data.pk", bytes);

    FilePackageArchive archive("data.pk", "FilePackage");
    archive.load();
    for (const char* name : {"plain.bin", "packed.bin"})
    {
        try
        {
            archive.open(TOgreName(name));
            ADD_FAILURE() << name;
        }
        catch (const Ogre::CrashException& failure)
        {
            EXPECT_EQ(failure.getDescription(),
                      std::string("读取打包文件失败 :[") + name + "] zip:data.pk error in 文件数据MD5校验失败");
        }
    }
    EXPECT_EQ(text(plain), readAll(*archive.open(TOgreName("intact.bin"))));
    try
    {
        archive.open(TOgreName("future.bin"));
        ADD_FAILURE();
    }
    catch (const Ogre::CrashException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "读取打包文件失败 :[future.bin] zip:data.pk error in compressionType 7");
    }
}

TEST_F(FilePackage, TheDecodedSizeMustMatchTheEntry)
{
    // A snappy stream of 10 bytes stored as an entry that claims 20.
    const std::vector<std::uint8_t> ten = sampleBytes(10, 6);
    PackageWriter source;
    ASSERT_TRUE(source.add("ten", ten.data(), ten.size(), PackageWriter::SNAPPY));
    const PackageWriter::Entry& made = source.getEntries()[0];
    PackageWriter writer;
    writer.addRaw("liar.bin", made.stored.data(), made.stored.size(), PackageWriter::SNAPPY, 20);
    ASSERT_TRUE(writer.writePK("liar.pk"));
    FilePackageArchive archive("liar.pk", "FilePackage");
    archive.load();
    EXPECT_THROW(archive.open(TOgreName("liar.bin")), Ogre::CrashException);
}

TEST_F(FilePackage, ThePackerProgramWritesPackagesTheArchiveReads)
{
    PackageTest::writeFile("one.txt", "first file");
    PackageTest::writeFile("two.txt", std::string(20000, 'z'));
    const pid_t child = ::fork();
    if (child == 0)
    {
        const char* arguments[] = {KORV_PACKER, "pk", "out.pk", "one.txt=docs/One.txt", "lzma:two.txt", nullptr};
        ::execv(KORV_PACKER, const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    FilePackageArchive archive("out.pk", "FilePackage");
    archive.load();
    EXPECT_EQ(readAll(*archive.open(TOgreName("docs/one.txt"))), "first file");
    EXPECT_EQ(readAll(*archive.open(TOgreName("two.txt"))), std::string(20000, 'z'));
}
} // namespace
