#include "engine/render/batch/ImageCache.h"

#include "engine/core/log/EngineLog.h"

#include <OgreException.h>
#include <OgreImage.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreTimer.h>

namespace Ogre
{
// The image and the once-flag that makes later requests wait for the first one's decode.
struct ImageCache::Slot
{
    std::once_flag loaded;
    Image image;
};

ImageCache& ImageCache::getSingleton()
{
    static ImageCache cache;
    return cache;
}

ImageCache::ImageCache() = default;

void ImageCache::setClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mClock = std::move(clock);
}

std::int32_t ImageCache::now() const
{
    if (mClock)
        return mClock();
    // Wall-clock milliseconds of the engine's timer: a processor clock would hardly move
    // while the client waits, and would keep unused images for minutes.
    if (Root* root = Root::getSingletonPtr())
        return static_cast<std::int32_t>(root->getTimer()->getMilliseconds());
    return 0;
}

std::shared_ptr<Image> ImageCache::loadImage(const TOgreName& name)
{
    std::shared_ptr<Slot> slot;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        Entry& entry = mEntries[name];
        if (entry.slot)
            ++mHits;
        else
        {
            entry.slot = std::make_shared<Slot>();
            ++mMisses;
        }
        entry.lastUsed = now();
        slot = entry.slot;
    }
    // Decoded outside the cache's lock; a second request for the same name waits here.
    std::call_once(slot->loaded, [&] {
        try
        {
            slot->image.load(name.toString(), ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        }
        catch (const std::exception&)
        {
            slot->image = Image();
            engineLog(4, "OptimiseGeometryBucket::build纹理载入失败，会导致这块纹理为空：" + name.toString());
        }
        std::lock_guard<std::mutex> lock(mMutex);
        mBytes += static_cast<std::uint32_t>(slot->image.getSize());
    });
    return std::shared_ptr<Image>(slot, &slot->image);
}

void ImageCache::purge()
{
    std::lock_guard<std::mutex> lock(mMutex);
    const std::int32_t time = now();
    for (auto it = mEntries.begin(); it != mEntries.end();)
    {
        const std::uint32_t idle = static_cast<std::uint32_t>(time) - static_cast<std::uint32_t>(it->second.lastUsed);
        if (it->second.slot.use_count() == 1 && idle >= PURGE_AFTER_MS)
        {
            mBytes -= static_cast<std::uint32_t>(it->second.slot->image.getSize());
            it = mEntries.erase(it);
        }
        else
            ++it;
    }
}

void ImageCache::clear()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mEntries.clear();
    mBytes = mHits = mMisses = 0;
}

std::uint32_t ImageCache::getBytes() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mBytes;
}

std::uint32_t ImageCache::getCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return static_cast<std::uint32_t>(mEntries.size());
}

std::uint32_t ImageCache::getHits() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mHits;
}

std::uint32_t ImageCache::getMisses() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mMisses;
}
} // namespace Ogre
