#include "FixedFuncGlTestSupport.h"

#include "engine/render/fixedfunc/FixedFuncEmuShaderDefinition.h"
#include "engine/render/gpu/GpuProgramAdapter.h"

#include <OgreGpuProgram.h>
#include <OgreGpuProgramParams.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

using namespace Ogre;

namespace
{
class FixedFuncConversion : public GlTest::FixedFuncSuite
{
protected:
    void TearDown() override
    {
        for (const MaterialPtr& material : mMaterials)
            MaterialManager::getSingleton().remove(material);
    }

    // A lit material with one pass per name (empty names allowed).
    MaterialPtr material(const std::string& name, std::vector<std::string> passes = {"main"})
    {
        MaterialPtr made = MaterialManager::getSingleton().create(name, RGN_DEFAULT);
        made->_notifyOrigin("data\\materials\\" + name + ".material");
        made->removeAllTechniques();
        Technique* technique = made->createTechnique();
        for (const std::string& passName : passes)
            technique->createPass()->setName(passName);
        made->load();
        mMaterials.push_back(made);
        return made;
    }

    static std::vector<std::string> schemes(const MaterialPtr& material)
    {
        std::vector<std::string> names;
        for (const Technique* technique : material->getTechniques())
            names.push_back(technique->getSchemeName());
        return names;
    }

    static Technique* inScheme(const MaterialPtr& material, const std::string& scheme)
    {
        for (Technique* technique : material->getTechniques())
        {
            if (technique->getSchemeName() == scheme)
                return technique;
        }
        return nullptr;
    }

    void convert(const MaterialPtr& target, const VertexBufferDeclaration& declaration, bool shadow = false)
    {
        manager()->convertMaterial(mConfig, target, declaration, shadow, mPlane, mLight);
    }

    static VertexBufferDeclaration positionNormal()
    {
        VertexBufferDeclaration declaration;
        declaration.elements = {{1, 2, 0}, {4, 2, 0}};
        return declaration;
    }

    std::vector<MaterialPtr> mMaterials;
};
} // namespace

TEST_F(FixedFuncConversion, AddsTheShaderTechniquesAndKeepsTheFixedOne)
{
    mConfig.baseState.generalState.addLight(FixedFuncGeneralState::DIRECTIONAL);
    MaterialPtr hero = material("ffc_hero");
    convert(hero, positionNormal(), true);
    EXPECT_EQ(schemes(hero), (std::vector<std::string>{"fixed_pipe_line", "shader_pipe_line", "shadow_shader", "ColourId"}));
    const Pass* fixed = inScheme(hero, "fixed_pipe_line")->getPass(0);
    EXPECT_FALSE(fixed->hasVertexProgram());
    for (const char* scheme : {"shader_pipe_line", "shadow_shader", "ColourId"})
    {
        const Pass* pass = inScheme(hero, scheme)->getPass(0);
        ASSERT_TRUE(pass->hasVertexProgram()) << scheme;
        ASSERT_TRUE(pass->hasFragmentProgram()) << scheme;
        EXPECT_EQ(pass->getVertexProgram()->getLanguage(), "glsl") << scheme;
        EXPECT_FALSE(pass->hasShadowCasterVertexProgram()) << scheme;
    }
    // The shadow blends onto what lies below and carries its plane, light and colour.
    const Pass* shadow = inScheme(hero, "shadow_shader")->getPass(0);
    EXPECT_FALSE(shadow->getDepthCheckEnabled());
    EXPECT_EQ(shadow->getSourceBlendFactor(), SBF_DEST_COLOUR);
    EXPECT_EQ(shadow->getDestBlendFactor(), SBF_ZERO);
    const GpuProgramParametersSharedPtr vertex = shadow->getVertexProgramParameters();
    ASSERT_NE(vertex->_findNamedConstantDefinition("korvShadowLight"), nullptr);
    EXPECT_EQ(*vertex->getFloatPointer(vertex->getConstantDefinition("korvShadowLight").physicalIndex + 1), -1.0f);
    EXPECT_NE(shadow->getFragmentProgramParameters()->_findNamedConstantDefinition("ShadowColor"), nullptr);
    // The hit-test colour is the renderable's stamp.
    const GpuProgramParametersSharedPtr colour = inScheme(hero, "ColourId")->getPass(0)->getFragmentProgramParameters();
    bool stamped = false;
    for (const GpuProgramParameters::AutoConstantEntry& entry : colour->getAutoConstants())
        stamped |= entry.paramType == GpuProgramParameters::ACT_CUSTOM && entry.data == FIXED_FUNC_COLOUR_ID_PARAMETER;
    EXPECT_TRUE(stamped);

    // A second run restores and converts again.
    convert(hero, positionNormal(), true);
    EXPECT_EQ(schemes(hero), (std::vector<std::string>{"fixed_pipe_line", "shader_pipe_line", "shadow_shader", "ColourId"}));
    EXPECT_TRUE(inScheme(hero, "shader_pipe_line")->getPass(0)->hasVertexProgram());
}

