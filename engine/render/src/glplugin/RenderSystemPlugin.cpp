#include "engine/render/glplugin/RenderSystemPlugin.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/object/OgreObject.h"
#include "engine/render/ddsgl/DDSSurfaceThreadingLoader.h"
#include "engine/render/ddsgl/GLDDSLinkTextureFill.h"
#include "engine/render/ddslink/DDSLinkScriptLoader.h"
#include "engine/render/ddslink/DDSLinkTextureLoader.h"
#include "engine/render/devicereport/DeviceReport.h"
#include "engine/render/devicereport/LinuxDiagProvider.h"
#include "engine/render/fixedfunc/FixedFuncEmuShaderManager.h"
#include "engine/render/glplugin/HighLevelGpuProgramObjectFactory.h"
#include "engine/render/hittest/ColourIDHitTest.h"
#include "engine/render/material/MaterialManagerSettings.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/render/workqueue/DefaultWorkQueueBase.h"

#include <OgreMaterialManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

namespace Ogre
{
namespace Ext
{
const String RenderSystemPlugin::PLUGIN_NAME = "GL RenderSystem Additions";
const char* const RenderSystemPlugin::PROGRAM_CLASS = "HighLevelGpuProgram";
const char* const RenderSystemPlugin::PROGRAM_LANGUAGE = "glsl";

RenderSystemPlugin::RenderSystemPlugin() = default;

RenderSystemPlugin::~RenderSystemPlugin() = default;

String RenderSystemPlugin::ogrePluginPath(const String& library)
{
    return String(KORV_OGRE_PLUGIN_DIR) + "/" + library + ".so";
}

void RenderSystemPlugin::install()
{
    // OGRE's plug-in registers the render system with the root itself. A failure leaves
    // the root without a GL render system, which the window creation reports.
    try
    {
        Ogre::Root::getSingleton().loadPlugin(ogrePluginPath("RenderSystem_GL"));
        mGLLoaded = true;
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "RenderSystemPlugin: cannot load OGRE's GL render system: " + e.getDescription());
    }
    mProgramFactory.reset(new HighLevelGpuProgramObjectFactory(PROGRAM_LANGUAGE));
    OgreObject::registerOgreFactory(TOgreName(PROGRAM_CLASS), mProgramFactory.get());
    auto* queue = dynamic_cast<DefaultWorkQueueBase*>(Ogre::Root::getSingleton().getWorkQueue());
    if (queue)
        mDDSLoader.reset(new DDSSurfaceThreadingLoader(*queue));
    else
        engineLog(ENGINE_LOG_ERROR, "RenderSystemPlugin: the root's work queue has no channels; DDS link textures "
                                    "keep their placeholders");
}

void RenderSystemPlugin::initialise()
{
    TextureManager* textures = TextureManager::getSingletonPtr();
    if (!textures)
        return;
    MaterialManagerSettings::apply(MaterialManager::getSingleton());
    startHitTest();
    writeDeviceReport();
    if (!FixedFuncEmuShaderManager::getSingletonPtr())
    {
        try
        {
            mFixedFuncEmulation.reset(new FixedFuncEmuShaderManager);
        }
        catch (const Exception& e)
        {
            engineLog(ENGINE_LOG_ERROR, "RenderSystemPlugin: no fixed-function emulation: " + e.getDescription());
        }
    }
    if (!mDDSLoader || mDDSLinks)
        return;
    ResourceManagerHelper* helper = ResourceManagerHelper::find(textures);
    if (!helper)
    {
        mTextureHelper.reset(new ResourceManagerHelper(*textures, true, false));
        helper = mTextureHelper.get();
    }
    mDDSLinks.reset(new DDSLinkScriptLoader(*helper));
    mFill.reset(new GLDDSLinkTextureFill(*mDDSLoader));
    DDSLinkTextureLoader::setFill(mFill.get());
}

void RenderSystemPlugin::releaseDDSLoader()
{
    if (DDSLinkTextureLoader::getFill() == mFill.get())
        DDSLinkTextureLoader::setFill(nullptr);
    // Every pending request ends (and lets its texture go) while GL still lives.
    if (mDDSLoader)
        mDDSLoader->removeChannel();
    mDDSLinks.reset();
    mFill.reset();
    mTextureHelper.reset();
    mDDSLoader.reset();
}

void RenderSystemPlugin::shutdown()
{
    mHitTest.reset();
    mFixedFuncEmulation.reset();
    releaseDDSLoader();
}

void RenderSystemPlugin::writeDeviceReport()
{
    // GL names its device only once the first window made its context. The report is a
    // courtesy: a missing "log" folder leaves it unwritten.
    RenderSystem* system = Ogre::Root::getSingleton().getRenderSystem();
    const RenderSystemCapabilities* caps = system ? system->getCapabilities() : nullptr;
    const String renderer = caps ? caps->getDeviceName() : String();
    DeviceReport::writeDxDiagReport(DeviceReport::REPORT_PATH, LinuxDiagProvider().read(renderer));
}

void RenderSystemPlugin::startHitTest()
{
    if (mHitTest || ColourIDHitTest::getSingletonPtr())
        return;
    try
    {
        mHitTest.reset(new ColourIDHitTest);
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "RenderSystemPlugin: no colour-id hit test: " + e.getDescription());
    }
}

void RenderSystemPlugin::uninstall()
{
    // Without a window OGRE never shut the plug-ins down; nothing of GL was made then.
    mHitTest.reset();
    mFixedFuncEmulation.reset();
    releaseDDSLoader();
    if (mProgramFactory)
    {
        // Nothing may reach the factory through the registry once it is gone.
        OgreObject::unregisterOgreFactory(TOgreName(PROGRAM_CLASS));
        mProgramFactory.reset();
    }
}
} // namespace Ext
} // namespace Ogre
