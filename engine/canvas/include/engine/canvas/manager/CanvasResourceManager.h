#pragma once
#include "engine/canvas/manager/ICanvasResourceManager.h"

#include <OgrePrerequisites.h>

#include <map>
#include <mutex>

namespace Ogre
{
// The table of canvas textures under a lock; unloading and removal from the texture
// manager happen outside it. A texture is idle when only the table and the texture
// manager hold it.
class CanvasResourceManager : public ICanvasResourceManager
{
public:
    CanvasResourceManager();
    // Unloads the idle textures, then drops the rest without unloading them.
    ~CanvasResourceManager() override;

    bool loadTexture(const TOgreName& name) override;
    bool unloadTexture(const TOgreName& name) override;
    bool unloadIdleTextures() override;
    std::size_t getTextureCount();

    static CanvasResourceManager* getSingletonPtr() { return msSingleton; }

private:
    static bool isIdle(const TexturePtr& texture);
    static void release(TexturePtr texture);

    std::mutex mLock;
    std::map<TOgreName, TexturePtr> mTextures;
    static CanvasResourceManager* msSingleton;
};
} // namespace Ogre