TEST_F(FixedFuncConversion, EqualStatesShareOneProgramSet)
{
    MaterialPtr first = material("ffc_first");
    convert(first, positionNormal());
    const std::size_t sets = manager()->getCachedSetCount();
    MaterialPtr second = material("ffc_second");
    convert(second, positionNormal());
    EXPECT_EQ(manager()->getCachedSetCount(), sets);

    const Pass* pass = inScheme(second, "shader_pipe_line")->getPass(0);
    FixedFuncState state = mConfig.baseState;
    FixedFuncEmuShaderManager::fillStateFromPass(*pass, state);
    state.generalState.fogEnabled = false;
    const auto again = manager()->getPrograms(mConfig, "again", "hlsl", positionNormal(), state,
                                              pass->getVertexProgram(), pass->getFragmentProgram());
    EXPECT_FALSE(again.second);
    // The set of the first material keeps its name; its programs lie beside the material.
    EXPECT_EQ(again.first->getName(), "ffc_first_shader_pipe_line_main");
    const std::string& fragmentName = again.first->getFragmentName();
    EXPECT_EQ(fragmentName.rfind("ffc_first_shader_pipe_line_main_", 0), 0u);
    EXPECT_EQ(fragmentName.substr(fragmentName.size() - 2), "FS");
    EXPECT_EQ(again.first->getFragmentProgram()->getOrigin(), "data/materials/" + fragmentName + ".program");
}

TEST_F(FixedFuncConversion, OverTheLimitLeavesTheMaterialAsItWas)
{
    MaterialPtr tight = material("ffc_tight");
    mConfig.maxVertexConstants = 1;
    const std::size_t sets = manager()->getCachedSetCount();
    try
    {
        convert(tight, positionNormal());
        FAIL() << "no limit error";
    }
    catch (const Exception& e)
    {
        const std::string text = e.getDescription();
        const std::string head = "VS寄存器数量超出限制:";
        ASSERT_NE(text.find(head), std::string::npos) << text;
        const std::string count = text.substr(text.find(head) + head.size());
        EXPECT_GT(std::stoul(count), 1u) << text;
    }
    EXPECT_EQ(schemes(tight), (std::vector<std::string>{"Default"}));
    EXPECT_FALSE(tight->getTechnique(0)->getPass(0)->hasVertexProgram());
    EXPECT_EQ(manager()->getCachedSetCount(), sets);

    // A material converted before keeps its conversion when a later run fails.
    mConfig.maxVertexConstants = 256;
    convert(tight, positionNormal());
    mConfig.maxPixelConstants = 0;
    EXPECT_THROW(convert(tight, positionNormal()), Exception);
    EXPECT_EQ(schemes(tight), (std::vector<std::string>{"fixed_pipe_line", "shader_pipe_line", "ColourId"}));
}

