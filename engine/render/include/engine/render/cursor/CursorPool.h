#pragma once
#include <OgreTexture.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace Platform
{
class ColourCursor;
}

namespace Ogre
{
// The cursors made of frames lately shown, most recently used first: each frame (image,
// rectangle, hot spot) becomes a 32 x 32 window-system colour cursor in which any alpha
// above 0 is opaque, and on request a normalised 32 x 32 texture.
class CursorPool
{
public:
    struct Key
    {
        std::string imageName;
        std::int32_t left = 0, top = 0, right = 0, bottom = 0;
        std::int32_t hotX = 0, hotY = 0;
        bool operator==(const Key& other) const;
    };

    struct Entry
    {
        Entry();
        ~Entry();
        Key key;
        TexturePtr texture;                           // empty unless asked for
        std::unique_ptr<Platform::ColourCursor> cursor; // null without a window system
        std::uint32_t pixels[32 * 32];                // the cursor's ARGB picture, rows top-down
    };

    static const char* const TEXTURE_PREFIX; // "NormalisedCursorTexture_"

    explicit CursorPool(std::size_t capacity = 16) : mCapacity(capacity) {}
    ~CursorPool();

    // The entry of the frame, built when missing; null (logged) when its image cannot be
    // read or is compressed.
    Entry* get(const Key& key, bool wantTexture);
    void clear();

    std::size_t getCapacity() const { return mCapacity; }
    void setCapacity(std::size_t capacity) { mCapacity = capacity; }
    std::size_t size() const { return mEntries.size(); }
    const std::list<std::unique_ptr<Entry>>& getEntries() const { return mEntries; }

    // The 32 x 32 picture of a frame: sized to 32 x 32 when it is not, each pixel opaque
    // in its colour when its alpha is above 0, else transparent black. False when the
    // image cannot be read.
    static bool convert(const Key& key, std::uint32_t pixels[32 * 32], std::string& error);

private:
    static std::unique_ptr<Entry> build(const Key& key, bool wantTexture);
    static void release(Entry& entry);

    std::size_t mCapacity;
    std::list<std::unique_ptr<Entry>> mEntries;
};
} // namespace Ogre
