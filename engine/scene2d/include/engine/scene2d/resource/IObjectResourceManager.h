#pragma once
#include "engine/render/resource/ResourceManager.h"

namespace Ogre
{
// The manager of the 2D scene's object resources, one per process.
class IObjectResourceManager : public Ext::ResourceManager
{
public:
    IObjectResourceManager();
    ~IObjectResourceManager() override;

    static IObjectResourceManager* getSingletonPtr() { return msSingleton; }

    // A new resource of that class, added to the manager.
    virtual ResourcePtr createManual(const TOgreName& name, const TOgreName& className) = 0;

private:
    static IObjectResourceManager* msSingleton;
};
} // namespace Ogre
