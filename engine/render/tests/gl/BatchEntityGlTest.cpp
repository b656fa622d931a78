// The batched entity on screen: a three-part mesh drawn as one merged geometry, with the
// same pixels as its sub-entities, and its sub-entities back once the batch is cleared.
#include "engine/core/object/OgreObject.h"

#include "GlTestSupport.h"

#include "engine/render/batch/BatchEntity.h"
#include "engine/render/batch/BatchOptimise.h"

#include <OgreCamera.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRenderTexture.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <vector>

namespace
{
constexpr int SIZE = 64;

class BatchEntityGlTest : public ::testing::Test
{
protected:
    BatchEntityGlTest()
    {
        Ogre::Root& root = GlTest::GlEnvironment::get().root();
        mScene = root.createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "batch-entity");
        mTarget = Ogre::TextureManager::getSingleton().createManual(
            "batch_entity_target", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, SIZE, SIZE, 0, Ogre::PF_X8R8G8B8,
            Ogre::TU_RENDERTARGET);
        mCamera = mScene->createCamera("camera");
        Ogre::SceneNode* eye = mScene->getRootSceneNode()->createChildSceneNode();
        eye->attachObject(mCamera);
        eye->setPosition(0, 0, 10);
        mCamera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
        mCamera->setOrthoWindow(6, 6);
        mCamera->setNearClipDistance(1);
        Ogre::RenderTexture* target = mTarget->getBuffer()->getRenderTarget();
        target->setAutoUpdated(false);
        Ogre::Viewport* viewport = target->addViewport(mCamera);
        viewport->setBackgroundColour(Ogre::ColourValue::Black);
        viewport->setOverlaysEnabled(false);

        // Three unit quads at x = -2, 0 and 2 in red, green and blue vertex colours, each on
        // its own vertex data, one unlit material.
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("batch_entity_flat", Ogre::RGN_DEFAULT);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->setCullingMode(Ogre::CULL_NONE);
        Ogre::ManualObject builder("parts");
        const Ogre::ColourValue colours[3] = {Ogre::ColourValue::Red, Ogre::ColourValue::Green,
                                              Ogre::ColourValue::Blue};
        for (int i = 0; i < 3; ++i)
        {
            const float x = 2.0f * float(i - 1);
            builder.begin("batch_entity_flat", Ogre::RenderOperation::OT_TRIANGLE_LIST);
            for (auto corner : {std::make_pair(-0.5f, -0.5f), std::make_pair(0.5f, -0.5f), std::make_pair(0.5f, 0.5f),
                                std::make_pair(-0.5f, 0.5f)})
            {
                builder.position(x + corner.first, corner.second, 0);
                builder.colour(colours[i]);
            }
            builder.quad(0, 1, 2, 3);
            builder.end();
        }
        mMesh = builder.convertToMesh("batch_entity_parts.mesh");
        mEntity = new Ogre::Ext::BatchEntity("batched", mMesh);
        mScene->getRootSceneNode()->createChildSceneNode()->attachObject(mEntity);
    }
    ~BatchEntityGlTest() override
    {
        delete mEntity;
        mScene->destroyCamera(mCamera);
        GlTest::GlEnvironment::get().root().destroySceneManager(mScene);
        Ogre::TextureManager::getSingleton().remove(mTarget);
        Ogre::MeshManager::getSingleton().remove(mMesh);
        Ogre::MaterialManager::getSingleton().remove("batch_entity_flat", Ogre::RGN_DEFAULT);
    }

    // Renders once; the batches drawn and the picture.
    std::size_t render(std::vector<std::uint32_t>& pixels)
    {
        Ogre::RenderTexture* target = mTarget->getBuffer()->getRenderTarget();
        target->update();
        pixels.assign(SIZE * SIZE, 0);
        Ogre::PixelBox box(SIZE, SIZE, 1, Ogre::PF_X8R8G8B8, pixels.data());
        target->copyContentsToMemory(box, box);
        return target->getStatistics().batchCount;
    }
    static std::uint32_t at(const std::vector<std::uint32_t>& pixels, int x, int y)
    {
        return pixels[std::size_t(y) * SIZE + std::size_t(x)] & 0xffffff;
    }

    Ogre::SceneManager* mScene = nullptr;
    Ogre::TexturePtr mTarget;
    Ogre::Camera* mCamera = nullptr;
    Ogre::MeshPtr mMesh;
    Ogre::Ext::BatchEntity* mEntity = nullptr;
};
} // namespace

TEST_F(BatchEntityGlTest, OneMergedDrawShowsWhatTheSubEntitiesShowAndClearingBringsThemBack)
{
    std::vector<std::uint32_t> plain, batched, cleared;
    const std::size_t plainDraws = render(plain);
    EXPECT_EQ(plainDraws, 3u);
    // Centres of the three quads (the picture's rows run top down).
    EXPECT_EQ(at(plain, SIZE / 6, SIZE / 2), 0xff0000u);
    EXPECT_EQ(at(plain, SIZE / 2, SIZE / 2), 0x00ff00u);
    EXPECT_EQ(at(plain, SIZE * 5 / 6, SIZE / 2), 0x0000ffu);

    Ogre::DefaultHardwareBufferManagerBase system;
    Ogre::BatchOptimise batch;
    batch.addEntity(mEntity);
    ASSERT_EQ(batch.geometries.size(), 3u);
    // Untextured parts: one region each, side by side.
    for (std::size_t i = 0; i < 3; ++i)
        batch.geometries[i].texCoordBounds = {Ogre::AxisAlignedBox(0.3f * float(i), 0, 0, 0.3f * float(i) + 0.2f, 1, 0)};
    Ogre::BatchOptimiseResultPtr result = batch.optimise(system);
    ASSERT_EQ(result->geometries.size(), 1u);
    mEntity->setBatchOptimiseResult(result);
    EXPECT_TRUE(result->isUploaded());
    EXPECT_EQ(mEntity->getNumBatchRenderables(), 1u);
    for (unsigned i = 0; i < mEntity->getNumSubEntities(); ++i)
        EXPECT_FALSE(mEntity->getSubEntity(i)->isVisible());
    EXPECT_EQ(render(batched), 1u);
    EXPECT_EQ(batched, plain);

    mEntity->clearBatchOptimiseResult();
    EXPECT_EQ(mEntity->getNumBatchRenderables(), 0u);
    EXPECT_EQ(mEntity->getBatchOptimiseResult(), nullptr);
    EXPECT_EQ(render(cleared), 3u);
    EXPECT_EQ(cleared, plain);
}

TEST_F(BatchEntityGlTest, HiddenSubEntityStaysHiddenAfterTheBatchGoes)
{
    mEntity->getSubEntity(1)->setVisible(false);
    Ogre::DefaultHardwareBufferManagerBase system;
    Ogre::BatchOptimise batch;
    batch.addEntity(mEntity);
    EXPECT_EQ(batch.geometries.size(), 2u) << "only visible sub-entities are batched";
    mEntity->setBatchOptimiseResult(batch.optimise(system));
    mEntity->clearBatchOptimiseResult();
    EXPECT_TRUE(mEntity->getSubEntity(0)->isVisible());
    EXPECT_FALSE(mEntity->getSubEntity(1)->isVisible());
    std::vector<std::uint32_t> pixels;
    EXPECT_EQ(render(pixels), 2u);
    EXPECT_EQ(at(pixels, SIZE / 2, SIZE / 2), 0u);
}
