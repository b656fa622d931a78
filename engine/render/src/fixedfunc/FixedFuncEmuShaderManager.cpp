#include "engine/render/fixedfunc/FixedFuncEmuShaderManager.h"

#include "engine/core/log/EngineLog.h"
#include "fixedfunc/FixedFuncSubRenderStates.h"

#include <OgreException.h>
#include <OgreGpuProgram.h>
#include <OgreGpuProgramParams.h>
#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreShaderExHardwareSkinning.h>
#include <OgreShaderGenerator.h>
#include <OgreShaderRenderState.h>
#include <OgreStringConverter.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <algorithm>
#include <vector>

namespace Ogre
{
template <>
FixedFuncEmuShaderManager* Singleton<FixedFuncEmuShaderManager>::msSingleton = nullptr;

const char* const FixedFuncEmuShaderManager::SHADER_SCHEME = "shader_pipe_line";
const char* const FixedFuncEmuShaderManager::FIXED_SCHEME = "fixed_pipe_line";
const char* const FixedFuncEmuShaderManager::SHADOW_SCHEME = "shadow_shader";
const char* const FixedFuncEmuShaderManager::COLOUR_ID_SCHEME = "ColourId";
const char* const FixedFuncEmuShaderManager::COLOUR_ID_SOURCE_SCHEME = "ColourId_fixed_pipe_line";
const char* const FixedFuncEmuShaderManager::SHADER_LIBRARY_DIRS[2] = {"/usr/share/OGRE/Media/RTShaderLib/GLSL",
                                                                       "/usr/share/OGRE/Media/ShadowVolume"};

namespace
{
using RTShader::ShaderGenerator;

Technique* firstInScheme(Material& material, const std::string& scheme)
{
    for (Technique* technique : material.getTechniques())
    {
        if (technique->getSchemeName() == scheme)
            return technique;
    }
    return nullptr;
}

void removeTechnique(Material& material, Technique* technique)
{
    const Material::Techniques& techniques = material.getTechniques();
    auto found = std::find(techniques.begin(), techniques.end(), technique);
    if (found != techniques.end())
        material.removeTechnique(static_cast<unsigned short>(found - techniques.begin()));
}

bool hasPrograms(const Technique& technique)
{
    for (const Pass* pass : technique.getPasses())
    {
        if (pass->hasVertexProgram() || pass->hasFragmentProgram())
            return true;
    }
    return false;
}

// "name" made a file name: slashes of either kind become "_".
std::string flattened(std::string name)
{
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\\', '_');
    return name;
}

// The directory of an origin, backslashes as "/", with its trailing "/" (empty when none).
std::string directoryOf(std::string origin)
{
    std::replace(origin.begin(), origin.end(), '\\', '/');
    const std::size_t slash = origin.rfind('/');
    return slash == std::string::npos ? std::string() : origin.substr(0, slash + 1);
}

// OGRE's shader system sets the light colours of its lighting step per object, from a
// listener that knows only the passes it made. Copies of the materials (each entity
// gets its own) must work too: those colours become automatic constants of the pass.
void bindLightColours(const GpuProgramParametersSharedPtr& parameters)
{
    if (!parameters || !parameters->hasNamedParameters())
        return;
    static const std::pair<const char*, GpuProgramParameters::AutoConstantType> kinds[] = {
        {"light_diffuse_colour_power_scaled", GpuProgramParameters::ACT_LIGHT_DIFFUSE_COLOUR_POWER_SCALED},
        {"light_specular_colour_power_scaled", GpuProgramParameters::ACT_LIGHT_SPECULAR_COLOUR_POWER_SCALED},
        {"derived_light_diffuse_colour", GpuProgramParameters::ACT_DERIVED_LIGHT_DIFFUSE_COLOUR},
        {"derived_light_specular_colour", GpuProgramParameters::ACT_DERIVED_LIGHT_SPECULAR_COLOUR},
    };
    for (const auto& constant : parameters->getConstantDefinitions().map)
    {
        const std::string& name = constant.first;
        if (name.find('[') != std::string::npos || parameters->findAutoConstantEntry(name))
            continue;
        for (const auto& kind : kinds)
        {
            const std::string prefix = kind.first;
            if (name.compare(0, prefix.size(), prefix) != 0)
                continue;
            const std::string rest = name.substr(prefix.size());
            if (rest.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const std::size_t light = rest.empty() ? 0 : std::stoul(rest);
            parameters->setNamedAutoConstant(name, kind.second, light);
        }
    }
}

// The alpha test's compare function is a pass setting the shader system also sets per
// object; it is written once into the pass's parameters.
void bindAlphaFunction(const Pass& pass)
{
    const GpuProgramParametersSharedPtr parameters = pass.getFragmentProgramParameters();
    if (!parameters || !parameters->hasNamedParameters())
        return;
    const std::string prefix = "gAlphaFunc";
    for (const auto& constant : parameters->getConstantDefinitions().map)
    {
        const std::string& name = constant.first;
        if (name.compare(0, prefix.size(), prefix) == 0 && name.find('[') == std::string::npos &&
            constant.second.isFloat())
            parameters->setNamedConstant(name, static_cast<Real>(pass.getAlphaRejectFunction()));
    }
}

// The techniques of a material, kept apart so that a failed conversion puts them back.
class TechniqueBackup
{
public:
    explicit TechniqueBackup(Material& material) : mMaterial(material)
    {
        for (const Technique* technique : material.getTechniques())
            mCopies.emplace_back(new Technique(&material, *technique));
    }
    void restore()
    {
        mMaterial.removeAllTechniques();
        for (const std::unique_ptr<Technique>& copy : mCopies)
            *mMaterial.createTechnique() = *copy;
        mMaterial.compile();
    }

private:
    Material& mMaterial;
    std::vector<std::unique_ptr<Technique>> mCopies;
};
} // namespace

FixedFuncEmuShaderManager::FixedFuncEmuShaderManager()
{
    registerGenerator(&mHlsl);
    ResourceGroupManager& groups = ResourceGroupManager::getSingleton();
    if (!ShaderGenerator::getSingletonPtr())
    {
        for (const char* directory : SHADER_LIBRARY_DIRS)
        {
            if (!groups.resourceLocationExists(directory, RGN_INTERNAL))
                groups.addResourceLocation(directory, "FileSystem", RGN_INTERNAL);
        }
        if (!ShaderGenerator::initialize())
            OGRE_EXCEPT(Exception::ERR_INTERNAL_ERROR, "OGRE's shader system does not start",
                        "FixedFuncEmuShaderManager");
        mOwnsShaderSystem = true;
    }
    ShaderGenerator& generator = ShaderGenerator::getSingleton();
    generator.setTargetLanguage("glsl");
    mColourIdFactory.reset(new ColourIdOutputFactory);
    mShadowFactory.reset(new PlanarShadowProjectionFactory);
    generator.addSubRenderStateFactory(mColourIdFactory.get());
    generator.addSubRenderStateFactory(mShadowFactory.get());
}

FixedFuncEmuShaderManager::~FixedFuncEmuShaderManager()
{
    {
        std::lock_guard<std::mutex> guard(mCacheLock);
        mCache.clear();
    }
    if (ShaderGenerator* generator = ShaderGenerator::getSingletonPtr())
    {
        generator->removeAllShaderBasedTechniques();
        generator->removeSubRenderStateFactory(mColourIdFactory.get());
        generator->removeSubRenderStateFactory(mShadowFactory.get());
        if (mOwnsShaderSystem)
            ShaderGenerator::destroy();
    }
    mGenerators.clear();
}

FixedFuncEmuShaderManager& FixedFuncEmuShaderManager::getSingleton()
{
    assert(msSingleton);
    return *msSingleton;
}

FixedFuncEmuShaderManager* FixedFuncEmuShaderManager::getSingletonPtr()
{
    return msSingleton;
}

void FixedFuncEmuShaderManager::registerGenerator(FixedFuncEmuShaderGenerator* generator)
{
    if (generator)
        mGenerators[generator->getName()] = generator;
}

void FixedFuncEmuShaderManager::unregisterGenerator(FixedFuncEmuShaderGenerator* generator)
{
    if (generator)
        mGenerators.erase(generator->getName());
}

FixedFuncEmuShaderGenerator* FixedFuncEmuShaderManager::getGenerator(const std::string& name) const
{
    auto found = mGenerators.find(name);
    return found == mGenerators.end() ? nullptr : found->second;
}

FixedFuncEmuShaderGenerator* FixedFuncEmuShaderManager::getDefaultGenerator() const
{
    return mGenerators.empty() ? nullptr : mGenerators.begin()->second;
}

std::pair<FixedFuncEmuShaderManager::ProgramsPtr, bool> FixedFuncEmuShaderManager::getPrograms(
    const FixedFuncEmuConfig& config, const std::string& name, const std::string& language,
    const VertexBufferDeclaration& declaration, const FixedFuncState& state, const GpuProgramPtr& vertexProgram,
    const GpuProgramPtr& fragmentProgram)
{
    FixedFuncEmuShaderGenerator* generator = getGenerator(language);
    if (!generator)
        OGRE_EXCEPT(Exception::ERR_ITEM_NOT_FOUND, "no fixed-function generator [" + language + "]",
                    "FixedFuncEmuShaderManager::getPrograms");
    ProgramsPtr programs(new FixedFuncPrograms(config, state, name, generator, declaration));
    FixedFuncShaderSource source;
    programs->compile(source, vertexProgram, fragmentProgram);
    const std::string key = source.vertexSource + source.pixelSource;
    std::lock_guard<std::mutex> guard(mCacheLock);
    auto found = mCache.find(key);
    if (found != mCache.end())
        return {found->second, false};
    mCache.emplace(key, programs);
    return {programs, true};
}

std::size_t FixedFuncEmuShaderManager::getCachedSetCount() const
{
    std::lock_guard<std::mutex> guard(mCacheLock);
    return mCache.size();
}

void FixedFuncEmuShaderManager::fillStateFromPass(const Pass& pass, FixedFuncState& state)
{
    state.generalState.setShadeWord(static_cast<std::uint32_t>(pass.getAlphaRejectFunction()));
    state.generalState.setLightingEnabled(pass.getLightingEnabled());
    state.generalState.setAuxWord(static_cast<std::uint32_t>(pass.getShadingMode()));
    state.textureLayers.clear();
    for (const TextureUnitState* unit : pass.getTextureUnitStates())
    {
        TextureLayerState layer;
        layer.textureType = static_cast<std::int32_t>(unit->getTextureType());
        // The last generating effect wins.
        for (const auto& effect : unit->getEffects())
        {
            if (effect.second.type == TextureUnitState::ET_ENVIRONMENT_MAP)
                layer.texCoordCalcMethod = static_cast<std::int32_t>(effect.second.subtype) + 1;
            else if (effect.second.type == TextureUnitState::ET_PROJECTIVE_TEXTURE)
                layer.texCoordCalcMethod = 5;
        }
        auto copyBlend = [](const LayerBlendModeEx& from, FixedFuncLayerBlend& to) {
            to.blendType = static_cast<std::int32_t>(from.blendType);
            to.operation = static_cast<std::int32_t>(from.operation);
            to.source1 = static_cast<std::int32_t>(from.source1);
            to.source2 = static_cast<std::int32_t>(from.source2);
            std::copy(from.colourArg1.ptr(), from.colourArg1.ptr() + 4, to.colourArg1);
            std::copy(from.colourArg2.ptr(), from.colourArg2.ptr() + 4, to.colourArg2);
            to.alphaArg1 = from.alphaArg1;
            to.alphaArg2 = from.alphaArg2;
            to.factor = from.factor;
        };
        copyBlend(unit->getColourBlendMode(), layer.colourBlend);
        copyBlend(unit->getAlphaBlendMode(), layer.alphaBlend);
        layer.texCoordSet = static_cast<std::uint8_t>(unit->getTextureCoordSet());
        state.textureLayers.push_back(layer);
    }
}

std::string FixedFuncEmuShaderManager::keyName(const Pass& pass)
{
    const Technique* technique = pass.getParent();
    const Material* material = technique ? technique->getParent() : nullptr;
    std::string name = material ? material->getName() : std::string();
    if (technique && !technique->getSchemeName().empty())
        name += "_" + technique->getSchemeName();
    name += "_" + (pass.getName().empty() ? std::to_string(pass.getIndex()) : pass.getName());
    return name;
}

void FixedFuncEmuShaderManager::applyPrograms(const FixedFuncEmuConfig& config, Pass& pass,
                                              const VertexBufferDeclaration& declaration, const FixedFuncState& state)
{
    const std::pair<ProgramsPtr, bool> found = getPrograms(config, keyName(pass), "hlsl", declaration, state,
                                                           pass.getVertexProgram(), pass.getFragmentProgram());
    if (!found.second)
        return;
    const Material* material = pass.getParent()->getParent();
    const std::string directory = directoryOf(material->getOrigin());
    found.first->getVertexProgram()->_notifyOrigin(directory + flattened(found.first->getVertexName()) + ".program");
    found.first->getFragmentProgram()->_notifyOrigin(directory + flattened(found.first->getFragmentName()) +
                                                     ".program");
}

Technique* FixedFuncEmuShaderManager::addShaderTechnique(const FixedFuncEmuConfig& config, Material& material,
                                                        Technique& source, const std::string& scheme,
                                                        const VertexBufferDeclaration& declaration, Kind kind)
{
    ShaderGenerator& generator = ShaderGenerator::getSingleton();
    if (!generator.createShaderBasedTechnique(&source, scheme))
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS,
                    "no " + scheme + " technique can be made of [" + material.getName() + "]",
                    "FixedFuncEmuShaderManager::convertMaterial");
    std::vector<FixedFuncState> states;
    for (unsigned short i = 0; i < source.getNumPasses(); ++i)
    {
        const Pass& pass = *source.getPass(i);
        FixedFuncState state = kind == Kind::COLOUR_ID ? FixedFuncState() : config.baseState;
        fillStateFromPass(pass, state);
        if (kind == Kind::COLOUR_ID)
        {
            state.generalState.setLightingEnabled(false);
            state.generalState.colourIdOutput = true;
        }
        if (declaration.shadowProjection)
            state.generalState.setLightingEnabled(false);
        state.generalState.fogEnabled = false;
        states.push_back(state);

        RTShader::RenderState* renderState =
            generator.getRenderState(scheme, material.getName(), material.getGroup(), i);
        renderState->reset();
        const FixedFuncGeneralState& general = state.generalState;
        const bool lit = general.getLightingEnabled();
        renderState->setLightCount(Vector3i(lit ? general.lightCounts[0] : 0, lit ? general.lightCounts[1] : 0,
                                            lit ? general.lightCounts[2] : 0));
        renderState->setLightCountAutoUpdate(false);
        if (declaration.skinned)
        {
            auto* skinning =
                static_cast<RTShader::HardwareSkinning*>(generator.createSubRenderState(RTShader::HardwareSkinning::Type));
            skinning->setHardwareSkinningParam(static_cast<ushort>(declaration.boneCount),
                                               static_cast<ushort>(declaration.weightsPerVertex));
            renderState->addTemplateSubRenderState(skinning);
        }
        if (kind == Kind::SHADOW)
            renderState->addTemplateSubRenderState(generator.createSubRenderState(PlanarShadowProjection::Type));
        if (kind == Kind::COLOUR_ID)
            renderState->addTemplateSubRenderState(generator.createSubRenderState(ColourIdOutput::Type));
    }
    if (!generator.validateMaterial(scheme, material.getName(), material.getGroup()))
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS,
                    "OGRE's shader system made no " + scheme + " programs for [" + material.getName() + "]",
                    "FixedFuncEmuShaderManager::convertMaterial");
    Technique* made = firstInScheme(material, scheme);
    if (!made || made->getNumPasses() != source.getNumPasses())
        OGRE_EXCEPT(Exception::ERR_INTERNAL_ERROR, "no " + scheme + " technique in [" + material.getName() + "]",
                    "FixedFuncEmuShaderManager::convertMaterial");
    for (unsigned short i = 0; i < made->getNumPasses(); ++i)
    {
        Pass& pass = *made->getPass(i);
        if (kind == Kind::SHADOW)
        {
            pass.setDepthCheckEnabled(false);
            pass.setDepthWriteEnabled(false);
            pass.setSceneBlending(SBF_DEST_COLOUR, SBF_ZERO);
            GpuProgramParametersSharedPtr parameters = pass.getVertexProgramParameters();
            if (parameters->_findNamedConstantDefinition(PlanarShadowProjection::PLANE_NAME))
                parameters->setNamedConstant(PlanarShadowProjection::PLANE_NAME,
                                             Vector4(declaration.shadowPlane[0], declaration.shadowPlane[1],
                                                     declaration.shadowPlane[2], declaration.shadowPlane[3]));
            if (parameters->_findNamedConstantDefinition(PlanarShadowProjection::LIGHT_NAME))
                parameters->setNamedConstant(PlanarShadowProjection::LIGHT_NAME,
                                             Vector4(declaration.shadowLight[0], declaration.shadowLight[1],
                                                     declaration.shadowLight[2], declaration.shadowLight[3]));
        }
        if (kind == Kind::COLOUR_ID)
        {
            pass.setFog(true, FOG_NONE, ColourValue::White, 0.001f, 0.0f, 1.0f);
            pass.setShadingMode(SO_FLAT);
        }
        if (!pass.hasVertexProgram() || !pass.hasFragmentProgram())
            OGRE_EXCEPT(Exception::ERR_INTERNAL_ERROR, "pass [" + keyName(pass) + "] was given no programs",
                        "FixedFuncEmuShaderManager::convertMaterial");
        bindLightColours(pass.getVertexProgramParameters());
        bindLightColours(pass.getFragmentProgramParameters());
        bindAlphaFunction(pass);
        applyPrograms(config, pass, declaration, states[i]);
    }
    return made;
}

