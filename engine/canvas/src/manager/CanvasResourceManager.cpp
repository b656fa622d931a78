#include "engine/canvas/manager/CanvasResourceManager.h"

#include "engine/canvas/sprite/RectSprite.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreTexture.h>
#include <OgreTextureManager.h>

#include <vector>

namespace Ogre
{
ICanvasResourceManager* ICanvasResourceManager::msSingleton = nullptr;
CanvasResourceManager* CanvasResourceManager::msSingleton = nullptr;

ICanvasResourceManager::ICanvasResourceManager()
{
    msSingleton = this;
}

ICanvasResourceManager::~ICanvasResourceManager()
{
    if (msSingleton == this)
        msSingleton = nullptr;
}

CanvasResourceManager::CanvasResourceManager()
{
    msSingleton = this;
}

CanvasResourceManager::~CanvasResourceManager()
{
    unloadIdleTextures();
    {
        std::lock_guard<std::mutex> guard(mLock);
        mTextures.clear();
    }
    if (msSingleton == this)
        msSingleton = nullptr;
}

bool CanvasResourceManager::isIdle(const TexturePtr& texture)
{
    // The table's reference and the texture manager's.
    return texture.use_count() == 1 + Ext::ResourceManagerHelper::managerReferenceCount();
}

void CanvasResourceManager::release(TexturePtr texture)
{
    const ResourceHandle handle = texture->getHandle();
    texture->unload();
    texture.reset();
    if (TextureManager* textures = TextureManager::getSingletonPtr())
        textures->remove(handle);
}

bool CanvasResourceManager::loadTexture(const TOgreName& name)
{
    TexturePtr texture = RectSprite::loadTexture(name.toString());
    if (!texture)
        return false;
    std::lock_guard<std::mutex> guard(mLock);
    mTextures.emplace(name, std::move(texture));
    return true;
}

bool CanvasResourceManager::unloadTexture(const TOgreName& name)
{
    TexturePtr texture;
    {
        std::lock_guard<std::mutex> guard(mLock);
        auto it = mTextures.find(name);
        if (it == mTextures.end() || !isIdle(it->second))
            return false;
        texture = std::move(it->second);
        mTextures.erase(it);
    }
    release(std::move(texture));
    return true;
}

bool CanvasResourceManager::unloadIdleTextures()
{
    std::vector<TexturePtr> idle;
    {
        std::lock_guard<std::mutex> guard(mLock);
        for (auto it = mTextures.begin(); it != mTextures.end();)
        {
            if (isIdle(it->second))
            {
                idle.push_back(std::move(it->second));
                it = mTextures.erase(it);
            }
            else
                ++it;
        }
    }
    for (TexturePtr& texture : idle)
        release(std::move(texture));
    return !idle.empty();
}

std::size_t CanvasResourceManager::getTextureCount()
{
    std::lock_guard<std::mutex> guard(mLock);
    return mTextures.size();
}
} // namespace Ogre
