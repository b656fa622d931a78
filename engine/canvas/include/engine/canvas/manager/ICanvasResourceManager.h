#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
// The textures canvas content loaded, unloaded again once nothing else holds them.
class ICanvasResourceManager : public Ext::GeneralAllocatedObject
{
public:
    ICanvasResourceManager();
    virtual ~ICanvasResourceManager();

    // False when the texture cannot be had; one table entry per name.
    virtual bool loadTexture(const TOgreName& name) = 0;
    // False unless the texture is in the table and idle.
    virtual bool unloadTexture(const TOgreName& name) = 0;
    // True when at least one texture was unloaded.
    virtual bool unloadIdleTextures() = 0;

    static ICanvasResourceManager* getSingletonPtr() { return msSingleton; }

private:
    static ICanvasResourceManager* msSingleton;
};
} // namespace Ogre
