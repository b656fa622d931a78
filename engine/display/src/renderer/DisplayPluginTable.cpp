#include "engine/display/renderer/DisplayPluginTable.h"

#include "engine/animation/curve/PointInterpCurve.h"
#include "engine/animation/curvenode/AnimationCurveNode.h"
#include "engine/animation/fade/AnimationEffectManagers.h"
#include "engine/animation/reflect/AnimationReflection.h"
#include "engine/animation/scenenode/SceneNodes.h"
#include "engine/animation/plugin/AnimNodeSystemPlugin.h"
#include "engine/animation/plugin/AnimationRootRegistration.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/canvas/plugin/CanvasSystemPlugin.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/plugin/DisplayLayerPlugin.h"
#include "engine/render/glplugin/RenderSystemPlugin.h"
#include "engine/render/root/Root.h"
#include "engine/render/root/RootTable.h"
#include "engine/scene2d/system/Scene2DSystemPlugin.h"
#include "engine/sceneobjects/EObjectPlugin.h"

#include <memory>
#include <vector>

namespace Ogre
{
namespace
{
std::vector<std::unique_ptr<Ogre::Plugin>>& owned()
{
    static std::vector<std::unique_ptr<Ogre::Plugin>> plugins;
    return plugins;
}

void installOwned(Ext::Root& root, Ogre::Plugin* plugin)
{
    owned().emplace_back(plugin);
    root.installPlugin(plugin);
}

void installRenderSystem(Ext::Root& root)
{
    installOwned(root, new Ext::RenderSystemPlugin);
}

void installParticleFX(Ext::Root& root)
{
    try
    {
        root.loadPlugin(Ext::RenderSystemPlugin::ogrePluginPath("Plugin_ParticleFX"));
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] cannot load Plugin_ParticleFX: " + e.getDescription());
    }
}

void installEObjectSystem(Ext::Root& root)
{
    installOwned(root, new EObjectPlugin);
}

void installAnimNodeSystem(Ext::Root& root)
{
    installOwned(root, new AnimNodeSystemPlugin);
}

void installCanvas(Ext::Root& root)
{
    installOwned(root, new CanvasSystemPlugin);
}

void installScene2D(Ext::Root& root)
{
    installOwned(root, new Scene2DSystemPlugin);
}

void installDisplayLayer(Ext::Root& root)
{
    installOwned(root, new DisplayLayerPlugin);
}

void startAnimationRows(Ext::Root&)
{
    Ext::startAnimationRootRegistration();
    AnimationTracks::registerFactories();
    SceneNodes::registerNodes();
    CurveNodes::registerNodes();
    AnimationCurves::installMakers();
    AnimationReflection::createPropertySets();
    AnimationEffectManagers::start();
}

void stopAnimationRows(Ext::Root&)
{
    AnimationEffectManagers::stop();
    AnimationReflection::removePropertySets();
    AnimationCurves::removeMakers();
    SceneNodes::unregisterNodes();
    CurveNodes::unregisterNodes();
    AnimationTracks::unregisterFactories();
    Ext::stopAnimationRootRegistration();
}

// What the root starts of the layers above render; their plug-ins rely on it.
const Ext::RootTableRow s_layerRows[] = {
    {Ext::RootTableRow::MANAGER, "AnimationSystem", nullptr, startAnimationRows, stopAnimationRows},
};

struct PluginRow
{
    const char* name;
    void (*install)(Ext::Root& root);
};

const PluginRow s_rows[] = {
    {"GL RenderSystem Additions", installRenderSystem},
    {"ParticleFX", installParticleFX},
    {"EObjectSystem", installEObjectSystem},
    {"AnimNodeSystem", installAnimNodeSystem},
    {"CanvasSystem", installCanvas},
    {"Scene2DSystem", installScene2D},
    {"DisplayLayer", installDisplayLayer},
};
} // namespace

void DisplayPluginTable::installAll(Ext::Root& root)
{
    root.addRows(s_layerRows, sizeof(s_layerRows) / sizeof(s_layerRows[0]));
    for (const PluginRow& row : s_rows)
        row.install(root);
}

void DisplayPluginTable::releaseAll()
{
    owned().clear();
}
} // namespace Ogre
