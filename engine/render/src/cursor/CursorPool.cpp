#include "engine/render/cursor/CursorPool.h"

#include "engine/core/log/EngineLog.h"
#include "platform/window/ColourCursor.h"

#include <OgreImage.h>
#include <OgreResourceGroupManager.h>
#include <OgreTextureManager.h>

#include <atomic>

namespace Ogre
{
namespace
{
constexpr std::uint32_t SIZE = 32;

// Shared by every cursor; only grows.
std::atomic<std::uint32_t> s_textureCounter{0};
} // namespace

const char* const CursorPool::TEXTURE_PREFIX = "NormalisedCursorTexture_";

bool CursorPool::Key::operator==(const Key& other) const
{
    return imageName == other.imageName && left == other.left && top == other.top && right == other.right &&
           bottom == other.bottom && hotX == other.hotX && hotY == other.hotY;
}

CursorPool::Entry::Entry() = default;
CursorPool::Entry::~Entry() = default;

CursorPool::~CursorPool()
{
    clear();
}

void CursorPool::clear()
{
    for (auto& entry : mEntries)
        release(*entry);
    mEntries.clear();
}

void CursorPool::release(Entry& entry)
{
    if (entry.texture)
        if (TextureManager* textures = TextureManager::getSingletonPtr())
            textures->remove(entry.texture);
    entry.texture.reset();
    entry.cursor.reset();
}

bool CursorPool::convert(const Key& key, std::uint32_t pixels[SIZE * SIZE], std::string& error)
{
    if (!ResourceGroupManager::getSingletonPtr())
    {
        error = "no resource groups yet";
        return false;
    }
    try
    {
        Image image;
        image.load(key.imageName, ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        if (PixelUtil::isCompressed(image.getFormat()))
        {
            error = "Invalid compressed pixel format";
            return false;
        }
        if (key.left < 0 || key.top < 0 || key.right <= key.left || key.bottom <= key.top ||
            std::uint32_t(key.right) > image.getWidth() || std::uint32_t(key.bottom) > image.getHeight())
        {
            error = "the rectangle lies outside the image";
            return false;
        }
        const PixelBox part = image.getPixelBox().getSubVolume(Box(key.left, key.top, key.right, key.bottom));
        Image sized(PF_A8R8G8B8, SIZE, SIZE);
        Image::scale(part, sized.getPixelBox(), Image::FILTER_BILINEAR);
        for (std::uint32_t y = 0; y < SIZE; ++y)
            for (std::uint32_t x = 0; x < SIZE; ++x)
            {
                const ColourValue colour = sized.getColourAt(x, y, 0);
                const std::uint32_t argb = colour.getAsARGB();
                // Any alpha above 0 is fully opaque: there is no partial transparency.
                pixels[y * SIZE + x] = (argb >> 24) != 0 ? (0xFF000000u | (argb & 0x00FFFFFFu)) : 0u;
            }
        return true;
    }
    catch (const Exception& e)
    {
        error = e.getDescription();
        return false;
    }
}

std::unique_ptr<CursorPool::Entry> CursorPool::build(const Key& key, bool wantTexture)
{
    std::unique_ptr<Entry> entry(new Entry);
    entry->key = key;
    std::string error;
    if (!convert(key, entry->pixels, error))
    {
        engineLog(ENGINE_LOG_ERROR, "CursorPool: no cursor of [" + key.imageName + "]: " + error);
        return nullptr;
    }
    entry->cursor = Platform::ColourCursor::create(entry->pixels, key.hotX, key.hotY);
    if (!entry->cursor)
        engineLog(ENGINE_LOG_NORMAL, "CursorPool: the window system made no cursor of [" + key.imageName +
                                         "]: " + Platform::ColourCursor::lastError());
    if (wantTexture && TextureManager::getSingletonPtr())
    {
        Image image(PF_A8R8G8B8, SIZE, SIZE);
        for (std::uint32_t y = 0; y < SIZE; ++y)
            for (std::uint32_t x = 0; x < SIZE; ++x)
            {
                ColourValue colour;
                colour.setAsARGB(entry->pixels[y * SIZE + x]);
                image.setColourAt(colour, x, y, 0);
            }
        const std::string name = TEXTURE_PREFIX + std::to_string(s_textureCounter++);
        entry->texture = TextureManager::getSingleton().loadImage(
            name, ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME, image, TEX_TYPE_2D, 1, 1.0f, false,
            PF_A8R8G8B8);
    }
    return entry;
}

CursorPool::Entry* CursorPool::get(const Key& key, bool wantTexture)
{
    for (auto it = mEntries.begin(); it != mEntries.end(); ++it)
    {
        if (!((*it)->key == key))
            continue;
        if (wantTexture && !(*it)->texture)
        {
            std::unique_ptr<Entry> rebuilt = build(key, true);
            if (!rebuilt)
                return nullptr;
            release(**it);
            *it = std::move(rebuilt);
        }
        mEntries.splice(mEntries.begin(), mEntries, it);
        return mEntries.front().get();
    }
    std::unique_ptr<Entry> entry = build(key, wantTexture);
    if (!entry)
        return nullptr;
    mEntries.push_front(std::move(entry));
    // The entry just made stays, whatever the capacity.
    while (mEntries.size() > std::max<std::size_t>(mCapacity, 1))
    {
        release(*mEntries.back());
        mEntries.pop_back();
    }
    return mEntries.front().get();
}
} // namespace Ogre
