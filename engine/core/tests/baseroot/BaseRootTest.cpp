#include "../PackageTestSupport.h"

#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/baseroot/BaseRoot.h"
#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/databind/OgreBaseSimpleData.h"
#include "engine/core/node/ComputeNode.h"
#include "engine/core/dynobject/DynamicObjectManager.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/core/node/NodeGraph.h"
#include "engine/core/node/NodeGraphRegistry.h"
#include "engine/core/property/PropertySystem.h"
#include "packer/PackageWriter.h"
#include "tessel/cfgreader/Csv.h"
#include "tessel/cfgreader/IniConfig.h"
#include "tessel/filestream/ResourceInputStream.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <atomic>

namespace
{
using Ogre::BaseResourceGroupManager;
using Ogre::BaseRoot;
using PackageTest::makeFolder;
using PackageTest::writeFile;

TEST(BaseRoot, StartsAndStopsTheServicesInOrder)
{
    EngineTest::ScopedWorkDir folder;
    {
        BaseRoot root;
        EXPECT_EQ(BaseRoot::getSingletonPtr(), &root);
        root.initialise("engine.log");
        ASSERT_TRUE(root.isInitialised());
        EXPECT_EQ(root.getMainThreadId(), std::this_thread::get_id());
        EXPECT_NE(root.getTimer(), nullptr);
        EXPECT_NE(Ogre::FalmoreCodec::getSingletonPtr(), nullptr);
        EXPECT_NE(Ogre::PropertySystem::getSingletonPtr(), nullptr);
        EXPECT_NE(Ogre::Ext::ArchiveManager::getSingletonPtr(), nullptr);
        EXPECT_NE(BaseResourceGroupManager::getSingletonPtr(), nullptr);
        EXPECT_NE(Ogre::NetFileSystem::getSingletonPtr(), nullptr);
        ASSERT_NE(Ogre::LogManager::getSingletonPtr(), nullptr);
        root.initialise("other.log"); // nothing happens a second time
        root.shutdown();
        EXPECT_FALSE(root.isInitialised());
        EXPECT_EQ(Ogre::LogManager::getSingletonPtr(), nullptr);
        EXPECT_EQ(BaseResourceGroupManager::getSingletonPtr(), nullptr);
        EXPECT_EQ(Ogre::FalmoreCodec::getSingletonPtr(), nullptr);
        root.shutdown();
        root.initialise("engine.log"); // and it may start again
        root.shutdown();
    }
    EXPECT_EQ(BaseRoot::getSingletonPtr(), nullptr);
    // The root made the log, so its lines went to the file.
    const std::string log = PackageTest::text(PackageTest::readFile("engine.log"));
    for (const char* type : {"FileSystem", "FilePackage", "NetArchive"})
        EXPECT_NE(log.find(std::string("ArchiveFactory for archive type ") + type + " registered."), std::string::npos)
            << type;
}

// A graph that notes, as the registry destroys it, which services are still up.
class WitnessGraph : public Ogre::NodeGraph
{
public:
    explicit WitnessGraph(std::vector<std::string>& seen) : Ogre::NodeGraph(Ogre::TOgreName("witness")), mSeen(seen) {}
    ~WitnessGraph() override
    {
        if (Ogre::NetFileSystem::getSingletonPtr())
            mSeen.push_back("net file system");
        if (Ogre::OgreObject::hasFactory(Ogre::TOgreName("AddNode")))
            mSeen.push_back("compute nodes");
        if (Ogre::DynamicObjectManager::getSingletonPtr())
            mSeen.push_back("dynamic objects");
    }

private:
    std::vector<std::string>& mSeen;
};

TEST(BaseRoot, OwnsTheObjectServicesAndTakesTheGraphsDownFirst)
{
    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log;
    BaseRoot root;
    for (int round = 0; round < 2; ++round) // a second start registers everything again
    {
        root.initialise("unused.log");
        ASSERT_NE(Ogre::DynamicObjectManager::getSingletonPtr(), nullptr);
        Ogre::NodeGraphRegistry* graphs = Ogre::NodeGraphRegistry::getSingletonPtr();
        ASSERT_NE(graphs, nullptr);
        EXPECT_TRUE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("NodeGraph")));
        for (const char* kind : {"AddNode", "InterpolationVectorNode", "IntData", "QuaternionData"})
            EXPECT_TRUE(Ogre::OgreObject::hasFactory(Ogre::TOgreName(kind))) << kind;
        // Template names may not shadow a class factory, so the manager sees the nodes.
        EXPECT_THROW(Ogre::DynamicObjectManager::getSingleton().createTemplate(Ogre::TOgreName("AddNode")),
                     Ogre::ItemIdentityException);

