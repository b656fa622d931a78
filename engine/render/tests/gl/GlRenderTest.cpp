#include "engine/render/compositor/CompositorChainHelper.h"
#include "engine/render/effect/TextureEffect.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/render/gpu/GpuProgramAdapter.h"
#include "engine/render/material/PassAdapter.h"
#include "engine/render/material/TextureUnitStateAdapter.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/render/scene/SceneManagerAdapter.h"
#include "engine/render/scene/SceneManagerFactory.h"
#include "engine/render/scene/ViewportAdapter.h"

#include "GlTestSupport.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreCamera.h>
#include <OgreCompositorChain.h>
#include <OgreCompositorManager.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>

#include <unistd.h>

#include <filesystem>

using namespace Ogre;
using GlTest::GlEnvironment;

GlTest::GlEnvironment* GlTest::GlEnvironment::msInstance = nullptr;

namespace
{
const bool s_environment = (::testing::AddGlobalTestEnvironment(new GlEnvironment()), true);

std::uint16_t hardwareUnits()
{
    return Root::getSingleton().getRenderSystem()->getCapabilities()->getNumTextureUnits();
}

TEST(GlMaterial, UnsupportedTechniqueIsLoggedOnceWithItsName)
{
    HighLevelGpuProgramPtr program = HighLevelGpuProgramManager::getSingleton().createProgram(
        "broken_vp", RGN_DEFAULT, "glsl", GPT_VERTEX_PROGRAM);
    program->setSource("this is not a shader");
    MaterialPtr material = MaterialManager::getSingleton().create("m", RGN_DEFAULT);
    // A new material starts with the default material's technique.
    material->removeAllTechniques();
    material->createTechnique()->createPass();
    Technique* high = material->createTechnique();
    high->setName("High");
    high->createPass()->setVertexProgram("broken_vp");
    material->load();
    const std::vector<std::string> lines = GlEnvironment::get().linesStarting("Material m Technique 1(High) is not supported. ");
    std::string seen;
    for (const std::string& line : GlEnvironment::get().linesStarting("Material m "))
        seen += line + "\n";
    ASSERT_EQ(lines.size(), 1u) << seen;
    EXPECT_NE(lines[0].find("broken_vp"), std::string::npos);
    EXPECT_TRUE(material->getTechnique(0)->isSupported());
    EXPECT_FALSE(high->isSupported());
    MaterialManager::getSingleton().remove(material);
}

// The render system reports only that many texture units while it lives.
class InjectedTextureUnits
{
public:
    explicit InjectedTextureUnits(std::uint16_t units)
        : mCapabilities(Root::getSingleton().getRenderSystem()->getMutableCapabilities()),
          mSaved(mCapabilities->getNumTextureUnits())
    {
        mCapabilities->setNumTextureUnits(units);
    }
    ~InjectedTextureUnits() { mCapabilities->setNumTextureUnits(mSaved); }
    InjectedTextureUnits(const InjectedTextureUnits&) = delete;
    InjectedTextureUnits& operator=(const InjectedTextureUnits&) = delete;

private:
    RenderSystemCapabilities* mCapabilities;
    std::uint16_t mSaved;
};

TEST(GlMaterial, FixedFunctionPassIsSplitAtTheHardwareUnits)
{
    const std::uint16_t realUnits = hardwareUnits();
    MaterialPtr material = MaterialManager::getSingleton().create("split", RGN_DEFAULT);
    material->removeAllTechniques();
    Technique* technique = material->createTechnique();
    Pass* wide = technique->createPass();
    for (int i = 0; i < 9; ++i)
        wide->createTextureUnitState()->setName("u" + std::to_string(i));
    technique->createPass()->setName("behind");
    {
        InjectedTextureUnits eight(8);
        material->load();
    }
    EXPECT_EQ(hardwareUnits(), realUnits) << "the card's own count is back";
    // Nine units on eight: OGRE keeps the first one in the pass and moves the eight the
    // hardware takes into a new pass right behind it.
    ASSERT_EQ(technique->getNumPasses(), 3u);
    Pass* first = technique->getPass(0);
    Pass* second = technique->getPass(1);
    ASSERT_EQ(first->getNumTextureUnitStates(), 1u);
    EXPECT_EQ(first->getTextureUnitState(0)->getName(), "u0");
    ASSERT_EQ(second->getNumTextureUnitStates(), 8u);
    EXPECT_EQ(second->getTextureUnitState(0)->getName(), "u1");
    EXPECT_EQ(second->getTextureUnitState(7)->getName(), "u8");
    EXPECT_EQ(second->getIndex(), 1);
    EXPECT_EQ(technique->getPass(2)->getName(), "behind");
    EXPECT_EQ(technique->getPass(2)->getIndex(), 2);
    EXPECT_TRUE(technique->isSupported());
    MaterialManager::getSingleton().remove(material);
}

TEST(GlProgram, ReflectsItsFactsAndTheDefinitionParameter)
{
    HighLevelGpuProgramPtr program = HighLevelGpuProgramManager::getSingleton().createProgram(
        "plain_vp", RGN_DEFAULT, "glsl", GPT_VERTEX_PROGRAM);
    program->setSource("uniform float scale; void main() { gl_Position = ftransform() * scale; }");
    program->load();
    Ext::GpuProgramAdapter* adapter = Ext::GpuProgramAdapter::of(program.get());
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(GlTest::get(adapter, "ShaderType"), "GPT_VERTEX_PROGRAM");
    EXPECT_EQ(GlTest::get(adapter, "SkeletalAnimation"), "false");
    EXPECT_EQ(GlTest::find(adapter, "Params")->getFlags(), 9u);
    // No definition class is registered yet: every text clears the definition.
    EXPECT_TRUE(program->setParameter("fixed_func_shader_definition", "0A0B"));
    EXPECT_EQ(adapter->getFixedFuncDefinition(), nullptr);
    EXPECT_EQ(program->getParameter("fixed_func_shader_definition"), "");
    program->setParameter("fixed_func_shader_definition", "ABC");
    EXPECT_EQ(adapter->getFixedFuncDefinition(), nullptr);
    // A pass that uses the program shows its constants through the parameters' object.
    MaterialPtr material = MaterialManager::getSingleton().create("programmed", RGN_DEFAULT);
    material->removeAllTechniques();
    Pass* pass = material->createTechnique()->createPass();
    Ext::PassAdapter* passAdapter = Ext::PassAdapter::of(pass);
    GlTest::set(passAdapter, "VertexProgram", "plain_vp");
    EXPECT_EQ(GlTest::get(passAdapter, "VertexProgram"), "plain_vp");
    Property* parameters = GlTest::find(passAdapter, "VertexProgramParameters");
    auto* reference = static_cast<ObjectProperty*>(parameters);
    OgreObject* constants =
        reference->getObject(static_cast<char*>(passAdapter->getPropertyBase()) + parameters->getOffset());
    ASSERT_NE(constants, nullptr);
    ASSERT_TRUE(constants->setPropertyByPath("scale", "2.5"));
    EXPECT_EQ(*pass->getVertexProgramParameters()->getFloatPointer(
                  pass->getVertexProgramParameters()->getConstantDefinition("scale").physicalIndex),
              2.5f);
    GlTest::set(passAdapter, "VertexProgram", "");
    EXPECT_FALSE(pass->hasVertexProgram());
    MaterialManager::getSingleton().remove(material);
    Ext::GpuProgramAdapter::forget(program.get());
    HighLevelGpuProgramManager::getSingleton().remove(program);
}

class GlTextures : public ::testing::Test
{
protected:
    // The engine's resources live in one group.
    static const String& group() { return Ext::ResourceManagerHelper::getGroup(); }

