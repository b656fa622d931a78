#include "engine/render/ddsgl/DDSSurfaceThreadingLoader.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/render/ddsgl/GLTextureUpload.h"
#include "engine/render/ddslink/DDSLinkFile.h"
#include "engine/render/ddslink/PixelFormatNumbers.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/render/workqueue/DefaultWorkQueueBase.h"

#include <OgreTextureManager.h>

#include <memory>
#include <stdexcept>

namespace Ogre
{
namespace
{
DDSSurfaceThreadingLoader* s_instance = nullptr;

DDSSurfaceThreadingLoader::Request* requestOf(const WorkQueue::Request* request)
{
    return any_cast<DDSSurfaceThreadingLoader::Request*>(request->getData());
}
} // namespace

const char* const DDSSurfaceThreadingLoader::STAND_IN = "tex_not_found.dds";

DDSSurfaceThreadingLoader::Request::Request(DDSSurfaceThreadingLoader& loader, const TexturePtr& texture,
                                            DDSLinkFile& link, std::int32_t kind)
    : mLoader(loader), mKind(kind), mTexture(texture), mLink(&link),
      mLinkExtent{link.getWidth(), link.getHeight(), Ext::PixelFormatNumbers::fromFileNumber(link.getPixelFormat())},
      mSurface{texture->getWidth(), texture->getHeight(), texture->getFormat()},
      mPreviewOffset(link.getPreviewOffset()), mPreviewSize(link.getPreviewSize())
{
}

DDSSurfaceThreadingLoader::Request::~Request()
{
    mStream.reset();
    mTexture.reset();
}

void DDSSurfaceThreadingLoader::Request::onSuccess(const TOgreName& name, void*)
{
    mFileName = name.toString();
    mStream = openOrStandIn(mFileName);
    mLoader.queueBuild(this);
}

void DDSSurfaceThreadingLoader::Request::onFailed(const TOgreName& name, void*)
{
    engineLog(ENGINE_LOG_ERROR, name.toString() + " Download failed!");
    // Nothing to build; the main thread lets the texture go.
    mLoader.queueBuild(this);
}

void DDSSurfaceThreadingLoader::Request::onCanceled(const TOgreName& name, void*)
{
    engineLog(ENGINE_LOG_ERROR, name.toString() + " Download canceled!");
    mLoader.queueBuild(this);
}

DDSSurfaceThreadingLoader::DDSSurfaceThreadingLoader(Ext::DefaultWorkQueueBase& queue) : mQueue(queue)
{
    s_instance = this;
    mChannel = mQueue.createChannel();
    mChannel->setRequestHandler(this);
    mChannel->setResponseHandler(this);
}

DDSSurfaceThreadingLoader::~DDSSurfaceThreadingLoader()
{
    removeChannel();
    if (s_instance == this)
        s_instance = nullptr;
}

DDSSurfaceThreadingLoader* DDSSurfaceThreadingLoader::getSingletonPtr()
{
    return s_instance;
}

DDSSurfaceThreadingLoader& DDSSurfaceThreadingLoader::getSingleton()
{
    return *s_instance;
}

void DDSSurfaceThreadingLoader::removeChannel()
{
    if (!mChannel)
        return;
    mQueue.removeChannel(mChannel);
    mChannel->setRequestHandler(nullptr);
    mChannel->setResponseHandler(nullptr);
    mChannel.reset();
}

Ogre::DataStreamPtr DDSSurfaceThreadingLoader::openOrStandIn(const String& fileName)
{
    NetFileSystem& files = NetFileSystem::getSingleton();
    if (Ext::DataStreamPtr stream = files.openFile(TOgreName(fileName)))
        return stream;
    engineLog(ENGINE_LOG_CRITICAL, "纹理打开失败：" + fileName + "，使用默认纹理代替");
    return files.openFile(TOgreName(STAND_IN));
}

void DDSSurfaceThreadingLoader::requestDDSLinkSurfaces(const TexturePtr& texture, DDSLinkFile& link)
{
    if (link.getVersion() > 1)
        return;
    const DDSLinkFile::NameList& names = link.getFileNames();
    if (names.size() < 2)
        throw std::out_of_range("invalid vector<T> subscript");
    NetFileSystem& files = NetFileSystem::getSingleton();

    if (Ext::DataStreamPtr stream = files.openFile(names[0]))
    {
        // On disk: built and shown now, on this thread.
        Request request(*this, texture, link, KIND_FULL);
        request.mFileName = names[0].toString();
        request.mStream = stream;
        build(request);
        if (request.mBuiltOk)
        {
            Ext::GLTextureUpload::uploadLevel0(*texture, request.mBuilt);
            link.setLoadState(0);
        }
        return;
    }
    auto ask = [&](const TOgreName& name, std::int32_t kind, std::uint16_t priority) {
        auto* request = new Request(*this, texture, link, kind);
        if (!files.asyncOpenFile(name, priority, request, nullptr))
        {
            // Downloads are off: the file is as good as unopenable.
            request->onSuccess(name, nullptr);
        }
    };
    if (!names[1].toString().empty())
        ask(names[1], link.getVersion() == 1 ? KIND_PREVIEW_REGION : KIND_PREVIEW_IMAGE, PREVIEW_PRIORITY);
    ask(names[0], KIND_FULL, FULL_PRIORITY);
}

void DDSSurfaceThreadingLoader::queueBuild(Request* request)
{
    if (mChannel && mQueue.addRequest(mChannel, 0, nullptr, Any(request), 0, BUILD_PRIORITY, false, 0) != 0)
        return;
    // The queue takes no more requests (shutting down): nothing may touch GL here.
    engineLog(ENGINE_LOG_ERROR, "DDSSurfaceThreadingLoader: the work queue refused [" + request->mFileName + "]");
    delete request;
}

void DDSSurfaceThreadingLoader::build(Request& request)
{
    if (!request.mStream)
        return;
    switch (request.mKind)
    {
    case KIND_FULL:
        request.mBuiltOk = Ext::DDSLinkSurfaceBuilder::buildRaw(request.mStream, request.mLinkExtent, request.mSurface,
                                                               request.mFileName, request.mBuilt);
        break;
    case KIND_PREVIEW_IMAGE:
        request.mBuiltOk =
            Ext::DDSLinkSurfaceBuilder::buildPreview(request.mStream, request.mSurface, request.mFileName, request.mBuilt);
        break;
    case KIND_PREVIEW_REGION:
    {
        Ogre::DataStreamPtr region = Ext::DDSLinkSurfaceBuilder::readPreviewRegion(
            request.mStream, request.mPreviewOffset, request.mPreviewSize, request.mFileName);
        request.mBuiltOk =
            region && Ext::DDSLinkSurfaceBuilder::buildPreview(region, request.mSurface, request.mFileName, request.mBuilt);
        break;
    }
    default:
        break;
    }
    request.mStream.reset();
}

bool DDSSurfaceThreadingLoader::canHandleRequest(const WorkQueue::Request*, const WorkQueue*)
{
    return true;
}

WorkQueue::Response* DDSSurfaceThreadingLoader::handleRequest(const WorkQueue::Request* request, const WorkQueue*)
{
    Request* own = requestOf(request);
    if (!request->getAborted())
        build(*own);
    return OGRE_NEW WorkQueue::Response(request, true, Any());
}

bool DDSSurfaceThreadingLoader::canHandleResponse(const WorkQueue::Response*, const WorkQueue*)
{
    return true;
}

void DDSSurfaceThreadingLoader::handleResponse(const WorkQueue::Response* response, const WorkQueue*)
{
    const WorkQueue::Request* queued = response->getRequest();
    std::unique_ptr<Request, void (*)(Request*)> request(requestOf(queued), finish);
    if (queued->getAborted() || !response->succeeded() || !request->mBuiltOk)
        return;
    Texture& texture = *request->mTexture;
    // Unloaded or reloaded at another size since: the picture is not this texture's.
    if (!texture.isLoaded() || texture.getWidth() != request->mBuilt.getWidth() ||
        texture.getHeight() != request->mBuilt.getHeight())
        return;
    if (request->mKind == KIND_FULL)
    {
        Ext::GLTextureUpload::uploadLevel0(texture, request->mBuilt);
        request->mLink->setLoadState(0);
    }
    else if (request->mLink->getLoadState() >= 2)
    {
        // Only while nothing is shown: a preview never covers the full data.
        Ext::GLTextureUpload::uploadLevel0(texture, request->mBuilt);
        request->mLink->setLoadState(1);
    }
}

void DDSSurfaceThreadingLoader::finish(Request* request)
{
    const String name = request->mTexture ? request->mTexture->getName() : String();
    request->mTexture.reset();
    delete request;
    // A texture everybody else dropped while its files were pending goes now.
    if (!name.empty())
        if (Ext::ResourceManagerHelper* helper = Ext::ResourceManagerHelper::find(TextureManager::getSingletonPtr()))
            helper->releaseIfUnreferenced(name, true);
}
} // namespace Ogre
