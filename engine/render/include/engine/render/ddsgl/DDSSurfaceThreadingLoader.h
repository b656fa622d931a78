#pragma once
#include "engine/core/netfs/NetFileCallback.h"
#include "engine/render/ddsgl/DDSLinkSurfaceBuilder.h"
#include "engine/render/workqueue/WorkQueueChannel.h"

#include <OgreImage.h>
#include <OgreTexture.h>
#include <OgreWorkQueue.h>

#include <cstdint>

namespace Ogre
{
class DDSLinkFile;

namespace Ext
{
class DefaultWorkQueueBase;
}

// Fills level 0 of DDS link textures in the background: the network file system reports
// a file ready (on its thread), the work queue's worker builds the picture in memory,
// and the main thread uploads it while the queue hands out responses. The preview
// (priority 20) shows first, the full data (90) last; a file that cannot be opened is
// replaced by "tex_not_found.dds". Every request ends on the main thread, where its
// texture is released through the texture manager's releaseIfUnreferenced. One
// instance, made by the GL plug-in.
class DDSSurfaceThreadingLoader : public WorkQueue::RequestHandler, public WorkQueue::ResponseHandler
{
public:
    enum Kind : std::int32_t
    {
        KIND_FULL = 0,           // raw pixels of level 0
        KIND_PREVIEW_IMAGE = 1,  // a TGA file (links of version 0)
        KIND_PREVIEW_REGION = 2, // a TGA image inside a file (links of version 1)
    };
    static constexpr std::uint16_t PREVIEW_PRIORITY = 20;
    static constexpr std::uint16_t FULL_PRIORITY = 90;
    static constexpr std::uint16_t BUILD_PRIORITY = 90;
    static const char* const STAND_IN; // "tex_not_found.dds"

    // One file of one texture through download, build and upload.
    class Request : public NetFileCallback
    {
    public:
        Request(DDSSurfaceThreadingLoader& loader, const TexturePtr& texture, DDSLinkFile& link, std::int32_t kind);
        ~Request() override;

        // Network file system thread.
        void onSuccess(const TOgreName& name, void* userData) override;
        void onFailed(const TOgreName& name, void* userData) override;
        void onCanceled(const TOgreName& name, void* userData) override;

        std::int32_t getKind() const { return mKind; }

    private:
        friend class DDSSurfaceThreadingLoader;

        DDSSurfaceThreadingLoader& mLoader;
        std::int32_t mKind;
        TexturePtr mTexture;
        DDSLinkFile* mLink; // main thread only
        // Copied on the main thread when the request is made: the worker reads no texture.
        Ext::DDSLinkSurfaceBuilder::Extent mLinkExtent;
        Ext::DDSLinkSurfaceBuilder::Extent mSurface;
        std::uint32_t mPreviewOffset;
        std::uint32_t mPreviewSize;
        String mFileName;
        Ogre::DataStreamPtr mStream; // null: nothing to build (failed, cancelled, unopenable)
        Image mBuilt;
        bool mBuiltOk = false;
    };

    // Creates its channel on the queue; the queue must outlive the loader.
    explicit DDSSurfaceThreadingLoader(Ext::DefaultWorkQueueBase& queue);
    // Removes the channel first when that was not done.
    ~DDSSurfaceThreadingLoader() override;

    static DDSSurfaceThreadingLoader* getSingletonPtr();
    static DDSSurfaceThreadingLoader& getSingleton();

    // On the thread that loads the texture, right after its placeholder exists. Data on
    // disk is built and uploaded at once (no preview); otherwise the preview and the full
    // data are asked of the network file system. A link of another version than 0 and 1
    // keeps its placeholder; fewer than two file names raise std::out_of_range.
    void requestDDSLinkSurfaces(const TexturePtr& texture, DDSLinkFile& link);

    // Waits (answering responses) until the queue holds no request, then lets the
    // channel go. Main thread, while GL lives.
    void removeChannel();

    // Requests and responses are always taken, also aborted ones, so that each request
    // ends on the main thread and releases its texture.
    bool canHandleRequest(const WorkQueue::Request* request, const WorkQueue* queue) override;
    WorkQueue::Response* handleRequest(const WorkQueue::Request* request, const WorkQueue* queue) override;
    bool canHandleResponse(const WorkQueue::Response* response, const WorkQueue* queue) override;
    void handleResponse(const WorkQueue::Response* response, const WorkQueue* queue) override;

private:
    // Hands a request to the worker (network file system thread); a refused request is
    // dropped with a log line.
    void queueBuild(Request* request);
    // Opens the file of a ready request, or the stand-in; null when neither opens.
    static Ogre::DataStreamPtr openOrStandIn(const String& fileName);
    // Main thread: releases the texture and deletes the request.
    static void finish(Request* request);
    static void build(Request& request);

    Ext::DefaultWorkQueueBase& mQueue;
    Ext::WorkQueueChannelPtr mChannel;
};
} // namespace Ogre
