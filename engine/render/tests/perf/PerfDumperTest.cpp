#include "engine/core/memory/EngineMemory.h"
#include "engine/render/perf/PerfDumper.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/render/staticgeom/StaticGeometry.h"

#include "../ReflectionTestSupport.h"
#include "../RootTestSupport.h"

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreTextureManager.h>

#include <fstream>
#include <sstream>

using namespace Ogre;

namespace
{
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> readLines(const std::string& path)
{
    const std::string text = readFile(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << path << ": every line ends in CR LF";
    return lines;
}

class PerfDumperTest : public RenderTest::RenderFixture
{
protected:
    ~PerfDumperTest() override
    {
        Ext::AdapterTable::clear();
        Ext::SceneManager::setStaticGeometryMaker(Ext::SceneManager::StaticGeometryMaker());
        manager.reset();
        MeshManager::getSingleton().removeAll();
        TextureManager::getSingleton().removeAll();
    }

    MeshPtr makeMesh(const std::string& name)
    {
        MeshPtr mesh = MeshManager::getSingleton().createManual(name, RGN_DEFAULT);
        SubMesh* body = mesh->createSubMesh("body");
        body->useSharedVertices = false;
        body->vertexData = new VertexData();
        body->vertexData->vertexCount = 3;
        body->vertexData->vertexDeclaration->addElement(0, 0, VET_FLOAT3, VES_POSITION);
        body->vertexData->vertexBufferBinding->setBinding(
            0, HardwareBufferManager::getSingleton().createVertexBuffer(12, 3, HardwareBuffer::HBU_STATIC));
        mesh->_setBounds(AxisAlignedBox(-1, -1, -1, 1, 1, 1));
        mesh->load();
        return mesh;
    }

    RenderTest::ScopedWorkDir dir;
    std::unique_ptr<Ext::SceneManager> manager{new Ext::SceneManager("world")};
};

TEST_F(PerfDumperTest, NamesStayInsideTheDumpFolder)
{
    const std::pair<const char*, const char*> pieces[] = {
        {"world", "world"}, {"a/b\\c", "a_b_c"}, {"../up", "___up"}, {"..", "__"}, {"x.y", "x.y"}};
    for (const auto& piece : pieces)
        EXPECT_EQ(PerfDumper::fileNamePiece(piece.first), piece.second) << piece.first;
    EXPECT_EQ(PerfDumper::quoteField("say \"hi\", bye"), "\"say \"\"hi\"\", bye\"");
    EXPECT_EQ(PerfDumper::escapeAttribute("a\"&<b>"), "a&quot;&amp;&lt;b&gt;");
}

TEST_F(PerfDumperTest, ResourceTablesHaveSevenFieldsUnderEightNames)
{
    makeMesh("odd\"name.mesh");
    PerfDumper dumper;
    dumper.dumpResources();
    // A manager without resources: the first line alone.
    EXPECT_EQ(readFile("dumpAll/RM_Skeleton.csv"), std::string(PerfDumper::RESOURCE_HEADER) + "\r\n");
    const auto lines = readLines("dumpAll/RM_Mesh.csv");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Name,Type,Origin,Loaded,UseCount,资源大小,load次数,引用时的调用堆栈");
    // An idle resource reads the two references of the manager's tables.
    const std::string size = std::to_string(MeshManager::getSingleton().getByName("odd\"name.mesh")->getSize());
    EXPECT_EQ(lines[1], "\"odd\"\"name.mesh\",\"Mesh\",\"\",1,2," + size + ",\"\"");

    // A second dump replaces the first.
    MeshManager::getSingleton().removeAll();
    dumper.dumpResources();
    EXPECT_EQ(readLines("dumpAll/RM_Mesh.csv").size(), 1u);
}

TEST_F(PerfDumperTest, MeshAndTextureTablesListEverything)
{
    makeMesh("box.mesh");
    TextureManager::getSingleton().create("ui/icons/a.dds", RGN_DEFAULT);
    PerfDumper dumper;
    dumper.dumpMeshs();
    dumper.dumpTextures();
    EXPECT_EQ(readLines("dumpAll/Meshs.csv"), (std::vector<std::string>{"Name,SubMeshCount,Loaded", "\"box.mesh\",1,1"}));
    const auto textures = readLines("dumpAll/Textures.csv");
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0], "Name,Width,Height,Mipmap,Format");
    EXPECT_EQ(textures[1].rfind("\"ui/icons/a.dds\",", 0), 0u) << textures[1];
    // Not loaded: listed, no picture.
    EXPECT_TRUE(std::filesystem::is_directory("dumpAll/Textures"));
    EXPECT_TRUE(std::filesystem::is_empty("dumpAll/Textures"));
}

