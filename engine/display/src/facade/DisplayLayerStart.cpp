#include "engine/display/facade/DisplayLayerStart.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/renderer/DisplayOverlays.h"
#include "engine/display/renderer/DisplayPluginTable.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/settings/IDisplaySetting.h"
#include "engine/render/root/Root.h"

#include <OgreTimer.h>

namespace Ogre
{
bool createDisplayLayer(int version, const DisplayLayerStartInfo* info, IDisplayLayer** out,
                        const DisplayLayerOptions* options)
{
    Timer timer;
    if (version != DISPLAY_LAYER_VERSION)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] createDisplayLayer(): version error!");
        return false;
    }
    if (!info || !out)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] createDisplayLayer(): no start info");
        return false;
    }
    Renderer* renderer = Renderer::getSingletonPtr();
    if (!renderer)
        renderer = new Renderer;
    if (!renderer->preInitialise(options, info->windowHandle))
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] Renderer::preInitialise() failed!");
        return false;
    }
    // The plug-in builds the display layer with the render window; without a window
    // there is none to start.
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    if (!layer || !layer->postInitialise(static_cast<int>(info->flags)))
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] DisplayLayer::getSingleton().postInitialise failed!");
        return false;
    }
    renderer = Renderer::getSingletonPtr();
    if (renderer->getSceneManager())
        layer->setSceneManager(renderer->getSceneManager());
    if (renderer->getCamera())
        layer->setCamera(renderer->getCamera());
    if (IDisplaySetting* settings = layer->getDisplaySetting())
        settings->applyAll();
    *out = layer;
    engineLog(ENGINE_LOG_NORMAL,
              "[3D] createDisplayLayer()，耗时：" + std::to_string(timer.getMilliseconds()) + "ms");
    return true;
}

bool destroyDisplayLayer(IDisplayLayer* displayLayer)
{
    if (!displayLayer)
        return false;
    displayLayer->shutdown();
    DisplayOverlays::destroy("DisplayLayerOverlay");
    // The root shuts the plug-ins down, which delete the renderer and the display layer.
    delete Ext::Root::getEngineSingletonPtr();
    DisplayPluginTable::releaseAll();
    // A root that never initialised its plug-ins left the renderer standing.
    delete Renderer::getSingletonPtr();
    Renderer::releaseBaseRoot();
    return true;
}
} // namespace Ogre