void FixedFuncEmuShaderManager::undoConversion(Material& material)
{
    if (!firstInScheme(material, SHADER_SCHEME) || !firstInScheme(material, FIXED_SCHEME))
        return;
    ShaderGenerator::getSingleton().removeAllShaderBasedTechniques(material.getName(), material.getGroup());
    // Copies of a converted material carry the techniques without the shader system's record.
    for (const char* scheme : {SHADER_SCHEME, SHADOW_SCHEME, COLOUR_ID_SCHEME})
    {
        if (Technique* technique = firstInScheme(material, scheme))
            removeTechnique(material, technique);
    }
    if (Technique* own = firstInScheme(material, COLOUR_ID_SOURCE_SCHEME))
        own->setSchemeName(COLOUR_ID_SCHEME);
    firstInScheme(material, FIXED_SCHEME)->setSchemeName(MaterialManager::DEFAULT_SCHEME_NAME);
    material.compile();
}

void FixedFuncEmuShaderManager::convertMaterial(const FixedFuncEmuConfig& config, const MaterialPtr& material,
                                                const VertexBufferDeclaration& declaration, bool planarShadow,
                                                const float shadowPlane[4], const float shadowLight[4])
{
    if (!material)
        return;
    Material& target = *material;
    TechniqueBackup backup(target);
    try
    {
        undoConversion(target);
        Technique* chosen = nullptr;
        for (Technique* technique : target.getTechniques())
        {
            if (technique->getSchemeName() == MaterialManager::DEFAULT_SCHEME_NAME && !hasPrograms(*technique))
            {
                chosen = technique;
                break;
            }
        }
        if (!chosen)
            return;
        addShaderTechnique(config, target, *chosen, SHADER_SCHEME, declaration, Kind::NORMAL);

        bool plainBlend = chosen->getNumPasses() == 0;
        if (!plainBlend)
        {
            const Pass& first = *chosen->getPass(0);
            const SceneBlendFactor source = first.getSourceBlendFactor();
            plainBlend = first.getDestBlendFactor() == SBF_ZERO && source != SBF_DEST_COLOUR &&
                         source != SBF_ONE_MINUS_DEST_COLOUR && source != SBF_DEST_ALPHA &&
                         source != SBF_ONE_MINUS_DEST_ALPHA;
        }
        if (planarShadow && plainBlend)
        {
            VertexBufferDeclaration shadow(declaration);
            shadow.shadowProjection = true;
            std::copy(shadowPlane, shadowPlane + 4, shadow.shadowPlane);
            std::copy(shadowLight, shadowLight + 4, shadow.shadowLight);
            addShaderTechnique(config, target, *chosen, SHADOW_SCHEME, shadow, Kind::SHADOW);
        }

        // A hit-test technique of the material's own is the one converted; it waits aside.
        Technique* colourSource = firstInScheme(target, COLOUR_ID_SCHEME);
        if (colourSource)
            colourSource->setSchemeName(COLOUR_ID_SOURCE_SCHEME);
        else
            colourSource = chosen;
        addShaderTechnique(config, target, *colourSource, COLOUR_ID_SCHEME, declaration, Kind::COLOUR_ID);

        chosen->setSchemeName(FIXED_SCHEME);
        target.compile();
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "材质[" + target.getName() + "]转换到Shader失败：" + e.getDescription());
        ShaderGenerator::getSingleton().removeAllShaderBasedTechniques(target.getName(), target.getGroup());
        backup.restore();
        throw;
    }
}
} // namespace Ogre
