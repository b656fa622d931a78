#include "FixedFuncGlTestSupport.h"

#include "engine/render/fixedfunc/FixedFuncEmuShaderDefinition.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreGpuProgramParams.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRenderTexture.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <cstdlib>

using namespace Ogre;

namespace
{
constexpr int SIZE = 64;

// Two unit quads at x = -1.5, z = 2 (opaque) and x = 1.5, z = 0 (alpha 0, rejected), lit by one
// directional light, drawn from above z into a render texture by scheme.
class FixedFuncPixels : public GlTest::FixedFuncSuite
{
protected:
    FixedFuncPixels()
    {
        Root& root = GlTest::GlEnvironment::get().root();
        mScene = root.createSceneManager(DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "ffe-pixels");
        mScene->setAmbientLight(ColourValue(0.2f, 0.2f, 0.2f));
        Light* light = mScene->createLight("sun");
        light->setType(Light::LT_DIRECTIONAL);
        light->setDiffuseColour(0.6f, 0.6f, 0.6f);
        SceneNode* lightNode = mScene->getRootSceneNode()->createChildSceneNode();
        lightNode->attachObject(light);
        lightNode->setDirection(Vector3(0.3f, 0.2f, -1.0f).normalisedCopy(), Node::TS_WORLD);

        mTarget = TextureManager::getSingleton().createManual("ffe_pixels_target", RGN_DEFAULT, TEX_TYPE_2D, SIZE,
                                                              SIZE, 0, PF_X8R8G8B8, TU_RENDERTARGET);
        mCamera = mScene->createCamera("camera");
        SceneNode* eye = mScene->getRootSceneNode()->createChildSceneNode();
        eye->attachObject(mCamera);
        eye->setPosition(0, 0, 10);
        mCamera->setProjectionType(PT_ORTHOGRAPHIC);
        mCamera->setOrthoWindow(6, 6);
        mCamera->setNearClipDistance(1);
        RenderTexture* target = mTarget->getBuffer()->getRenderTarget();
        target->setAutoUpdated(false);
        mViewport = target->addViewport(mCamera);
        mViewport->setBackgroundColour(ColourValue(0.4f, 0.8f, 0.6f));
        mViewport->setOverlaysEnabled(false);

        mMaterial = makeMaterial("ffe_pixels_lit", 1.0f);
        mClear = makeMaterial("ffe_pixels_clear", 0.0f);
        ManualObject builder("quads");
        for (int i = 0; i < 2; ++i)
        {
            const float x = i == 0 ? -1.5f : 1.5f;
            const float z = i == 0 ? 2.0f : 0.0f;
            builder.begin(i == 0 ? "ffe_pixels_lit" : "ffe_pixels_clear", RenderOperation::OT_TRIANGLE_LIST);
            for (auto corner : {std::make_pair(-0.5f, -0.5f), std::make_pair(0.5f, -0.5f), std::make_pair(0.5f, 0.5f),
                                std::make_pair(-0.5f, 0.5f)})
            {
                builder.position(x + corner.first, corner.second, z);
                builder.normal(0, 0, 1);
            }
            builder.quad(0, 1, 2, 3);
            builder.end();
        }
        mMesh = builder.convertToMesh("ffe_pixels.mesh");
        mEntity = mScene->createEntity("quads", "ffe_pixels.mesh");
        mScene->getRootSceneNode()->createChildSceneNode()->attachObject(mEntity);

        FixedFuncEmuConfig config;
        config.baseState.generalState.addLight(FixedFuncGeneralState::DIRECTIONAL);
        VertexBufferDeclaration declaration;
        declaration.setElements(*mMesh->getSubMesh(0)->vertexData->vertexDeclaration);
        // The ground z = 0, lit along (-0.5, 0, -1): what stands at z = 2 falls 1 to the left.
        const float plane[4] = {0, 0, 1, 0};
        const float towards[4] = {-0.5f, 0, -1, 0};
        for (const MaterialPtr& material : {mMaterial, mClear})
            manager()->convertMaterial(config, material, declaration, true, plane, towards);
    }

