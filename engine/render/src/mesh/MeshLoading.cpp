#include "engine/render/mesh/MeshLoading.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/fixedfunc/FixedFuncEmuShaderManager.h"
#include "engine/render/mesh/MeshCodec.h"
#include "engine/render/mesh/SubMeshFixedFuncConversion.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/render/texture/ResourceLoadingFallback.h"

#include <OgreHardwareVertexBuffer.h>
#include <OgreMaterial.h>
#include <OgreMeshManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRoot.h>

#include <memory>

namespace Ogre
{
namespace Ext
{
namespace
{
Codec* gPrevious = nullptr;
std::unique_ptr<MeshCodec> gCodec;
std::unique_ptr<ResourceManagerHelper> gHelper;

struct ShaderConversion
{
    FixedFuncEmuConfig config;
    bool planarShadow = false;
    float plane[4] = {0, 0, 0, 0};
    float light[4] = {0, 0, 0, 0};
};
std::unique_ptr<ShaderConversion> gConversion;
} // namespace

void MeshLoading::install()
{
    if (gCodec)
        return;
    gPrevious = Codec::isCodecRegistered("mesh") ? Codec::getCodec("mesh") : nullptr;
    if (gPrevious)
        Codec::unregisterCodec(gPrevious);
    gCodec = std::make_unique<MeshCodec>();
    Codec::registerCodec(gCodec.get());

    if (ResourceLoadingFallback* fallback = ResourceLoadingFallback::getSingletonPtr())
        fallback->setFallback("Mesh", MeshCodec::SUBSTITUTE_MESH, "载入Mesh[", "]失败，使用替代模型代替");
    else
        engineLog(ENGINE_LOG_ERROR, "没有资源载入的替代机制，缺失的模型不会被替代");
    if (MeshManager* meshes = MeshManager::getSingletonPtr())
        gHelper = std::make_unique<ResourceManagerHelper>(*meshes, true, true);
    else
        engineLog(ENGINE_LOG_ERROR, "没有模型管理器，模型资源的管理策略没有设置");
}

void MeshLoading::uninstall()
{
    if (!gCodec)
        return;
    gHelper.reset();
    if (ResourceLoadingFallback* fallback = ResourceLoadingFallback::getSingletonPtr())
        fallback->removeFallback("Mesh");
    if (Codec::isCodecRegistered("mesh") && Codec::getCodec("mesh") == gCodec.get())
        Codec::unregisterCodec(gCodec.get());
    // OGRE's codec goes back only while its root (its owner) lives.
    if (gPrevious && Root::getSingletonPtr() && !Codec::isCodecRegistered("mesh"))
        Codec::registerCodec(gPrevious);
    gCodec.reset();
    gPrevious = nullptr;
}

bool MeshLoading::isInstalled()
{
    return gCodec != nullptr;
}

ResourceManagerHelper* MeshLoading::meshManagerHelper()
{
    return gHelper.get();
}

void MeshLoading::setShaderConversion(const FixedFuncEmuConfig& config, bool planarShadow, const float shadowPlane[4],
                                      const float shadowLight[4])
{
    gConversion = std::make_unique<ShaderConversion>();
    gConversion->config = config;
    gConversion->planarShadow = planarShadow;
    std::copy(shadowPlane, shadowPlane + 4, gConversion->plane);
    std::copy(shadowLight, shadowLight + 4, gConversion->light);
}

bool MeshLoading::setRendererShaderConversion(const float shadowLight[4])
{
    RenderSystem* system = Root::getSingletonPtr() ? Root::getSingleton().getRenderSystem() : nullptr;
    const RenderSystemCapabilities* caps = system ? system->getCapabilities() : nullptr;
    if (!caps)
    {
        engineLog(ENGINE_LOG_ERROR, "没有渲染系统，模型材质不转换到Shader");
        return false;
    }
    FixedFuncEmuConfig config;
    config.maxVertexConstants = caps->getVertexProgramConstantFloatCount();
    config.maxPixelConstants = caps->getFragmentProgramConstantFloatCount();
    config.shadowCaster = false;
    config.baseState.generalState.addLight(FixedFuncGeneralState::DIRECTIONAL);
    const float ground[4] = {0, 1, 0, 0};
    setShaderConversion(config, true, ground, shadowLight);
    return true;
}

const FixedFuncEmuConfig* MeshLoading::getShaderConversionConfig()
{
    return gConversion ? &gConversion->config : nullptr;
}

void MeshLoading::clearShaderConversion()
{
    gConversion.reset();
}

bool MeshLoading::isConvertingForShaders()
{
    return gConversion != nullptr;
}

bool MeshLoading::convertForShaders(Mesh& mesh)
{
    if (!gConversion)
        return true;
    return convertToFixedFuncEmuShader(mesh, gConversion->config, gConversion->planarShadow, gConversion->plane,
                                       gConversion->light);
}

bool MeshLoading::convertForShaders(const MaterialPtr& material, const VertexData& vertexData)
{
    if (!gConversion || !material || !vertexData.vertexDeclaration)
        return true;
    FixedFuncEmuShaderManager* manager = FixedFuncEmuShaderManager::getSingletonPtr();
    if (!manager)
    {
        engineLog(ENGINE_LOG_ERROR, "材质[" + material->getName() + "]：没有固定管线模拟，保持固定管线");
        return false;
    }
    VertexBufferDeclaration declaration;
    declaration.setElements(*vertexData.vertexDeclaration);
    try
    {
        manager->convertMaterial(gConversion->config, material, declaration, gConversion->planarShadow,
                                 gConversion->plane, gConversion->light);
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "材质[" + material->getName() + "]没法使用固定管线转换到Shader材质：" +
                                        e.getFullDescription());
        return false;
    }
    return true;
}
} // namespace Ext
} // namespace Ogre
