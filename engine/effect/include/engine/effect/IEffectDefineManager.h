#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreResource.h>

namespace Ogre
{
// The manager of effect definitions ("EffectDefine" resources), as the 2D scene's effect
// resources reach it. The effect library registers its manager when its plug-in builds
// it; until then there is none and effect resources hold no definition.
class IEffectDefineManager
{
public:
    IEffectDefineManager() { slot() = this; }
    virtual ~IEffectDefineManager()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    IEffectDefineManager(const IEffectDefineManager&) = delete;
    IEffectDefineManager& operator=(const IEffectDefineManager&) = delete;

    static IEffectDefineManager* getSingletonPtr() { return slot(); }

    // The definition of that effect type; empty when there is none.
    virtual ResourcePtr getByName(const TOgreName& name) = 0;
    // Unloads the definition when nobody but the manager holds it.
    virtual bool unloadIfUnreferenced(const TOgreName& name, bool reloadableOnly = true) = 0;
    // Whether the manager has a definition of that name (main thread).
    virtual bool resourceExists(const TOgreName& name) { return static_cast<bool>(getByName(name)); }
    // The definition of that name, loaded; empty when there is none (main thread). The
    // resource is the library's IEffectDefine.
    virtual ResourcePtr load(const TOgreName& /*name*/) { return ResourcePtr(); }

private:
    static IEffectDefineManager*& slot()
    {
        static IEffectDefineManager* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
