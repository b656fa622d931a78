#include "engine/render/ddslink/DDSLinkScriptLoader.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/ddslink/DDSLinkFile.h"
#include "engine/render/ddslink/DDSLinkTextureLoader.h"
#include "engine/render/ddslink/PixelFormatNumbers.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreResourceGroupManager.h>
#include <OgreString.h>
#include <OgreTexture.h>
#include <OgreTextureManager.h>

#include <vector>

namespace Ogre
{
namespace Ext
{
namespace
{
const Real TEXTURE_LOADING_ORDER = 75.0f;
}

DDSLinkScriptLoader::DDSLinkScriptLoader(ResourceManagerHelper& textures) : mTextures(textures)
{
    ResourceGroupManager::getSingleton()._registerScriptLoader(this);
}

DDSLinkScriptLoader::~DDSLinkScriptLoader()
{
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
        groups->_unregisterScriptLoader(this);
    // A texture must not outlive its loader.
    std::lock_guard<std::mutex> guard(mLock);
    for (const auto& entry : mLoaders)
    {
        const ResourcePtr texture = mTextures.getByName(entry.first.toString());
        if (texture && texture->getCreator() == &mTextures.getManager())
            mTextures.getManager().remove(texture);
    }
    mLoaders.clear();
}

const StringVector& DDSLinkScriptLoader::getScriptPatterns() const
{
    static const StringVector patterns{"*.ddsinfo"};
    return patterns;
}

Real DDSLinkScriptLoader::getLoadingOrder() const
{
    return TEXTURE_LOADING_ORDER;
}

DDSLinkTextureLoader* DDSLinkScriptLoader::getLoader(const TOgreName& textureName) const
{
    std::lock_guard<std::mutex> guard(mLock);
    const auto found = mLoaders.find(textureName);
    return found == mLoaders.end() ? nullptr : found->second.get();
}

void DDSLinkScriptLoader::parseScript(Ogre::DataStreamPtr& stream, const String&)
{
    if (!stream)
        return;
    String base;
    String extension;
    StringUtil::splitBaseFilename(stream->getName(), base, extension);
    if (extension != "ddsinfo")
        return;

    // Every object the graph makes is a link; each is owned here from the start.
    std::vector<DDSLinkTextureLoader::LinkPtr> links;
    {
        Ogre::Stream graph(stream);
        graph.setAllowedClass(DDSLinkFile::getStaticClassInfo());
        try
        {
            if (!graph.loadAll())
            {
                engineLog(ENGINE_LOG_ERROR, "DDS链接文件无法读取：[" + stream->getName() + "]");
                graph.destroyLoadedObjects();
                return;
            }
        }
        catch (const Ogre::Exception& error)
        {
            engineLog(ENGINE_LOG_ERROR,
                      "DDS链接文件无法读取：[" + stream->getName() + "] " + error.getDescription());
            graph.destroyLoadedObjects();
            return;
        }
        for (const ObjectBag& entry : graph.getBag())
            links.emplace_back(DDSLinkFile::castFrom(entry.object));
    }

    const TOgreName origin(stream->getName());
    for (DDSLinkTextureLoader::LinkPtr& link : links)
    {
        if (!link)
            continue;
        const String name = link->getName().toString();
        auto loader = std::make_unique<DDSLinkTextureLoader>(std::move(link));
        const auto result = mTextures.createOrRetrieve(name, true, loader.get());
        if (!result.second)
        {
            // The link of a duplicate goes with its loader here.
            engineLog(ENGINE_LOG_CRITICAL, "纹理重名：" + name);
            continue;
        }
        auto* texture = static_cast<Texture*>(result.first.get());
        const DDSLinkFile& declared = loader->getLink();
        mTextures.setKeepRegistered(*texture, true);
        texture->_notifyOrigin(origin.toString());
        texture->setTextureType(TEX_TYPE_2D);
        texture->setWidth(declared.getWidth());
        texture->setHeight(declared.getHeight());
        texture->setDepth(1);
        texture->setNumMipmaps(declared.getMipmaps() == -1
                                   ? TextureManager::getSingleton().getDefaultNumMipmaps()
                                   : static_cast<uint32>(declared.getMipmaps()));
        texture->setGamma(1.0f);
        // Luminance as alpha is off by default (OGRE marks its setter deprecated).
        texture->setFormat(PixelFormatNumbers::fromFileNumber(declared.getPixelFormat()));
        std::lock_guard<std::mutex> guard(mLock);
        mLoaders[declared.getName()] = std::move(loader);
    }
}
} // namespace Ext
} // namespace Ogre