    GlTextures()
    {
        char pattern[] = "/tmp/korv_gl_XXXXXX";
        folder = mkdtemp(pattern);
        for (const char* name : {"a.dds", "b.dds"})
        {
            // OGRE's own DDS codec writes them (no image plug-in needed).
            Image image(PF_A8R8G8B8, 4, 4);
            image.setTo(ColourValue::White);
            image.save(folder + "/" + name);
        }
        ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", group());
    }
    ~GlTextures() override
    {
        ResourceGroupManager::getSingleton().removeResourceLocation(folder, group());
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    MaterialPtr loadedMaterial(const char* name, int units)
    {
        MaterialPtr material = MaterialManager::getSingleton().create(name, group());
        material->removeAllTechniques();
        Pass* pass = material->createTechnique()->createPass();
        for (int i = 0; i < units; ++i)
            pass->createTextureUnitState("a.dds");
        material->load();
        return material;
    }

    std::string folder;
};

TEST_F(GlTextures, NewFramesReleaseOnlyTexturesNobodyElseUses)
{
    MaterialPtr material = loadedMaterial("frames", 2);
    Pass* pass = material->getTechnique(0)->getPass(0);
    ASSERT_TRUE(TextureManager::getSingleton().getByName("a.dds", group()));
    GlTest::set(Ext::TextureUnitStateAdapter::of(pass->getTextureUnitState(1)), "Frames", "b.dds");
    EXPECT_TRUE(TextureManager::getSingleton().getByName("a.dds", group()));
    EXPECT_EQ(pass->getTextureUnitState(1)->getTextureName(), "b.dds");
    EXPECT_TRUE(pass->getTextureUnitState(1)->_getTexturePtr());
    GlTest::set(Ext::TextureUnitStateAdapter::of(pass->getTextureUnitState(0)), "Frames", "b.dds");
    EXPECT_FALSE(TextureManager::getSingleton().getByName("a.dds", group()));
    MaterialManager::getSingleton().remove(material);
}

TEST_F(GlTextures, AnimationDurationZeroRemovesTheAnimator)
{
    MaterialPtr material = loadedMaterial("animated", 1);
    TextureUnitState* unit = material->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    auto* adapter = Ext::TextureUnitStateAdapter::of(unit);
    GlTest::set(adapter, "Frames", "a.dds,b.dds");
    GlTest::set(adapter, "AnimDuration", "2");
    EXPECT_NE(unit->_getAnimController(), nullptr);
    GlTest::set(adapter, "AnimDuration", "0");
    EXPECT_EQ(unit->_getAnimController(), nullptr);
    MaterialManager::getSingleton().remove(material);
}

TEST_F(GlTextures, LoadingAttachesEffectsAndUnloadingStopsThem)
{
    MaterialPtr material = MaterialManager::getSingleton().create("later", group());
    material->removeAllTechniques();
    TextureUnitState* unit = material->createTechnique()->createPass()->createTextureUnitState("b.dds");
    auto* adapter = Ext::TextureUnitStateAdapter::of(unit);
    adapter->setRotateAnimation(1);
    auto* effect = static_cast<TextureEffect*>(adapter->getEffects()[0]);
    EXPECT_EQ(effect->getController(), nullptr);
    material->load();
    EXPECT_NE(effect->getController(), nullptr);
    material->unload();
    EXPECT_EQ(effect->getController(), nullptr);
    MaterialManager::getSingleton().remove(material);
}

TEST_F(GlTextures, EffectsWrittenOnALoadedMaterialRun)
{
    MaterialPtr material = loadedMaterial("scrolling", 1);
    auto* adapter = Ext::TextureUnitStateAdapter::of(material->getTechnique(0)->getPass(0)->getTextureUnitState(0));
    adapter->setScrollAnimation(0.5f, 0.5f);
    ASSERT_EQ(adapter->getEffects().size(), 1u);
    EXPECT_NE(static_cast<TextureEffect*>(adapter->getEffects()[0])->getController(), nullptr);
    MaterialManager::getSingleton().remove(material);
}

class GlScene : public ::testing::Test
{
protected:
    GlScene()
    {
        GlEnvironment::get().root().addSceneManagerFactory(&factory);
        manager = GlEnvironment::get().root().createSceneManager("NewLife", "gl-scene");
    }
    ~GlScene() override
    {
        GlEnvironment::get().root().destroySceneManager(manager);
        GlEnvironment::get().root().removeSceneManagerFactory(&factory);
    }

