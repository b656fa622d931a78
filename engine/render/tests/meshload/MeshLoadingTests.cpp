#include "../MeshBytes.h"
#include "../RenderFixture.h"

#include "engine/render/mesh/EntitySkinningNotice.h"
#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/mesh/MeshLoading.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/render/texture/ResourceLoadingFallback.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSkeleton.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>

#include <filesystem>
#include <fstream>

using namespace RenderTest;
using Ogre::Ext::MeshAdditions;

namespace
{
using Bytes = std::vector<std::uint8_t>;

// A mesh of one sub-mesh per entry, each with its own geometry of n vertices; a skinned
// mesh gives vertex v of a sub-mesh bone v (no assignment where bones is short).
struct SubSpec
{
    std::string name;
    std::uint32_t vertices;
    std::uint32_t assigned; // vertices with an assignment
};

Bytes meshFile(const std::string& skeleton, const std::vector<SubSpec>& subs)
{
    MeshBytes w;
    w.header("[MeshSerializer_v2.00]");
    w.chunk(0x3000, [&] {
        w.b(!skeleton.empty());
        for (const SubSpec& s : subs)
            w.chunk(0x4000, [&] {
                w.str("BaseWhite");
                w.b(false);
                w.u32(3);
                w.b(false);
                for (std::uint16_t i : {0, 1, 2})
                    w.u16(i);
                w.geometry(s.vertices, {{0, 2, 1, 0, 0}}, [&](std::uint16_t, std::uint32_t v) {
                    w.f32(float(v));
                    w.f32(float(v % 2));
                    w.f32(0.0f);
                });
                w.chunk(0x4010, [&] { w.u16(4); });
                std::vector<std::uint32_t> table;
                std::vector<MeshBytes::Assignment> records;
                for (std::uint32_t v = 0; v < s.assigned; ++v)
                {
                    table.push_back(v);
                    records.push_back({v, static_cast<std::uint16_t>(v), 1.0f});
                }
                w.assignmentBlock(table, records);
            });
        if (!skeleton.empty())
            w.chunk(0x6000, [&] { w.str(skeleton); });
        w.chunk(0x9000, [&] {
            for (float f : {-1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f, 2.0f})
                w.f32(f);
        });
        w.chunk(0xA000, [&] {
            for (std::size_t i = 0; i < subs.size(); ++i)
                w.chunk(0xA100, [&] {
                    w.u16(static_cast<std::uint16_t>(i));
                    w.str(subs[i].name);
                });
        });
    });
    return w.data;
}

class MeshLoadingTest : public RenderFixture
{
protected:
    static void SetUpTestSuite()
    {
        sharedOgre();
        sFolder = std::filesystem::temp_directory_path() / ("korv_meshload_" + std::to_string(::getpid()));
        std::filesystem::create_directories(sFolder);
        write("NodeTrack.mesh", meshFile("", {{"nodetrack", 8, 0}}));
        write("box.mesh", meshFile("", {{"box", 4, 0}}));
        write("halfskinned.mesh", meshFile("half.skeleton", {{"arm", 3, 3}, {"leg", 3, 0}}));
        write("broken.mesh", meshFile("half.skeleton", {{"arm", 3, 2}}));
        write("body.mesh", meshFile("body.skeleton", {{"body", 38, 38}, {"hand", 3, 3}}));
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(sFolder.string(), "FileSystem", "General");
        // As the engine root starts them: the loading fallback, then mesh loading.
        sFallback = new Ogre::Ext::ResourceLoadingFallback;
        Ogre::ResourceGroupManager::getSingleton().setLoadingListener(sFallback);
        Ogre::Ext::MeshLoading::install();
    }
    static void TearDownTestSuite()
    {
        Ogre::Ext::MeshLoading::uninstall();
        Ogre::ResourceGroupManager::getSingleton().setLoadingListener(nullptr);
        delete sFallback;
        Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(sFolder.string(), "General");
        std::error_code ignored;
        std::filesystem::remove_all(sFolder, ignored);
    }
    static void write(const std::string& name, const Bytes& bytes)
    {
        std::ofstream out(sFolder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Loads through the mesh manager's engine policies: an unknown name is created.
    Ogre::MeshPtr loadMesh(const std::string& name)
    {
        Ogre::MeshManager& mm = Ogre::MeshManager::getSingleton();
        if (mm.resourceExists(name, "General"))
            mm.remove(name, "General");
        return Ogre::static_pointer_cast<Ogre::Mesh>(Ogre::Ext::MeshLoading::meshManagerHelper()->load(name));
    }
    std::vector<std::string> linesAbout(const std::string& name)
    {
        std::vector<std::string> out;
        for (const auto& l : log().lines())
            if (l.text.find(name) != std::string::npos)
                out.push_back(l.text);
        return out;
    }

    static std::filesystem::path sFolder;
    static Ogre::Ext::ResourceLoadingFallback* sFallback;
};
std::filesystem::path MeshLoadingTest::sFolder;
Ogre::Ext::ResourceLoadingFallback* MeshLoadingTest::sFallback = nullptr;
} // namespace

TEST_F(MeshLoadingTest, AMissingFileLoadsTheSubstituteUnderItsOwnName)
{
    Ogre::MeshPtr mesh = loadMesh("nothere.mesh");
    // OGRE writes the loading line, the engine the other two (and the resource's own
    // load line, which OGRE lets it write only once the load is complete).
    const std::vector<std::string> expected{"Mesh: Loading nothere.mesh.", "载入Mesh[nothere.mesh]失败，使用替代模型代替",
                                            "Mesh: Loaded nothere.mesh.", "载入Ogre资源: 'nothere.mesh'"};
    EXPECT_EQ(linesAbout("nothere.mesh"), expected);
    ASSERT_EQ(mesh->getNumSubMeshes(), 1u);
    EXPECT_EQ(mesh->getSubMeshNameMap().count("nodetrack"), 1u);
    ASSERT_GE(mesh->getOrigin().size(), 14u);
    EXPECT_EQ(mesh->getOrigin().substr(mesh->getOrigin().size() - 14), "NodeTrack.mesh");
    EXPECT_EQ(mesh->getName(), "nothere.mesh");
}

TEST_F(MeshLoadingTest, ASkinnedSubMeshWithoutBlendWeightsIsNamed)
{
    Ogre::MeshPtr mesh = loadMesh("halfskinned.mesh");
    ASSERT_EQ(mesh->getNumSubMeshes(), 2u);
    const auto lines = log().matching("has not VES_BLEND_INDICES");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Mesh [halfskinned.mesh] has skeleton, but its submesh [leg] has not VES_BLEND_INDICES or "
                             "VES_BLEND_WEIGHTS in its vertexData.");
    // The skinned sub-mesh carries OGRE's blend map and OGRE's own assignment list stays empty.
    const Ogre::SubMesh* arm = mesh->getSubMesh(0);
    EXPECT_EQ(arm->blendIndexToBoneIndexMap, (Ogre::Mesh::IndexMap{0, 1, 2}));
    EXPECT_TRUE(arm->getBoneAssignments().empty());
    EXPECT_NE(arm->vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_BLEND_WEIGHTS), nullptr);
}

