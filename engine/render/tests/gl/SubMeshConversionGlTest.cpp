#include "FixedFuncGlTestSupport.h"

#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/mesh/MeshLoading.h"
#include "engine/render/mesh/SubMeshFixedFuncConversion.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRoot.h>
#include <OgrePass.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>

using namespace Ogre;

namespace
{
class SubMeshConversion : public GlTest::FixedFuncSuite
{
protected:
    void TearDown() override
    {
        for (const MeshPtr& mesh : mMeshes)
            MeshManager::getSingleton().remove(mesh);
        MaterialManager& materials = MaterialManager::getSingleton();
        for (const std::string& name : mMaterialNames)
        {
            if (materials.resourceExists(name, RGN_DEFAULT))
                materials.remove(name, RGN_DEFAULT);
        }
    }

    VertexData* vertices()
    {
        auto* data = new VertexData;
        data->vertexCount = 3;
        data->vertexDeclaration->addElement(0, 0, VET_FLOAT3, VES_POSITION);
        data->vertexDeclaration->addElement(0, 12, VET_FLOAT3, VES_NORMAL);
        return data;
    }

    // Sub-meshes on their own vertices, except those named with a leading '*'.
    MeshPtr mesh(const std::string& name, const std::vector<std::string>& materials)
    {
        MeshPtr made = MeshManager::getSingleton().createManual(name, RGN_DEFAULT);
        made->_notifyOrigin("data\\models\\hero.mesh");
        for (const std::string& material : materials)
        {
            SubMesh* subMesh = made->createSubMesh();
            const bool shared = material[0] == '*';
            subMesh->useSharedVertices = shared;
            if (shared)
            {
                if (!made->sharedVertexData)
                    made->sharedVertexData = vertices();
            }
            else
            {
                subMesh->vertexData = vertices();
            }
            subMesh->setMaterialName(shared ? material.substr(1) : material, RGN_DEFAULT);
        }
        mMeshes.push_back(made);
        return made;
    }

    MaterialPtr material(const std::string& name)
    {
        MaterialPtr made = MaterialManager::getSingleton().create(name, RGN_DEFAULT);
        made->getTechnique(0)->getPass(0)->setDiffuse(0.5f, 0.25f, 1.0f, 1.0f);
        made->load();
        mMaterialNames.push_back(name);
        return made;
    }

    bool convert(Mesh& target)
    {
        return convertToFixedFuncEmuShader(target, mConfig, true, mPlane, mLight);
    }

    std::vector<MeshPtr> mMeshes;
    std::vector<std::string> mMaterialNames;
};
} // namespace

TEST_F(SubMeshConversion, EachSubMeshGetsANamedConvertedCopy)
{
    material("hero_body");
    MeshPtr hero = mesh("hero.mesh", {"hero_body", "hero_body", "hero_body", "hero_missing"});
    mMaterialNames = {"hero_body", "hero_mesh0_hero_body_FixedFuncEmuShader", "hero_mesh1_hero_body_FixedFuncEmuShader",
                      "hero_mesh2_hero_body_FixedFuncEmuShader", "hero_mesh3_hero_missing_FixedFuncEmuShader"};
    ASSERT_TRUE(convert(*hero));
    EXPECT_EQ(hero->getSubMesh(2)->getMaterialName(), "hero_mesh2_hero_body_FixedFuncEmuShader");
    MaterialPtr copy = MaterialManager::getSingleton().getByName("hero_mesh2_hero_body_FixedFuncEmuShader", RGN_DEFAULT);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getOrigin(), "data/models/hero_mesh2_hero_body_FixedFuncEmuShader.material");
    EXPECT_EQ(copy->getTechnique(0)->getPass(0)->getDiffuse(), ColourValue(0.5f, 0.25f, 1.0f, 1.0f));
    bool shaderScheme = false;
    for (const Technique* technique : copy->getTechniques())
        shaderScheme |= technique->getSchemeName() == "shader_pipe_line";
    EXPECT_TRUE(shaderScheme);
    // A missing material is drawn as "BaseWhite".
    MaterialPtr white = MaterialManager::getSingleton().getByName(hero->getSubMesh(3)->getMaterialName(), RGN_DEFAULT);
    ASSERT_TRUE(white);
    const Pass* base = MaterialManager::getSingleton().getByName("BaseWhite", RGN_INTERNAL)->getTechnique(0)->getPass(0);
    EXPECT_EQ(white->getTechnique(0)->getPass(0)->getDiffuse(), base->getDiffuse());
    EXPECT_NE(white->getTechnique(0)->getPass(0)->getDiffuse(), ColourValue(0.5f, 0.25f, 1.0f, 1.0f));
    // The source material stays as it was.
    EXPECT_EQ(MaterialManager::getSingleton().getByName("hero_body", RGN_DEFAULT)->getNumTechniques(), 1u);

    // A second run changes nothing.
    auto count = [] {
        std::size_t n = 0;
        for (auto it = MaterialManager::getSingleton().getResourceIterator(); it.hasMoreElements(); it.moveNext())
            ++n;
        return n;
    };
    const std::size_t materials = count();
    ASSERT_TRUE(convert(*hero));
    EXPECT_EQ(hero->getSubMesh(2)->getMaterialName(), "hero_mesh2_hero_body_FixedFuncEmuShader");
    EXPECT_EQ(count(), materials);
}