    Ext::SceneManagerFactory factory;
    Ogre::SceneManager* manager = nullptr;
};

TEST_F(GlScene, FactoryMakesTheEngineManager)
{
    EXPECT_NE(dynamic_cast<Ext::SceneManager*>(manager), nullptr);
}

TEST_F(GlScene, ShadowTechniqueByName)
{
    Ext::SceneManagerAdapter* adapter = Ext::SceneManagerAdapter::of(manager);
    GlTest::set(adapter, "阴影渲染", "SHADOWTYPE_STENCIL_ADDITIVE");
    EXPECT_EQ(manager->getShadowTechnique(), 17);
    EXPECT_EQ(GlTest::get(adapter, "阴影渲染"), "SHADOWTYPE_STENCIL_ADDITIVE");
    GlTest::set(adapter, "阴影渲染", "SHADOWTYPE_NONE");
    Ext::AdapterTable::drop(manager);
}

TEST_F(GlScene, CompositorChainTakesTheViewportsNewClearBuffers)
{
    Camera* camera = manager->createCamera("chain-cam");
    Viewport* viewport = GlEnvironment::get().window()->addViewport(camera, 5);
    CompositorChain* chain = Ext::CompositorChainHelper::getCompositorChain(viewport);
    ASSERT_NE(chain, nullptr);
    viewport->setClearEveryFrame(true, FBT_COLOUR);
    EXPECT_EQ(Ext::CompositorChainHelper::getCompositorChain(viewport), chain);
    EXPECT_EQ(Ext::CompositorChainHelper::getRememberedClearBuffers(chain), unsigned(FBT_COLOUR));
    Ext::ViewportAdapter* adapter = Ext::ViewportAdapter::of(viewport);
    EXPECT_EQ(GlTest::get(adapter, "Width"), "64");
    GlTest::set(adapter, "材质方案", "fixed_pipe_line");
    EXPECT_EQ(viewport->getMaterialScheme(), "fixed_pipe_line");
    Ext::AdapterTable::drop(viewport);
    CompositorManager::getSingleton().removeCompositorChain(viewport);
    GlEnvironment::get().window()->removeViewport(5);
}
} // namespace
