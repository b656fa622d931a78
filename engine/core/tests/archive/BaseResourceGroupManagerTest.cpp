#include "../PackageTestSupport.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "packer/PackageWriter.h"

#include <OgreException.h>
#include <OgreStringVector.h>

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
using PackageTest::makeFolder;
using PackageTest::writeFile;

std::string contentOf(const Ogre::Ext::DataStreamPtr& stream)
{
    return stream->getAsString();
}

// Two plain folders that both hold a file called a.png, in different subfolders.
class TwoLocations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        makeFolder("one");
        makeFolder("one/x");
        writeFile("one/x/a.png", "first");
        writeFile("one/only.txt", "only one");
        makeFolder("two");
        makeFolder("two/textures");
        writeFile("two/textures/a.png", "second");
    }

    PackageTest::ArchiveServices services;
    Ogre::BaseResourceGroupManager& resources = services.resources;
};

TEST_F(TwoLocations, TheLaterLocationWinsWhateverFolderOrCaseIsAsked)
{
    resources.addResourceLocation("one", "FileSystem");
    resources.addResourceLocation("two", "FileSystem", true);
    for (const char* name : {"a.png", "x/a.png", "A.PNG", "nosuchfolder/a.png"})
        EXPECT_EQ(contentOf(resources.openResource(name)), "second") << name;
    EXPECT_TRUE(resources.resourceExists("nosuchfolder/a.png"));
    EXPECT_FALSE(resources.resourceExists("b.png"));
    EXPECT_EQ(resources.findResourceLocation("a.png"), "two/textures/a.png");
    EXPECT_EQ(resources.findResourceLocation("nothing"), "");
    EXPECT_TRUE(PackageTest::logged(services.log, "Added resource location 'two' of type 'FileSystem with recursive option"));

    try
    {
        resources.openResource("b.png");
        ADD_FAILURE();
    }
    catch (const Ogre::FileNotFoundException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "在所有资源组里找不到资源:b.png");
    }
}

TEST_F(TwoLocations, AddingTwiceLogsOnceAndAnUnknownTypeAddsNothing)
{
    resources.addResourceLocation("one", "FileSystem");
    resources.addResourceLocation("ONE", "FileSystem");
    EXPECT_EQ(PackageTest::countLogged(services.log, "Added resource location '"), 1);
    EXPECT_THROW(resources.addResourceLocation("two", "T"), Ogre::ItemIdentityException);
    EXPECT_FALSE(resources.hasResourceLocation("two"));
}

TEST_F(TwoLocations, RemovingALocationDropsOnlyItsOwnFiles)
{
    resources.addResourceLocation("one", "FileSystem");
    resources.addResourceLocation("two", "FileSystem");
    resources.removeResourceLocation("two");
    EXPECT_TRUE(PackageTest::logged(services.log, "Removed resource location two"));
    EXPECT_FALSE(resources.hasResourceLocation("two"));
    // The name the removed location had taken over is served by the earlier one again.
    EXPECT_EQ(contentOf(resources.openResource("a.png")), "first");
    EXPECT_EQ(contentOf(resources.openResource("only.txt")), "only one");

    resources.removeResourceLocation("one");
    EXPECT_FALSE(resources.resourceExists("a.png"));
    EXPECT_EQ(resources.getIndexSize(), 0u);
}

TEST_F(TwoLocations, PathsMatchRecursiveLocationsByPrefix)
{
    resources.addResourceLocation("one", "FileSystem", false);
    resources.addResourceLocation("two", "FileSystem", true);
    auto found = resources.findLocationsForPath("two/");
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().archiveName, Ogre::TOgreName("two"));
    EXPECT_TRUE(found->front().subPath.isNone());
    found = resources.findLocationsForPath("two/textures/");
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().subPath.toString(), "textures/");
    EXPECT_TRUE(resources.findLocationsForPath("one/")->empty());

    EXPECT_TRUE(resources.reloadLocationsForPath("two/"));
    EXPECT_TRUE(resources.hasResourceLocation("two"));
    EXPECT_FALSE(resources.reloadLocationsForPath("three/"));

    // A new file in a folder of a recursive location is made there and indexed.
    Ogre::Ext::DataStreamPtr made = resources.openResourceInLocations("two/textures/b.png");
    ASSERT_TRUE(made);
    made->write("new", 3);
    made->close();
    EXPECT_EQ(contentOf(resources.openResource("b.png")), "new");
}

TEST_F(TwoLocations, WritingNeedsAWritableMatchingLocation)
{
    resources.addResourceLocation("one", "FileSystem");
    try
    {
        resources.createResource("c.txt", "nothing*");
        ADD_FAILURE();
    }
    catch (const Ogre::ItemIdentityException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "Cannot find a writable location with file : c.txt in locationPattern : nothing*");
    }
    resources.createResource("c.txt", "o*")->close();
    EXPECT_TRUE(resources.resourceExists("c.txt"));
    resources.deleteResource("c.txt");
    EXPECT_FALSE(resources.resourceExists("c.txt"));
    EXPECT_EQ(::access("one/c.txt", F_OK), -1);

    EXPECT_EQ(resources.findResourceNames("*.txt")->size(), 1u);
    EXPECT_EQ(resources.openResources("*.txt")->size(), 1u);
}

TEST_F(TwoLocations, PackageEntriesUnderFoldersAreIndexedByTheirBaseName)
{
    Korv::PackageWriter writer;
    ASSERT_TRUE(writer.add("Tex/Deep/a.png", "packed", 6, Korv::PackageWriter::SNAPPY));
    ASSERT_TRUE(writer.writePK("three.pk"));
    resources.addResourceLocation("one", "FileSystem");
    resources.addResourceLocation("three.pk", "FilePackage");
    for (const char* name : {"a.png", "tex/deep/A.PNG", "other/a.png"})
        EXPECT_EQ(contentOf(resources.openResource(name)), "packed") << name;
    EXPECT_EQ(resources.findResourceLocation("a.png"), "three.pk/Tex/Deep/a.png");
}

TEST(BaseResourceGroupManager, TheLoadingRecordListsTheNewestFileFirst)
{
    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log;
    makeFolder("log");
    makeFolder("data");
    writeFile("data/first.txt", "1");
    writeFile("data/second.txt", "2");
    Ogre::Ext::FileSystemArchiveFactory factory;
    Ogre::Ext::ArchiveManager archives;
    archives.addArchiveFactory(&factory);
    {
        Ogre::BaseResourceGroupManager resources;
        resources.addResourceLocation("data", "FileSystem");
        resources.setRecordLoading(true);
        resources.openResource("first.txt");
        resources.openResource("second.txt");
    } // written when the manager goes
    const std::string record = PackageTest::text(PackageTest::readFile("log/FileLoading.xml"));
    EXPECT_NE(record.find("<Root>"), std::string::npos) << record;
    EXPECT_NE(record.find("<Files>"), std::string::npos);
    const std::size_t second = record.find("<FileSystem PathName=\"second.txt\" />");
    const std::size_t first = record.find("<FileSystem PathName=\"first.txt\" />");
    ASSERT_NE(second, std::string::npos) << record;
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(second, first);
}
} // namespace
