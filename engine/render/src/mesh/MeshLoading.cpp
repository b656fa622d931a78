#include "engine/render/mesh/MeshLoading.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/mesh/MeshCodec.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/render/texture/ResourceLoadingFallback.h"

#include <OgreMeshManager.h>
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
} // namespace Ext
} // namespace Ogre