TEST_F(FixedFuncConversion, WhichTechniquesAreConverted)
{
    // A program on the second pass keeps the technique out.
    MaterialPtr programmed = material("ffc_programmed", {"a", "b"});
    HighLevelGpuProgramPtr program = HighLevelGpuProgramManager::getSingleton().createProgram(
        "ffc_own_vp", RGN_DEFAULT, "glsl", GPT_VERTEX_PROGRAM);
    program->setSource("void main() { gl_Position = ftransform(); }");
    programmed->getTechnique(0)->getPass(1)->setVertexProgram("ffc_own_vp");
    convert(programmed, positionNormal(), true);
    EXPECT_EQ(schemes(programmed), (std::vector<std::string>{"Default"}));

    // Adding onto what is below takes no shadow.
    MaterialPtr additive = material("ffc_additive");
    additive->getTechnique(0)->getPass(0)->setSceneBlending(SBF_ONE, SBF_ONE);
    convert(additive, positionNormal(), true);
    EXPECT_EQ(schemes(additive), (std::vector<std::string>{"fixed_pipe_line", "shader_pipe_line", "ColourId"}));

    // Two nameless passes are told apart by their index.
    MaterialPtr nameless = material("ffc_nameless", {"", ""});
    EXPECT_EQ(FixedFuncEmuShaderManager::keyName(*nameless->getTechnique(0)->getPass(0)), "ffc_nameless_Default_0");
    EXPECT_EQ(FixedFuncEmuShaderManager::keyName(*nameless->getTechnique(0)->getPass(1)), "ffc_nameless_Default_1");
    convert(nameless, positionNormal());
    Technique* shader = inScheme(nameless, "shader_pipe_line");
    ASSERT_NE(shader, nullptr);
    ASSERT_EQ(shader->getNumPasses(), 2u);
    EXPECT_EQ(FixedFuncEmuShaderManager::keyName(*shader->getPass(1)), "ffc_nameless_shader_pipe_line_1");
    HighLevelGpuProgramManager::getSingleton().remove(program);
}

TEST_F(FixedFuncConversion, AMaterialsOwnHitTestTechniqueIsTheOneConverted)
{
    MaterialPtr own = material("ffc_own_colour");
    Technique* hitTest = own->createTechnique();
    hitTest->setSchemeName("ColourId");
    hitTest->createPass()->setName("hit");
    own->load();
    convert(own, positionNormal());
    Technique* converted = inScheme(own, "ColourId");
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->getPass(0)->getName(), "hit");
    EXPECT_TRUE(converted->getPass(0)->hasFragmentProgram());
    // Undone, the material has its own one back.
    convert(own, positionNormal());
    EXPECT_EQ(schemes(own),
              (std::vector<std::string>{"fixed_pipe_line", "ColourId_fixed_pipe_line", "shader_pipe_line", "ColourId"}));
}

TEST_F(FixedFuncConversion, SkinnedGeometryIsSkinnedByTheVertexProgram)
{
    VertexBufferDeclaration skinned = positionNormal();
    skinned.elements.push_back({2, 1, 0});
    skinned.elements.push_back({3, 9, 0});
    skinned.skinned = true;
    skinned.boneCount = 2;
    skinned.weightsPerVertex = 2;
    MaterialPtr body = material("ffc_skinned");
    convert(body, skinned, true);
    for (const char* scheme : {"shader_pipe_line", "shadow_shader", "ColourId"})
    {
        const Pass* pass = inScheme(body, scheme)->getPass(0);
        EXPECT_TRUE(pass->getVertexProgram()->isSkeletalAnimationIncluded()) << scheme;
        bool bones = false;
        for (const GpuProgramParameters::AutoConstantEntry& entry : pass->getVertexProgramParameters()->getAutoConstants())
            bones |= entry.paramType == GpuProgramParameters::ACT_WORLD_MATRIX_ARRAY_3x4;
        EXPECT_TRUE(bones) << scheme;
    }
    // Unskinned geometry keeps software skinning out of its programs.
    MaterialPtr plain = material("ffc_unskinned");
    convert(plain, positionNormal());
    EXPECT_FALSE(inScheme(plain, "shader_pipe_line")->getPass(0)->getVertexProgram()->isSkeletalAnimationIncluded());
}

