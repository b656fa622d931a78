#pragma once
#include "engine/render/root/Plugin.h"

#include <map>
#include <memory>

namespace Ogre
{
class ClassInfo;
class EObjectSystem;
class EThreadingObjectManager;
class ObjectFactory;

// The scene-object system as a plug-in of the rendering core: the threaded object
// manager, the object system, the factories and property sets of the E-object classes.
class EObjectPlugin : public Ext::Plugin
{
public:
    static const String PLUGIN_NAME; // "EObjectSystem"

    EObjectPlugin();
    ~EObjectPlugin() override;
    const String& getName() const override { return PLUGIN_NAME; }
    void install() override {}
    void initialise() override;
    void shutdown() override;
    void uninstall() override {}

private:
    std::unique_ptr<EThreadingObjectManager> mThreads;
    std::unique_ptr<EObjectSystem> mSystem;
    std::map<const ClassInfo*, ObjectFactory*> mFactories;
};
} // namespace Ogre