        std::vector<std::string> seen;
        ASSERT_TRUE(graphs->addGraph(new WitnessGraph(seen)));
        root.shutdown();
        EXPECT_EQ(seen, (std::vector<std::string>{"net file system", "compute nodes", "dynamic objects"}));
        EXPECT_EQ(Ogre::NodeGraphRegistry::getSingletonPtr(), nullptr);
        EXPECT_EQ(Ogre::NetFileSystem::getSingletonPtr(), nullptr);
        EXPECT_EQ(Ogre::DynamicObjectManager::getSingletonPtr(), nullptr);
        EXPECT_FALSE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("NodeGraph")));
        EXPECT_FALSE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("AddNode")));
    }
}

class RootWithLog : public ::testing::Test
{
protected:
    RootWithLog() { root.initialise("unused.log"); }
    ~RootWithLog() override { root.shutdown(); }

    // The locations in the order they were added, "name:recursive".
    std::vector<std::string> locations(const std::vector<std::string>& names)
    {
        std::vector<std::string> found;
        BaseResourceGroupManager& resources = BaseResourceGroupManager::getSingleton();
        for (const std::string& name : names)
            if (resources.hasResourceLocation(name))
            {
                const auto paths = resources.findLocationsForPath(name + "/");
                found.push_back(name + ":" + (paths->empty() ? "plain" : "recursive"));
            }
        return found;
    }

    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log; // exists first: the root leaves it alone
    BaseRoot root;
};

TEST_F(RootWithLog, ResourceFilesAddLocationsByKeyOrder)
{
    EXPECT_FALSE(PackageTest::logged(log, "unused.log"));
    for (const char* name : {"a", "b", "c", "d", "e"})
        makeFolder(name);
    writeFile("a/x.png", "a");
    writeFile("b/x.png", "b");
    writeFile("c/x.png", "c");
    writeFile("resources.cfg", "[Second]\nFileSystem=a,recursive\nFileSystem=b, recursive\n"
                               "[First]\nFileSystem=c\nFileSystem=d,recursive,extra\n[Second]\nFileSystem=a\n");
    root.parseResourceFile("resources.cfg");
    EXPECT_EQ(locations({"a", "b", "c", "d"}),
              (std::vector<std::string>{"a:recursive", "b:plain", "c:plain", "d:recursive"}));
    // Sections in name order: First (c, d), then Second (a, b); b came last with x.png.
    EXPECT_EQ(BaseResourceGroupManager::getSingleton().openResource("x.png")->getAsString(), "b");
    EXPECT_EQ(PackageTest::countLogged(log, "Added resource location 'a'"), 1);
    EXPECT_EQ(PackageTest::countLogged(log, "parseResourceFile 耗时："), 1);

    writeFile("empty.cfg", "");
    root.parseResourceFile("empty.cfg");
    EXPECT_EQ(PackageTest::countLogged(log, "parseResourceFile 耗时："), 2);

    writeFile("bad.cfg", "FileSystem=e\nT=x\n[Z]\nFileSystem=never\n");
    try
    {
        root.parseResourceFile("bad.cfg");
        ADD_FAILURE();
    }
    catch (const Ogre::ItemIdentityException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "Cannot find an archive factory to deal with archive of type T");
    }
    EXPECT_TRUE(BaseResourceGroupManager::getSingleton().hasResourceLocation("e"));
    EXPECT_FALSE(BaseResourceGroupManager::getSingleton().hasResourceLocation("never"));
    EXPECT_THROW(root.parseResourceFile("missing.cfg"), Ogre::FileNotFoundException);
}

// Data values and graphs may be made before the engine starts and go after it stopped:
// they touch no property that is not there (yet or any more) and never throw.
TEST_F(RootWithLog, NodesAndValuesOutliveTheEngine)
{
    root.shutdown();
    {
        Ogre::DataBinding::IntData early;
        EXPECT_EQ(early.getInPlug(), nullptr);
        EXPECT_EQ(early.getOutPlug(), nullptr);
        EXPECT_EQ(early.bind(nullptr), nullptr);
        EXPECT_TRUE(PackageTest::logged(log, "IntData: the class's properties are not registered"));
    }
    root.initialise("unused.log");
    auto* source = new Ogre::DataBinding::IntData;
    auto* bound = new Ogre::DataBinding::IntData;
    ASSERT_NE(bound->bind(source), nullptr);
    source->setValue(5);
    EXPECT_EQ(bound->getValue(), 5);
    auto* graph = new Ogre::NodeGraph(Ogre::TOgreName("outliving"));
    Ogre::ComputeNode* first = graph->createNode(Ogre::TOgreName("AbsNode"), Ogre::TOgreName("first"));
    Ogre::ComputeNode* second = graph->createNode(Ogre::TOgreName("AbsNode"), Ogre::TOgreName("second"));
    ASSERT_TRUE(first && second);
    second->connectByPath("in", "out", first);
    ASSERT_TRUE(Ogre::ComputeNode::isConnected(second, "in", "out", first));

    root.shutdown();
    EXPECT_NO_THROW(delete graph);
    EXPECT_TRUE(PackageTest::logged(log, "no factory for class AbsNode, node first destroyed through its destructor"));
    delete source; // before the value bound to it
    delete bound;
    Ogre::DataBinding::IntData late;
    EXPECT_EQ(late.getInPlug(), nullptr);
    root.initialise("unused.log");
}

