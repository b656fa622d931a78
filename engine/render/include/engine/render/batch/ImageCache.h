#pragma once
// Decoded images for atlas composition, shared by every batching run, kept while in use
// and for ten seconds after their last request.
#include "engine/core/name/TOgreName.h"

#include <OgrePrerequisites.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace Ogre
{
class ImageCache
{
public:
    using Clock = std::function<std::int32_t()>;
    static const std::uint32_t PURGE_AFTER_MS = 10001;

    static ImageCache& getSingleton();

    // The cached image of the name, loaded on the first request. An image that cannot
    // be decoded stays empty (no format); its failure is logged once.
    std::shared_ptr<Image> loadImage(const TOgreName& name);
    // Drops images nobody else holds that were last requested PURGE_AFTER_MS or more ago.
    void purge();
    // Drops every entry (tests, shutdown).
    void clear();

    std::uint32_t getBytes() const;
    std::uint32_t getCount() const;
    std::uint32_t getHits() const;
    std::uint32_t getMisses() const;

    // Milliseconds of the engine's timer; tests give their own.
    void setClock(Clock clock);

private:
    struct Slot;
    struct Entry
    {
        std::shared_ptr<Slot> slot;
        std::int32_t lastUsed = 0;
    };

    ImageCache();
    std::int32_t now() const;

    mutable std::mutex mMutex;
    std::map<TOgreName, Entry> mEntries;
    std::uint32_t mHits = 0;
    std::uint32_t mMisses = 0;
    std::uint32_t mBytes = 0;
    Clock mClock;
};
} // namespace Ogre