    // Lit, two-sided, rejecting what is not more than half opaque.
    static MaterialPtr makeMaterial(const std::string& name, float alpha)
    {
        MaterialPtr material = MaterialManager::getSingleton().create(name, RGN_DEFAULT);
        Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setDiffuse(0.9f, 0.5f, 0.2f, alpha);
        pass->setAmbient(1.0f, 1.0f, 1.0f);
        pass->setCullingMode(CULL_NONE);
        pass->setAlphaRejectSettings(CMPF_GREATER, 128);
        material->load();
        return material;
    }
    ~FixedFuncPixels() override
    {
        mScene->destroyEntity(mEntity);
        mScene->destroyCamera(mCamera);
        GlTest::GlEnvironment::get().root().destroySceneManager(mScene);
        TextureManager::getSingleton().remove(mTarget);
        MeshManager::getSingleton().remove(mMesh);
        MaterialManager::getSingleton().remove(mMaterial);
        MaterialManager::getSingleton().remove(mClear);
    }

    std::vector<std::uint32_t> render(const std::string& scheme)
    {
        mViewport->setMaterialScheme(scheme);
        RenderTexture* target = mTarget->getBuffer()->getRenderTarget();
        target->update();
        std::vector<std::uint32_t> pixels(SIZE * SIZE, 0);
        PixelBox box(SIZE, SIZE, 1, PF_X8R8G8B8, pixels.data());
        target->copyContentsToMemory(box, box);
        return pixels;
    }
    // World x, y to the picture's pixel (rows run top down).
    static std::uint32_t at(const std::vector<std::uint32_t>& pixels, float x, float y)
    {
        const int column = int((x + 3.0f) / 6.0f * SIZE);
        const int row = int((3.0f - y) / 6.0f * SIZE);
        return pixels[std::size_t(row) * SIZE + std::size_t(column)] & 0xffffff;
    }
    static int channel(std::uint32_t colour, int shift) { return int((colour >> shift) & 0xff); }
    static bool near(std::uint32_t a, std::uint32_t b, int levels)
    {
        for (int shift : {0, 8, 16})
        {
            if (std::abs(channel(a, shift) - channel(b, shift)) > levels)
                return false;
        }
        return true;
    }

    SceneManager* mScene = nullptr;
    TexturePtr mTarget;
    Camera* mCamera = nullptr;
    Viewport* mViewport = nullptr;
    MaterialPtr mMaterial;
    MaterialPtr mClear;
    MeshPtr mMesh;
    Entity* mEntity = nullptr;
};

} // namespace

TEST_F(FixedFuncPixels, ShaderPipelineMatchesTheFixedOne)
{
    const std::vector<std::uint32_t> fixed = render("fixed_pipe_line");
    const std::vector<std::uint32_t> shader = render("shader_pipe_line");
    const std::uint32_t background = at(fixed, 0, 2.5f);
    const std::uint32_t lit = at(fixed, -1.5f, 0);
    EXPECT_NE(lit, background);
    EXPECT_TRUE(near(at(shader, -1.5f, 0), lit, 8)) << std::hex << at(shader, -1.5f, 0) << " against " << lit;
    // The rejected quad shows the background in both.
    EXPECT_EQ(at(fixed, 1.5f, 0), background);
    EXPECT_EQ(at(shader, 1.5f, 0), background);
}

TEST_F(FixedFuncPixels, HitTestColourIsTheStampExactly)
{
    for (unsigned i = 0; i < mEntity->getNumSubEntities(); ++i)
        mEntity->getSubEntity(i)->setCustomParameter(FIXED_FUNC_COLOUR_ID_PARAMETER,
                                                     Vector4(0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1.0f));
    mViewport->setBackgroundColour(ColourValue::White);
    const std::vector<std::uint32_t> picked = render("ColourId");
    EXPECT_EQ(at(picked, -1.5f, 0), 0x123456u);
    EXPECT_EQ(at(picked, 1.5f, 0), 0xffffffu);
}

TEST_F(FixedFuncPixels, PlanarShadowFallsAlongTheLightAndDarkensTheGround)
{
    Technique* shadow = nullptr;
    for (Technique* technique : mMaterial->getTechniques())
    {
        if (technique->getSchemeName() == "shadow_shader")
            shadow = technique;
    }
    ASSERT_NE(shadow, nullptr);
    shadow->getPass(0)->getFragmentProgramParameters()->setNamedConstant("ShadowColor",
                                                                          ColourValue(0.65f, 0.65f, 0.65f, 1.0f));
    const std::vector<std::uint32_t> pixels = render("shadow_shader");
    const std::uint32_t ground = at(pixels, 0, 2.5f);
    // The quad at z = 2 lands 1 to the left, at x = -3 .. -2.
    const std::uint32_t shaded = at(pixels, -2.8f, 0);
    for (int shift : {0, 8, 16})
        EXPECT_NEAR(channel(shaded, shift), channel(ground, shift) * 0.65, 2.0) << shift;
    EXPECT_EQ(at(pixels, -1.5f, 0), ground);
}