// Tables and settings files of the base library see the files of a package.
TEST_F(RootWithLog, TablesAndSettingsReadFromAPackage)
{
    makeFolder("pk");
    const std::string table = "id,name\nint,string\n7,seven\n";
    const std::string ini = "[Sec]\nkey=42\n";
    Korv::PackageWriter writer;
    ASSERT_TRUE(writer.add("packed.csv", table.data(), table.size(), Korv::PackageWriter::LZMA));
    ASSERT_TRUE(writer.add("packed.ini", ini.data(), ini.size(), Korv::PackageWriter::PLAIN));
    ASSERT_TRUE(writer.writePK("pk/data.pk"));
    writeFile("resources_pack.cfg", "FilePackage=pk/data.pk\n");
    root.parseResourceFile("resources_pack.cfg");

    Tessel::Csv csv(',');
    ASSERT_TRUE(csv.open("GameConfig/csv/packed.csv"));
    EXPECT_EQ(7, csv.getInt(0, 0, 0));
    EXPECT_EQ("seven", csv.getString(0, 1, ""));
    Tessel::IniConfig cfg;
    ASSERT_TRUE(cfg.load("config/packed.ini"));
    EXPECT_EQ(42, cfg.getInt("Sec", "key", 0));
    EXPECT_FALSE(cfg.save()) << "a packaged file is not written back";

    root.shutdown();
    EXPECT_EQ(Tessel::ResourceInputStream::resourceGroups(), nullptr);
    Tessel::Csv gone(',');
    EXPECT_FALSE(gone.open("GameConfig/csv/packed.csv"));
}

class FinishedListener : public BaseRoot::Listener
{
public:
    void resourceParseFinished() override { ++calls; }
    std::atomic<int> calls{0};
};

TEST_F(RootWithLog, BackgroundParsesTellTheirListener)
{
    root.waitForResourceParse(); // nothing outstanding: returns at once
    makeFolder("pk");
    Korv::PackageWriter writer;
    ASSERT_TRUE(writer.add("inside.txt", "from the package", 16, Korv::PackageWriter::LZMA));
    ASSERT_TRUE(writer.writePK("pk/data.pk"));
    writeFile("resources_pack.cfg", "FilePackage=pk/data.pk\n");
    FinishedListener listener;
    root.parseResourceFileInBackground(&listener, "resources_pack.cfg");
    root.waitForResourceParse();
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(BaseResourceGroupManager::getSingleton().openResource("INSIDE.TXT")->getAsString(), "from the package");
    root.waitForResourceParse();

    // A failing parse still finishes.
    root.parseResourceFileInBackground(&listener, "missing.cfg");
    root.waitForResourceParse();
    EXPECT_EQ(listener.calls, 2);
    EXPECT_TRUE(PackageTest::logged(log, "parseResourceFileInBackground missing.cfg"));
}

TEST(BaseRoot, OgreResourceGroupsSeeTheEngineIndex)
{
    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log;
    makeFolder("media");
    makeFolder("media/Sub");
    writeFile("media/Sub/Shader.txt", "shader text");
    Ogre::Root ogre("", "", "");
    BaseRoot root;
    root.initialise("unused.log");
    writeFile("resources.cfg", "FileSystem=media,recursive\n");
    root.parseResourceFile("resources.cfg");

    // OGRE's groups are case-sensitive: they see the names as the engine lists them.
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    EXPECT_TRUE(groups.resourceExists(Ogre::RGN_DEFAULT, "Shader.txt"));
    Ogre::DataStreamPtr stream = groups.openResource("Shader.txt", Ogre::RGN_DEFAULT);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->getAsString(), "shader text");
    EXPECT_FALSE(groups.resourceExists(Ogre::RGN_DEFAULT, "Later.txt"));

    // Locations added later reach OGRE's view too.
    makeFolder("more");
    writeFile("more/Later.txt", "later");
    writeFile("more.cfg", "FileSystem=more\n");
    root.parseResourceFile("more.cfg");
    EXPECT_EQ(groups.openResource("Later.txt", Ogre::RGN_DEFAULT)->getAsString(), "later");
    root.shutdown();
}
} // namespace
