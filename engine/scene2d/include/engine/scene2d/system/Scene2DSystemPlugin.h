#pragma once
#include "engine/render/root/Plugin.h"

#include <memory>

namespace Ogre
{
class ObjectResourceManager;
class Scene2DLoaderManager;
class Scene2DSystem;

// The 2D scene system as a plug-in of the rendering core.
class Scene2DSystemPlugin : public Ext::Plugin
{
public:
    static const String PLUGIN_NAME; // "Scene2DSystem"

    Scene2DSystemPlugin();
    ~Scene2DSystemPlugin() override;

    const String& getName() const override { return PLUGIN_NAME; }
    void install() override {}
    // The system, the object resource manager, and the background loader when the
    // root's work queue is the engine's.
    void initialise() override;
    // Removes the scene files, then the loader, the system and the object resources.
    void shutdown() override;
    void uninstall() override {}

    Scene2DSystem* getSystem() const { return mSystem.get(); }

private:
    std::unique_ptr<Scene2DSystem> mSystem;
    std::unique_ptr<ObjectResourceManager> mObjectResources;
    std::unique_ptr<Scene2DLoaderManager> mLoader;
};
} // namespace Ogre