TEST_F(MeshLoadingTest, AssignmentsThatCannotCompileGiveTheSubstituteQuietly)
{
    Ogre::MeshPtr mesh = loadMesh("broken.mesh");
    EXPECT_EQ(mesh->getSubMeshNameMap().count("nodetrack"), 1u);
    EXPECT_EQ(mesh->getNumSubMeshes(), 1u);
    EXPECT_TRUE(log().matching("使用替代模型代替").empty());
    EXPECT_FALSE(mesh->hasSkeleton());
}

TEST_F(MeshLoadingTest, TheMeshManagerForgetsAReleasedMeshAndItsSideRecord)
{
    Ogre::Ext::ResourceManagerHelper* helper = Ogre::Ext::MeshLoading::meshManagerHelper();
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->getCreateOnLoad());
    EXPECT_TRUE(helper->getRemoveWhenUnreferenced());

    if (Ogre::MeshManager::getSingleton().resourceExists("halfskinned.mesh", "General"))
        Ogre::MeshManager::getSingleton().remove("halfskinned.mesh", "General");
    const std::size_t records = MeshAdditions::recordCount();
    Ogre::MeshPtr mesh = loadMesh("halfskinned.mesh");
    EXPECT_TRUE(MeshAdditions::find(*mesh));
    EXPECT_EQ(MeshAdditions::recordCount(), records + 1);
    EXPECT_FALSE(helper->releaseIfUnreferenced("halfskinned.mesh")); // still held here
    std::weak_ptr<Ogre::Resource> watch(mesh);
    mesh.reset();
    EXPECT_TRUE(helper->releaseIfUnreferenced("halfskinned.mesh"));
    EXPECT_FALSE(Ogre::MeshManager::getSingleton().resourceExists("halfskinned.mesh", "General"));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(MeshAdditions::recordCount(), records); // dropped when it unloaded
}

TEST_F(MeshLoadingTest, EntitiesAreMadeByNameAndNoteSoftwareSkinning)
{
    Ogre::SkeletonManager& skeletons = Ogre::SkeletonManager::getSingleton();
    Ogre::SkeletonPtr skeleton = skeletons.create("body.skeleton", "General", true);
    for (unsigned short b = 0; b < 40; ++b)
        skeleton->createBone("b" + std::to_string(b), b);

    Ogre::SceneManager* scene = Ogre::Root::getSingleton().createSceneManager();
    Ogre::Entity* box = scene->createEntity("box", "box.mesh");
    EXPECT_EQ(box->getMesh()->getNumSubMeshes(), 1u);
    EXPECT_FALSE(Ogre::Ext::EntitySkinningNotice::check(*box));

    Ogre::Entity* body = scene->createEntity("body", "body.mesh");
    ASSERT_TRUE(body->hasSkeleton());
    log().clear();
    EXPECT_TRUE(Ogre::Ext::EntitySkinningNotice::check(*body));
    const auto lines = log().matching("没有启用硬件骨骼");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Entity[body]Mesh[body.mesh]没有启用硬件骨骼，最多用到[38]个蒙皮骨头");
    Ogre::Root::getSingleton().destroySceneManager(scene);
    skeletons.remove(skeleton);
}
