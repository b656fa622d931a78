#include "engine/core/object/OgreObject.h"

#include "GlTestSupport.h"

#include "../batch/BatchGeometry.h"
#include "../batch/BatchTestImages.h"

#include "engine/render/batch/BatchOptimise.h"
#include "engine/render/batch/MergedAtlas.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

using namespace RenderTest;

TEST(GlBatch, UploadMakesTheAtlasAndTheMaterialCopyAndReleaseRemovesThem)
{
    static BatchTestImages images;
    images.add("glbatch_red.dds", 64, 64, 0xffff0000);
    images.add("glbatch_green.dds", 64, 64, 0xff00ff00);
    images.publish("GlBatchTests");

    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    Ogre::MaterialPtr red = materials.create("glbatch_red", "GlBatchTests");
    Ogre::MaterialPtr green = materials.create("glbatch_green", "GlBatchTests");
    red->getTechnique(0)->getPass(0)->createTextureUnitState("glbatch_red.dds", 0);
    green->getTechnique(0)->getPass(0)->createTextureUnitState("glbatch_green.dds", 0);

    Ogre::DefaultHardwareBufferManagerBase system;
    Source left(system, 3, Ogre::VET_FLOAT2), right(system, 3, Ogre::VET_FLOAT2);
    Indices li(system, {0, 1, 2}), ri(system, {0, 2, 1});
    Ogre::BatchOptimise batch;
    for (auto [source, indices, material, u0, u1] :
         {std::make_tuple(&left, &li, red, 0.0f, 0.4f), std::make_tuple(&right, &ri, green, 0.6f, 1.0f)})
    {
        Ogre::BatchOptimise::Geometry g;
        g.material = material;
        g.texCoordBounds = {Ogre::AxisAlignedBox(u0, 0, 0, u1, 1, 0)};
        g.vertexData = source->vertices.get();
        g.indexData = indices->data.get();
        g.boneAssignments = &source->bones;
        batch.geometries.push_back(g);
    }

    Ogre::String cloneName, atlasName;
    {
        Ogre::BatchOptimiseResultPtr result = batch.optimise(system);
        ASSERT_EQ(result->geometries.size(), 1u);
        Ogre::BatchOptimiseResult::GeometryResult& merged = result->geometries[0];
        ASSERT_TRUE(merged.mergedTexture);
        const Ogre::HardwareVertexBuffer* before = merged.vertexData->vertexBufferBinding->getBuffer(0).get();

        ASSERT_TRUE(result->upload());
        EXPECT_FALSE(result->upload()) << "once";
        cloneName = merged.cloneName;
        atlasName = merged.mergedTexture->getName();
        EXPECT_TRUE(merged.ownsMaterial);
        EXPECT_EQ(merged.material->getName(), cloneName);
        EXPECT_TRUE(merged.material->isLoaded());
        EXPECT_EQ(merged.material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(), atlasName);
        EXPECT_EQ(red->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(), "glbatch_red.dds")
            << "the source material is untouched";
        const Ogre::TexturePtr atlas = Ogre::TextureManager::getSingleton().getByName(atlasName);
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->getWidth(), 64u);
        EXPECT_NE(merged.vertexData->vertexBufferBinding->getBuffer(0).get(), before);
    }
    EXPECT_FALSE(materials.resourceExists(cloneName));
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists(atlasName));
    materials.remove(red);
    materials.remove(green);
}

TEST(GlBatch, SkinningProgramKeepsSeveralSourcesApartOutsideDistortionAndGlow)
{
    Ogre::HighLevelGpuProgramPtr program = Ogre::HighLevelGpuProgramManager::getSingleton().createProgram(
        "glbatch_skinning_vp", Ogre::RGN_DEFAULT, "glsl", Ogre::GPT_VERTEX_PROGRAM);
    program->setSource("#version 120\nvoid main() { gl_Position = ftransform(); }\n");
    program->setSkeletalAnimationIncluded(true);
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();

    Ogre::DefaultHardwareBufferManagerBase system;
    Source a(system, 3, Ogre::VET_FLOAT2), b(system, 3, Ogre::VET_FLOAT2);
    Indices ia(system, {0, 1, 2}), ib(system, {2, 1, 0});
    struct Case
    {
        const char* scheme;
        std::size_t results;
        bool merged;
    };
    for (const Case& c : {Case{"Default", 2, false}, Case{"DistortionAndGlow", 1, true}})
    {
        Ogre::MaterialPtr skinned = materials.create(std::string("glbatch_skinned_") + c.scheme, Ogre::RGN_DEFAULT);
        Ogre::Technique* technique = skinned->getTechnique(0);
        technique->setSchemeName(c.scheme);
        technique->getPass(0)->setVertexProgram("glbatch_skinning_vp");
        Ogre::BatchOptimise batch;
        for (auto [source, indices] : {std::make_pair(&a, &ia), std::make_pair(&b, &ib)})
        {
            Ogre::BatchOptimise::Geometry g;
            g.material = skinned;
            g.texCoordBounds = {Ogre::AxisAlignedBox(0, 0, 0, 1, 1, 0)};
            g.vertexData = source->vertices.get();
            g.indexData = indices->data.get();
            g.boneAssignments = &source->bones;
            batch.geometries.push_back(g);
        }
        const Ogre::BatchOptimiseResultPtr result = batch.optimise(system);
        ASSERT_EQ(result->geometries.size(), c.results) << c.scheme;
        EXPECT_EQ(result->geometries[0].ownsVertexData, c.merged) << c.scheme;
        if (!c.merged)
        {
            EXPECT_EQ(result->geometries[0].vertexData, a.vertices.get());
            EXPECT_EQ(result->geometries[1].vertexData, b.vertices.get());
        }
        materials.remove(skinned);
    }
    Ogre::HighLevelGpuProgramManager::getSingleton().remove(program);
}