TEST_F(SubMeshConversion, FileNamePartAndSharedVertices)
{
    material("lod_skin");
    MeshPtr lod = mesh("data/hero.lod.mesh", {"*lod_skin", "*lod_skin", "lod_skin"});
    mMaterialNames = {"lod_skin", "hero_lod_meshall_lod_skin_FixedFuncEmuShader",
                      "hero_lod_mesh2_lod_skin_FixedFuncEmuShader"};
    ASSERT_TRUE(convert(*lod));
    EXPECT_EQ(lod->getSubMesh(0)->getMaterialName(), "hero_lod_meshall_lod_skin_FixedFuncEmuShader");
    EXPECT_EQ(lod->getSubMesh(1)->getMaterialName(), "hero_lod_meshall_lod_skin_FixedFuncEmuShader");
    EXPECT_EQ(lod->getSubMesh(2)->getMaterialName(), "hero_lod_mesh2_lod_skin_FixedFuncEmuShader");
}

TEST_F(SubMeshConversion, DescriptionSkinsOnlyWithACompiledHolder)
{
    MeshPtr skinned = mesh("skinned.mesh", {"BaseWhite"});
    VertexBufferDeclaration declaration;
    fillVertexBufferDeclaration(*skinned->getSubMesh(0), declaration);
    ASSERT_EQ(declaration.elements.size(), 2u);
    EXPECT_EQ(declaration.elements[1].semantic, 4u);
    EXPECT_FALSE(declaration.skinned);

    // Bones known but never compiled: no weights, no skinning.
    Ext::MeshAdditions::SubMeshAdditions& own = Ext::MeshAdditions::of(*skinned).subMesh(0);
    own.mVertexBoneAssignments.mBlendIndexToBoneIndexMap = {0, 1};
    fillVertexBufferDeclaration(*skinned->getSubMesh(0), declaration);
    EXPECT_EQ(declaration.boneCount, 2);
    EXPECT_EQ(declaration.weightsPerVertex, 0);
    EXPECT_FALSE(declaration.skinned);
    Ext::MeshAdditions::drop(*skinned);
}

TEST_F(SubMeshConversion, AFailureGivesEverySubMeshItsMaterialBack)
{
    material("fail_a");
    material("fail_b");
    MeshPtr failing = mesh("failing.mesh", {"fail_a", "fail_b"});
    mMaterialNames = {"fail_a", "fail_b", "failing_mesh0_fail_a_FixedFuncEmuShader",
                      "failing_mesh1_fail_b_FixedFuncEmuShader"};
    mConfig.maxPixelConstants = 0;
    EXPECT_FALSE(convert(*failing));
    EXPECT_EQ(failing->getSubMesh(0)->getMaterialName(), "fail_a");
    EXPECT_EQ(failing->getSubMesh(1)->getMaterialName(), "fail_b");
    auto& log = GlTest::GlEnvironment::get();
    EXPECT_FALSE(log.linesStarting("failing.mesh没法使用固定管线转换到Shader材质，强制使用软件蒙皮。错误原因：").empty());
}

TEST_F(SubMeshConversion, MeshLoadingConvertsOnlyWhileAsked)
{
    material("loading_skin");
    MeshPtr loaded = mesh("loading.mesh", {"loading_skin"});
    mMaterialNames = {"loading_skin", "loading_mesh0_loading_skin_FixedFuncEmuShader"};
    EXPECT_TRUE(Ext::MeshLoading::convertForShaders(*loaded));
    EXPECT_EQ(loaded->getSubMesh(0)->getMaterialName(), "loading_skin");
    Ext::MeshLoading::setShaderConversion(mConfig, true, mPlane, mLight);
    EXPECT_TRUE(Ext::MeshLoading::convertForShaders(*loaded));
    Ext::MeshLoading::clearShaderConversion();
    EXPECT_EQ(loaded->getSubMesh(0)->getMaterialName(), "loading_mesh0_loading_skin_FixedFuncEmuShader");
}

TEST_F(SubMeshConversion, TheRenderersSettingsTakeTheCardsLimits)
{
    const float light[4] = {0.2f, -1, 0.1f, 0};
    ASSERT_TRUE(Ext::MeshLoading::setRendererShaderConversion(light));
    const FixedFuncEmuConfig* config = Ext::MeshLoading::getShaderConversionConfig();
    ASSERT_NE(config, nullptr);
    const RenderSystemCapabilities* caps = Root::getSingleton().getRenderSystem()->getCapabilities();
    EXPECT_EQ(config->maxVertexConstants, caps->getVertexProgramConstantFloatCount());
    EXPECT_EQ(config->maxPixelConstants, caps->getFragmentProgramConstantFloatCount());
    EXPECT_GT(config->maxVertexConstants, 0u);
    EXPECT_FALSE(config->shadowCaster);
    EXPECT_EQ(config->baseState.generalState.getLightCount(FixedFuncGeneralState::DIRECTIONAL), 1);
    EXPECT_EQ(config->baseState.generalState.getTotalLightCount(), 1);
    Ext::MeshLoading::clearShaderConversion();
    EXPECT_EQ(Ext::MeshLoading::getShaderConversionConfig(), nullptr);
}
