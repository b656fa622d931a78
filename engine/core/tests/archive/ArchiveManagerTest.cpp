#include "../PackageTestSupport.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/FileSystemArchive.h"
#include "engine/core/archive/FileSystemArchiveFactory.h"

#include <OgreException.h>
#include <OgreStringVector.h>

#include <gtest/gtest.h>

namespace
{
using PackageTest::makeFolder;
using PackageTest::writeFile;

// Stops at the first file.
class FirstOnly : public Ogre::Ext::Archive::Visitor
{
public:
    bool visit(const Ogre::Ext::FileInfo&) override
    {
        ++seen;
        return false;
    }
    int seen = 0;
};

class CountingFactory : public Ogre::Ext::FileSystemArchiveFactory
{
public:
    Ogre::Archive* createInstance(const Ogre::String& name, bool readOnly) override
    {
        ++made;
        return Ogre::Ext::FileSystemArchiveFactory::createInstance(name, readOnly);
    }
    int made = 0;
};

TEST(ArchiveManager, NamesIgnoreCaseAndTheLoadedArchiveWins)
{
    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log;
    makeFolder("data");
    Ogre::Ext::FileSystemArchiveFactory first;
    CountingFactory second;
    Ogre::Ext::ArchiveManager manager;
    manager.addArchiveFactory(&first);
    manager.addArchiveFactory(&second); // replaces the first
    EXPECT_EQ(PackageTest::countLogged(log, "ArchiveFactory for archive type FileSystem registered."), 2);

    Ogre::Ext::Archive* archive = manager.load("data", "filesystem");
    EXPECT_EQ(second.made, 1);
    EXPECT_EQ(manager.load("DATA", "FileSystem"), archive);
    EXPECT_EQ(manager.load("data", "NetArchive"), archive);
    EXPECT_EQ(second.made, 1);
    EXPECT_EQ(archive->getTypeName(), Ogre::TOgreName("FileSystem"));
    EXPECT_TRUE(Ogre::Ext::FileSystemArchive::castFrom(archive));

    try
    {
        manager.load("other", "T");
        ADD_FAILURE();
    }
    catch (const Ogre::ItemIdentityException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "Cannot find an archive factory to deal with archive of type T");
        EXPECT_EQ(failure.getSource(), "ArchiveManager::load");
    }
    const std::size_t lines = log.lines().size();
    manager.unload("never-loaded");
    EXPECT_EQ(log.lines().size(), lines);
    manager.unload(archive);
    EXPECT_NE(manager.load("data", "FileSystem"), nullptr);
    EXPECT_EQ(second.made, 2);
}

TEST(FileSystemArchive, ListsVisitsAndOpensWithoutRegardToCase)
{
    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log;
    makeFolder("data");
    makeFolder("data/Tex");
    writeFile("data/Tex/Stone.PNG", "stone");
    writeFile("data/top.txt", "top");
    writeFile("data/.hidden", "no");
    Ogre::Ext::FileSystemArchive archive("data", "FileSystem", false);

    Ogre::StringVectorPtr names = archive.list(true, false);
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (Ogre::StringVector{"Tex/Stone.PNG", "top.txt"}));
    EXPECT_EQ(*archive.list(false, false), Ogre::StringVector{"top.txt"});
    EXPECT_EQ(*archive.find("*.png", true, false), Ogre::StringVector{"Tex/Stone.PNG"});
    EXPECT_EQ(*archive.list(true, true), Ogre::StringVector{"Tex"});

    Ogre::DataStreamPtr stone = archive.open(std::string("tex/stone.png"));
    EXPECT_EQ(stone->getAsString(), "stone");
    EXPECT_TRUE(archive.exists(Ogre::TOgreName("TEX/STONE.PNG")));
    EXPECT_FALSE(archive.exists(std::string("tex/none.png")));
    EXPECT_THROW(archive.open(std::string("none.txt")), Ogre::FileNotFoundException);

    FirstOnly visitor;
    archive.visit(visitor);
    EXPECT_EQ(visitor.seen, 1);

    Ogre::DataStreamPtr made = archive.create("new.txt");
    made->write("x", 1);
    made->close();
    EXPECT_TRUE(archive.exists(std::string("NEW.TXT")));
    archive.remove("new.txt");
    EXPECT_FALSE(archive.exists(std::string("new.txt")));
}
} // namespace
