// The plug-in's steps for the HTML layout engine.
#include "engine/canvas/html/HtmlSystem.h"
#include "engine/canvas/plugin/CanvasSystemPlugin.h"

namespace Ogre
{
void CanvasSystemPlugin::createHtmlSystem()
{
    if (mHtmlSystem)
        return;
    mHtmlSystem = new HtmlSystem();
    mHtmlSystem->initialise();
}

void CanvasSystemPlugin::destroyHtmlSystem()
{
    if (!mHtmlSystem)
        return;
    mHtmlSystem->shutdown();
    delete mHtmlSystem;
    mHtmlSystem = nullptr;
}
} // namespace Ogre