TEST_F(PerfDumperTest, SceneManagerFilesAndNodeTree)
{
    Ext::SceneManager::setStaticGeometryMaker(
        [](Ogre::SceneManager* owner, const String& name) { return new Ext::StaticGeometry(owner, name); });
    makeMesh("box.mesh");
    SceneNode* a = manager->getRootSceneNode()->createChildSceneNode("a");
    SceneNode* b = a->createChildSceneNode("q\"&<");
    Entity* hero = manager->createEntity("hero", "box.mesh");
    a->attachObject(hero);
    b->attachObject(manager->createLight("lamp"));
    // Nodes of an object's own scene are not counted; only child links are.
    manager->createSceneNode("loose");
    StaticGeometry* batch = manager->createEngineStaticGeometry("batch");
    batch->addEntity(hero, Vector3::ZERO);

    PerfDumper dumper;
    dumper.dumpSceneManager(manager.get());
    EXPECT_EQ(readLines("dumpAll/world/Entities.csv"),
              (std::vector<std::string>{"Name,MeshFile", "\"hero\",\"box.mesh\""}));
    EXPECT_EQ(readLines("dumpAll/world/MOLight.csv"),
              (std::vector<std::string>{"Name,Type,Parent", "\"lamp\",\"Light\",\"q\"\"&<\"", ""}));
    // A type without objects: the first line and one empty line.
    EXPECT_EQ(readFile("dumpAll/world/MOBillboardSet.csv"), "Name,Type,Parent\r\n\r\n");

    const auto report = readLines("dumpAll/world/StaticGeometry/StaticGeometry_batch.log");
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[0], "Static Geometry Report for batch");
    const auto shadows = std::find_if(report.begin(), report.end(),
                                      [](const std::string& line) { return line.rfind("Casts shadows?: ", 0) == 0; });
    ASSERT_NE(shadows, report.end());
    const std::vector<std::string> list(shadows + 1, std::min(shadows + 6, report.end()));
    EXPECT_EQ(list, (std::vector<std::string>{"", "Mesh count: 1", "Mesh List Begin :", "box.mesh",
                                              "Mesh List End.............................."}));

    const auto nodes = readLines("dumpAll/world/Nodes.xml");
    ASSERT_GE(nodes.size(), 4u);
    EXPECT_EQ(nodes[0], "<?xml version=\"1.0\" encoding=\"GBK\"?>");
    EXPECT_EQ(nodes[1], "<Nodes>");
    EXPECT_EQ(nodes[2].rfind("<SceneNode Name=\"", 0), 0u) << nodes[2];
    EXPECT_EQ(nodes[nodes.size() - 2], "<Count>3</Count>");
    EXPECT_EQ(nodes.back(), "</Nodes>");
    const std::string text = readFile("dumpAll/world/Nodes.xml");
    EXPECT_NE(text.find("        <MovableObjects>\r\n"), std::string::npos);
    // An entity without objects on its bones closes at once.
    const std::size_t entity = text.find("            <Entity Name=\"hero\"");
    ASSERT_NE(entity, std::string::npos) << text;
    const std::size_t close = text.find("\r\n", entity) + 2;
    EXPECT_EQ(text.compare(close, 23, "            </Entity>\r\n"), 0) << text.substr(entity);
    EXPECT_NE(text.find("<MovalbeObject Name=\"lamp\" Type=\"Light\"/>"), std::string::npos);
    EXPECT_NE(text.find(" Name=\"q&quot;&amp;&lt;\""), std::string::npos);
    // The root and "a" have objects or children; the leaf-less root has no block.
    EXPECT_EQ(text.find("<MovableObjects>"), text.find("        <MovableObjects>") + 8);
}

TEST_F(PerfDumperTest, SceneManagerNamesCannotLeaveTheFolder)
{
    Ext::SceneManager escaping("../../out");
    PerfDumper dumper;
    dumper.dumpSceneManager(&escaping);
    EXPECT_TRUE(std::filesystem::exists("dumpAll/______out/Nodes.xml"));
    EXPECT_FALSE(std::filesystem::exists("../out"));
    const auto nodes = readLines("dumpAll/______out/Nodes.xml");
    EXPECT_EQ(nodes[nodes.size() - 2], "<Count>1</Count>");
}
} // namespace

TEST_F(PerfDumperTest, TheMemoryDumpIsTheAllocatorsOwnReport)
{
    // The pooled allocator (the default chain) writes its report into "log/".
    std::filesystem::create_directories("log");
    Ogre::PerfDumper().dumpMemory();
    ASSERT_EQ(Ogre::getAllocatorKind(), 0);
    std::ifstream report("log/MemoryState.log");
    std::string first;
    ASSERT_TRUE(std::getline(report, first));
    EXPECT_EQ(first, "Memory Allocation Status");
}