TEST(FixedFuncHash, SignedBytes)
{
    EXPECT_EQ(FixedFuncPrograms::hashSource(""), 2166136261u);
    EXPECT_EQ(FixedFuncPrograms::hashSource("\x80"), 4210270879u);
    EXPECT_EQ(FixedFuncPrograms::hashSource("A\xC8"), 2944992562u);
}

TEST(FixedFuncDefinitionText, TravelsWithItsProgramAsHexadecimalText)
{
    using VertexDef = HlslFixedFuncEmuVertexShaderDefinition;
    OgreObject::registerOgreFactory(VertexDef::getStaticClassInfo(), new FixedFuncEmuShaderDefinitionFactory<VertexDef>);
    HighLevelGpuProgramManager& programs = HighLevelGpuProgramManager::getSingleton();
    HighLevelGpuProgramPtr first = programs.createProgram("ffd_first", RGN_DEFAULT, "glsl", GPT_VERTEX_PROGRAM);
    HighLevelGpuProgramPtr second = programs.createProgram("ffd_second", RGN_DEFAULT, "glsl", GPT_VERTEX_PROGRAM);
    Ext::GpuProgramAdapter* from = Ext::GpuProgramAdapter::of(first.get());
    Ext::GpuProgramAdapter* to = Ext::GpuProgramAdapter::of(second.get());
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);

    auto* definition = static_cast<VertexDef*>(OgreObject::createObject(TOgreName("HlslFixedFuncEmuVertexShaderDefinition"), TOgreName()));
    ASSERT_NE(definition, nullptr);
    definition->locations[VertexDef::FOG_COLOR].typeCode = 4;
    definition->locations[VertexDef::FOG_COLOR].firstFloat = 12;
    definition->locations[VertexDef::FOG_COLOR].floatsPerElement = 4;
    definition->spotLightDefs.resize(2);
    definition->spotLightDefs[1].spot.firstFloat = 40;
    from->setFixedFuncDefinition(definition);
    const String text = first->getParameter("fixed_func_shader_definition");
    ASSERT_FALSE(text.empty());

    // Lower-case digits read as their upper-case selves.
    String lower = text;
    StringUtil::toLowerCase(lower);
    ASSERT_NE(lower, text);
    for (const String& written : {text, lower})
    {
        ASSERT_TRUE(second->setParameter("fixed_func_shader_definition", written));
        const VertexDef* copy = VertexDef::castFrom(to->getFixedFuncDefinition());
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->locations[VertexDef::FOG_COLOR] == definition->locations[VertexDef::FOG_COLOR]);
        ASSERT_EQ(copy->spotLightDefs.size(), 2u);
        EXPECT_EQ(copy->spotLightDefs[1].spot.firstFloat, 40);
    }
    // One or three characters clear it.
    for (const char* cleared : {"A", "ABC"})
    {
        second->setParameter("fixed_func_shader_definition", text);
        ASSERT_NE(to->getFixedFuncDefinition(), nullptr);
        second->setParameter("fixed_func_shader_definition", cleared);
        EXPECT_EQ(to->getFixedFuncDefinition(), nullptr) << cleared;
    }
    Ext::GpuProgramAdapter::forget(first.get());
    Ext::GpuProgramAdapter::forget(second.get());
    programs.remove(first);
    programs.remove(second);
    OgreObject::destroyFactory(VertexDef::getStaticClassInfo());
}
