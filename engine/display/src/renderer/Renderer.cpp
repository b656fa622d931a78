#include "engine/display/renderer/Renderer.h"
#include "engine/render/cursor/CursorManager.h"
#include "engine/display/mainrole/ModelViewMainRoleController.h"
#include "engine/canvas/font/IFontSystem.h"

#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/baseroot/BaseRoot.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/name/OgreNameGlobalData.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/core/settings/ConfigFile.h"
#include "engine/display/camera/CameraController2D.h"
#include "engine/display/camera/ModelViewMainCameraController.h"
#include "engine/display/facade/DeviceCapabilityReport.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/facade/ProcessMonitor.h"
#include "engine/display/renderer/DisplayOverlays.h"
#include "engine/display/renderer/DisplayPluginTable.h"
#include "engine/display/renderer/EngineSceneManager.h"
#include "engine/display/renderer/IDisplayHostWindow.h"
#include "engine/display/renderer/RenderWindowOptions.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/settings/DisplaySetting.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"
#include "engine/effect/IEffectSystem.h"
#include "engine/environment/IPostEffectSystem.h"
#include "engine/render/batch/ImageCache.h"
#include "engine/render/material/MaterialManagerSettings.h"
#include "engine/render/netfs/NetFileSystemWorkQueue.h"
#include "engine/render/workqueue/DefaultWorkQueueBase.h"
#include "engine/render/root/Root.h"
#include "engine/sceneobjects/IEObjectSystem.h"
#include "engine/sound/ISoundSystem.h"

#include <OgreCamera.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreProfiler.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreStringConverter.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>

namespace Ogre
{
namespace
{
Renderer* s_renderer = nullptr;
IDisplayHostWindow* s_hostWindow = nullptr;

// A render target's size is protected; a pointer to the member taken through a derived
// class sets it.
struct RenderTargetSizeAccess : RenderTarget
{
    static void set(RenderTarget& target, unsigned width, unsigned height)
    {
        target.*(&RenderTargetSizeAccess::mWidth) = width;
        target.*(&RenderTargetSizeAccess::mHeight) = height;
        for (unsigned short i = 0; i < target.getNumViewports(); ++i)
            target.getViewport(i)->_updateDimensions();
    }
};
// The base services' root the renderer started; it outlives the rendering core's root.
std::unique_ptr<BaseRoot> s_ownedBaseRoot;

void logLine(int level, const std::string& text)
{
    engineLog(level, "[3D] " + text);
}

unsigned hitRate(std::uint64_t hits, std::uint64_t misses)
{
    return hits + misses == 0 ? 0u : static_cast<unsigned>(hits * 100 / (hits + misses));
}

String optionValue(RenderSystem* rs, const String& name, bool* present = nullptr)
{
    const ConfigOptionMap& options = rs->getConfigOptions();
    auto found = options.find(name);
    if (present)
        *present = found != options.end();
    return found == options.end() ? String() : found->second.currentValue;
}

// Sets a render-system option that GL has; logs and skips one it lacks.
void setRenderOption(RenderSystem* rs, const String& name, const String& value)
{
    if (rs->getConfigOptions().find(name) == rs->getConfigOptions().end())
    {
        logLine(ENGINE_LOG_NORMAL, "the render system has no option \"" + name + "\"; skipped");
        return;
    }
    try
    {
        rs->setConfigOption(name, value);
    }
    catch (const Exception& e)
    {
        logLine(ENGINE_LOG_ERROR, "render option \"" + name + "\" = \"" + value + "\": " + e.getDescription());
    }
}
} // namespace

const char* const Renderer::VFS_FILE = "config/vfs.cfg";
const char* const Renderer::OGRE_CONFIG_FILE = "config/ogre.cfg";
const char* const Renderer::LOG_FILE = "log/Ogre.log";
const char* const Renderer::CAMERA_NAME = "PlayerCam";
const char* const Renderer::SCENE_MANAGER_NAME = "NewLife";

Renderer::Renderer(MicroClock clock) : mClock(std::move(clock))
{
    s_renderer = this;
}

Renderer::~Renderer()
{
    mScreenCapturer.end();
    if (s_renderer == this)
        s_renderer = nullptr;
}

Renderer* Renderer::getSingletonPtr()
{
    return s_renderer;
}

void Renderer::setHostWindow(IDisplayHostWindow* window)
{
    s_hostWindow = window;
}

IDisplayHostWindow* Renderer::getHostWindow()
{
    return s_hostWindow;
}

void Renderer::releaseBaseRoot()
{
    if (s_ownedBaseRoot)
        s_ownedBaseRoot->shutdown();
    s_ownedBaseRoot.reset();
}

std::uint64_t Renderer::nowMicros() const
{
    if (mClock)
        return mClock();
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

void Renderer::readStartFiles(const DisplayLayerOptions* options)
{
    mPackageMode = 0;
    mRecordLoading = false;
    if (options && (options->count("UsePackageFile") || options->count("RecordLoading")))
    {
        auto pack = options->find("UsePackageFile");
        if (pack != options->end())
            mPackageMode = StringConverter::parseInt(pack->second);
        auto record = options->find("RecordLoading");
        if (record != options->end())
            mRecordLoading = StringConverter::parseBool(record->second);
        return;
    }
    Ext::ConfigFile vfs;
    try
    {
        vfs.load(VFS_FILE, "\t:=", true);
    }
    catch (const Exception&)
    {
        logLine(ENGINE_LOG_NORMAL, String("no ") + VFS_FILE + ": resources come from folders");
        return;
    }
    mPackageMode = StringConverter::parseInt(vfs.getSetting("use_pack", "VFS", "0"));
    mRecordLoading = StringConverter::parseBool(vfs.getSetting("record_loading", "VFS", "false"));
}

void Renderer::loadResourceLocations(const char* folders, const char* packs, const char* networkPacks)
{
    const char* file = nullptr;
    switch (mPackageMode)
    {
    case 0:
        file = folders;
        break;
    case 1:
        file = packs;
        break;
    case 2:
        // The downloader client joins the network file system with the downloads.
        logLine(ENGINE_LOG_NORMAL, "network packages without the downloader: missing files are not fetched");
        file = networkPacks;
        break;
    default:
        return;
    }
    BaseRoot* base = BaseRoot::getSingletonPtr();
    if (!base)
        return;
    try
    {
        base->parseResourceFile(file);
    }
    catch (const Exception& e)
    {
        logLine(ENGINE_LOG_ERROR, String("cannot read the resource locations of ") + file + ": " + e.getDescription());
    }
}

void Renderer::createRoot()
{
    if (Ext::Root::getEngineSingletonPtr())
        return;
    // One log file for both roots: OGRE's root keeps the log manager the base root made.
    auto* root = new Ext::Root(String(), OGRE_CONFIG_FILE, LOG_FILE);
    DisplayPluginTable::installAll(*root);
}

bool Renderer::preInitialise(const DisplayLayerOptions* options, std::uint64_t windowHandle)
{
    readStartFiles(options);
    // The engine log's folder may not exist yet in a fresh client folder.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(LOG_FILE).parent_path(), ignored);
    if (!BaseRoot::getSingletonPtr())
    {
        s_ownedBaseRoot.reset(new BaseRoot);
        s_ownedBaseRoot->initialise(LOG_FILE);
    }
    if (BaseResourceGroupManager* groups = BaseResourceGroupManager::getSingletonPtr())
        groups->setRecordLoading(mRecordLoading);
    loadResourceLocations("config/resources.cfg", "config/resources_pack.cfg", "config/resources_mpk.cfg");
    createRoot();
    if (windowHandle == 0)
    {
        logLine(ENGINE_LOG_ERROR, "Renderer::preInitialise: no window to draw into");
        return false;
    }
    mExternalWindow = windowHandle;
    return createRenderWindow(options);
}

bool Renderer::createRenderWindow(const DisplayLayerOptions* options)
{
    if (!Ext::Root::getEngineSingletonPtr())
        return false;
    bool created = false;
    if (options)
    {
        mApplyingOptions = options;
        created = createWindowPathA(*options);
        mApplyingOptions = nullptr;
    }
    else
    {
        created = createWindowPathB();
    }
    return created;
}

bool Renderer::createWindowPathA(const DisplayLayerOptions& options)
{
    Ext::Root& root = *Ext::Root::getEngineSingletonPtr();
    auto value = [&options](const char* key) -> const String* {
        auto found = options.find(key);
        return found == options.end() ? nullptr : &found->second;
    };
    if (const String* bias = value("MipmapBias"))
        Ext::MaterialManagerSettings::setDefaultMipmapBias(StringConverter::parseReal(*bias));
    if (const String* mips = value("NumMipmaps"))
        if (TextureManager* textures = TextureManager::getSingletonPtr())
            textures->setDefaultNumMipmaps(StringConverter::parseInt(*mips));
    const String* systemName = value("RenderSystem");
    RenderSystem* rs = root.getRenderSystemByName(systemName ? *systemName : GL_RENDER_SYSTEM_NAME);
    if (!rs)
        rs = root.getRenderSystemByName(GL_RENDER_SYSTEM_NAME);
    if (!rs)
    {
        logLine(ENGINE_LOG_ERROR, "no GL render system");
        return false;
    }
    NameValuePairList params;
    if (const String* hud = value("Allow NVPerfHUD"))
        setRenderOption(rs, "Allow NVPerfHUD", *hud);
    const String* aa = value("Anti aliasing");
    if (!aa)
    {
        params["FSAA"] = "0";
        params["FSAAQuality"] = "0";
        setRenderOption(rs, "Anti aliasing", "None");
    }
    else if (*aa != "None")
    {
        const AntiAliasingParams fsaa = parseAntiAliasing(*aa);
        params["FSAA"] = fsaa.fsaa;
        params["FSAAQuality"] = fsaa.quality;
        setRenderOption(rs, "Anti aliasing", *aa);
    }
    const String* border = value("Border");
    setRenderOption(rs, "Border", border ? *border : "Normal");
    if (border && *border == "None")
        params["border"] = "None";
    const String* floating = value("Floating-point mode");
    setRenderOption(rs, "Floating-point mode", floating ? *floating : "Fastest");
    bool fullScreen = false;
    if (const String* full = value("Full Screen"))
        fullScreen = StringConverter::parseBool(*full);
    setRenderOption(rs, "Full Screen", fullScreen ? "Yes" : "No");
    const String* gbuffer = value("GBuffer");
    setRenderOption(rs, "GBuffer", gbuffer && StringConverter::parseBool(*gbuffer) ? "On" : "Off");
    const String* vsync = value("VSync");
    params["vsync"] = vsync ? *vsync : "No";
    setRenderOption(rs, "VSync", vsync ? *vsync : "No");
    unsigned width = 0;
    unsigned height = 0;
    if (const String* mode = value("Video Mode"))
    {
        VideoModeText parsed;
        parseVideoMode(*mode, parsed);
        width = parsed.width;
        height = parsed.height;
        params["colourDepth"] = parsed.depth.empty() ? "32" : parsed.depth;
    }
    root.setRenderSystem(rs);
    return openWindow(width, height, fullScreen, params, false);
}

bool Renderer::createWindowPathB()
{
    Ext::Root& root = *Ext::Root::getEngineSingletonPtr();
    bool restored = false;
    try
    {
        restored = root.restoreConfig();
    }
    catch (const Exception& e)
    {
        logLine(ENGINE_LOG_ERROR, e.getDescription());
    }
    RenderSystem* rs = root.getRenderSystem();
    if (!restored || !rs)
    {
        logLine(ENGINE_LOG_ERROR, String("cannot read the render settings of ") + OGRE_CONFIG_FILE);
        return false;
    }
    NameValuePairList params;
    bool present = false;
    const String aa = optionValue(rs, "Anti aliasing", &present);
    if (present)
    {
        const AntiAliasingParams fsaa = parseAntiAliasing(aa);
        params["FSAA"] = fsaa.fsaa;
        params["FSAAQuality"] = fsaa.quality;
    }
    params["vsync"] = optionValue(rs, "VSync");
    const bool fullScreen = optionValue(rs, "Full Screen") == "Yes";
    VideoModeText mode;
    parseVideoMode(optionValue(rs, "Video Mode"), mode);
    if (!mode.depth.empty())
        params["colourDepth"] = mode.depth;
    if (optionValue(rs, "Border") == "None")
        params["border"] = "none";
    // The window opens windowed; a full-screen start takes the best mode's size.
    unsigned width = mode.width;
    unsigned height = mode.height;
    if (fullScreen)
        bestVideoMode(rs->getConfigOptions(), width, height);
    return openWindow(width, height, false, params, true);
}

bool Renderer::openWindow(unsigned width, unsigned height, bool fullScreen, NameValuePairList& params, bool pathB)
{
    Ext::Root& root = *Ext::Root::getEngineSingletonPtr();
    params["externalWindowHandle"] = std::to_string(mExternalWindow);
    try
    {
        if (mRenderWindow)
        {
            // GL cannot move a window to another drawable: the one window follows the mode.
            if (width && height)
                mRenderWindow->setFullscreen(fullScreen, width, height);
            mRenderWindow->windowMovedOrResized();
            return true;
        }
        if (!root.isInitialised())
            root.initialise(false, "OGRE Render Window");
        if (pathB)
        {
            params["FSAA"] = "0";
            params["FSAAQuality"] = "0";
        }
        else if (fullScreen)
        {
            bestVideoMode(root.getRenderSystem()->getConfigOptions(), width, height);
        }
        mRenderWindow = root.createRenderWindow("Display", width ? width : 1024, height ? height : 768,
                                                pathB ? false : fullScreen, &params);
        mRenderWindow->windowMovedOrResized();
        return true;
    }
    catch (const Exception& e)
    {
        logLine(ENGINE_LOG_ERROR, "cannot create the render window: " + e.getDescription());
        mRenderWindow = nullptr;
        return false;
    }
}

void Renderer::switchWindow(bool fullScreen, unsigned width, unsigned height)
{
    if (s_hostWindow)
        s_hostWindow->setVideoMode(width, height, fullScreen);
    else
        logLine(ENGINE_LOG_NORMAL, "no client window to size: only the render window follows the mode");
    if (!mRenderWindow)
        return;
    mRenderWindow->setFullscreen(fullScreen, width, height);
    mRenderWindow->windowMovedOrResized();
    // OGRE 1.12's GLX window keeps no X window of its own for a drawable it was given
    // (its resize would configure window 0 and its geometry query does nothing): the
    // client window now has the size, so the render window and its viewports take it.
    if (s_hostWindow && width && height &&
        (mRenderWindow->getWidth() != width || mRenderWindow->getHeight() != height))
        RenderTargetSizeAccess::set(*mRenderWindow, width, height);
    if (DisplayLayer* layer = DisplayLayer::getSingletonPtr())
        layer->notifyWindowResized(false);
}

void Renderer::initialiseAllResourceGroups()
{
    if (!mNoSelfInitialise)
        ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
}

void Renderer::postInitialise(int flags)
{
    mStartFlags = flags;
    if (flags & 0x20)
        loadResourceLocations("config/resources_editor.cfg", "config/resources_editor.cfg",
                              "config/resources_editor.cfg");
    mViewport = nullptr;
    mMainOverlay = DisplayOverlays::create("DisplayLayerOverlay");
    // The game's head bars and floating texts show until a command hides them.
    DisplayOverlays::setVisible(mMainOverlay, true);
    DisplaySetting* settings = DisplaySetting::getSingletonPtr();
    if (ISoundSystem* sound = ISoundSystem::getSingletonPtr())
        if (settings)
        {
            int left = 0, right = 0, back = 0;
            settings->getSoundVolumes(left, right, back);
            sound->setHearingRange(settings->getSoundDis());
            sound->setAttenuation(left, right, back);
        }
    if (settings)
        if (Ogre::Log* log = LogManager::getSingleton().getDefaultLog())
        {
            // OGRE writes a line when its level + the log's detail reaches 4.
            const int threshold = std::max(0, std::min(4, settings->getLogDetail()));
            log->setLogDetail(static_cast<LoggingLevel>(4 - threshold));
        }
    Ext::Root* root = Ext::Root::getEngineSingletonPtr();
    if ((flags & 0x1) && root)
        mSceneManager = createEngineSceneManager(*root, SCENE_MANAGER_NAME);
    if ((flags & 0x2) && mSceneManager)
    {
        mCamera = mSceneManager->createCamera(CAMERA_NAME);
        mCamera->setProjectionType(PT_PERSPECTIVE);
        mCamera->setFOVy(Degree(45));
        mCamera->setNearClipDistance(settings ? settings->getCameraNearClipDistance() : 0.5f);
        mCamera->setFarClipDistance(settings ? settings->getCameraFarClipDistance() : 300.0f);
        mCamera->setAutoAspectRatio(true);
        // OGRE 1.12 draws a camera only from a scene node.
        mSceneManager->getRootSceneNode()->createChildSceneNode()->attachObject(mCamera);
    }
    if (mExternalWindow && mRenderWindow && mCamera)
    {
        Viewport* view = mRenderWindow->addViewport(mCamera, 0, 0, 0, 1, 1);
        view->setBackgroundColour(ColourValue(0, 0, 0, 1));
        setRenderWindow(mRenderWindow);
    }
    if (flags & 0x40)
        initialiseAllResourceGroups();
    mDebugOverlay = DisplayOverlays::createDebugOverlay(mViewport);
    if (mSceneManager && MaterialManager::getSingleton().resourceExists("CustomShadowReceiverMaterial"))
        mSceneManager->setShadowTextureReceiverMaterial(
            MaterialManager::getSingleton().getByName("CustomShadowReceiverMaterial"));
}

std::string Renderer::materialSchemeFor(const std::string& vertexProfile, const std::string& fragmentProfile)
{
    auto below2 = [](const std::string& profile) { return profile.size() < 4 || profile[3] < '2'; };
    return below2(fragmentProfile) || below2(vertexProfile) ? "fixed_pipe_line" : "shader_pipe_line";
}

void Renderer::setRenderWindow(RenderWindow* window)
{
    mRenderWindow = window;
    mViewport = window && window->getNumViewports() ? window->getViewport(0) : nullptr;
    if (!mViewport)
        return;
    const DeviceCapabilities caps = currentDeviceCapabilities();
    const std::string scheme = materialSchemeFor(caps.vertexProfile, caps.fragmentProfile);
    mViewport->setMaterialScheme(scheme);
    DisplayOverlays::bind(mDebugOverlay, mViewport);
    DisplayOverlays::bind(mMainOverlay, mViewport);
    logLine(ENGINE_LOG_NORMAL, "Viewport0 视口的材质方案使用 " + scheme);
}

void Renderer::loadPostLoadResources()
{
    if (mPostLoaded)
        return;
    DisplaySetting* settings = DisplaySetting::getSingletonPtr();
    if (settings && settings->getNoPostLoad())
        return;
    mPostLoaded = true;
    loadResourceLocations("config/resources_postload.cfg", "config/resources_postload_pack.cfg",
                          "config/resources_postload_mpk.cfg");
    initialiseAllResourceGroups();
}

void Renderer::renderOneFrame()
{
    const std::uint64_t nowMs = nowMicros() / 1000;
    float seconds = 0.0f;
    if (mFirstFrame)
    {
        mFirstFrame = false;
        mAverageStart = nowMicros();
    }
    else
    {
        seconds = static_cast<float>((nowMs - mLastFrameMs) / 1000.0);
    }
    mLastFrameMs = nowMs;
    const std::uint64_t start = nowMicros();
    update(seconds);
    const std::uint64_t end = nowMicros();
    const std::uint64_t frameMicros = std::max<std::uint64_t>(1, end - start);
    mLastRenderFPS = 1000000.0 / static_cast<double>(frameMicros);
    ++mAverageFrames;
    mAverageMicros += frameMicros;
    if (end - mAverageStart >= 1000000)
    {
        const double rate = 1000000.0 * mAverageFrames / static_cast<double>(mAverageMicros);
        mAvgRenderFPS = mAvgRenderFPS == 0.0 ? rate : (mAvgRenderFPS + rate) / 2.0;
        mAverageFrames = 0;
        mAverageMicros = 0;
        mAverageStart = end;
    }
}

void Renderer::update(float seconds)
{
    // GL's window has no per-frame hook. The main role joins here with its wrapper.
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    if (layer)
        layer->updateModelViews(seconds);
    stepMainRole(layer);
    if (ISoundSystem* sound = ISoundSystem::getSingletonPtr())
        sound->update(seconds);
    stepMainCamera(layer, seconds);
    // Glyphs drawn since the last frame reach their page textures before the frame.
    if (IFontSystem* fonts = IFontSystem::getSingleton())
        fonts->updateFontTextures();
    if ((mStartFlags & 0x100) && Ext::Root::getEngineSingletonPtr())
        Ext::Root::getEngineSingletonPtr()->renderOneFrame(seconds);
    if (DisplaySetting* settings = DisplaySetting::getSingletonPtr())
        settings->update();
    if (mDebugShown)
    {
        buildDebugText();
        DisplayOverlays::setDebugText(mDebugOverlay, mDebugText);
    }
}

void Renderer::stepMainCamera(DisplayLayer* layer, float seconds)
{
    ModelViewMainCameraController* camera = ModelViewMainCameraController::getSingletonPtr();
    if (!camera || standsStill(layer, camera->getModelView()))
        return;
    camera->frameStep(seconds);
}

void Renderer::stepMainRole(DisplayLayer* layer)
{
    ModelViewMainRoleController* role = ModelViewMainRoleController::getSingletonPtr();
    if (!role || !role->isActive() || standsStill(layer, role->getModelView()))
        return;
    role->updateFrame();
}

bool Renderer::standsStill(DisplayLayer* layer, const IModelView* view)
{
    // A view of the main manager stands still with it while the manager is switched off.
    ModelViewManagerWrapper* characters = layer ? layer->getCharacters() : nullptr;
    const IModelViewManager* views = characters ? characters->getModelViewManager() : nullptr;
    return view && views && view->getManager() == views && !views->isEnabled();
}

void Renderer::buildDebugText()
{
    std::ostringstream text;
    RenderWindow* window = mRenderWindow;
    const float coreFps = window ? window->getStatistics().lastFPS : 0.0f;
    text << "FPS: " << coreFps << "\n";
    text << "LastRenderFPS: " << static_cast<int>(mLastRenderFPS) << "\n";
    text << "AvgRenderFPS: " << static_cast<int>(mAvgRenderFPS) << "\n";
    DisplaySetting* settings = DisplaySetting::getSingletonPtr();
    if (settings && settings->getOnlyShowFPS())
    {
        mDebugText = text.str();
        return;
    }
    const NetFileSystem* files = NetFileSystem::getSingletonPtr();
    const std::uint64_t hits = files ? files->getCacheHits() : 0;
    const std::uint64_t misses = files ? files->getCacheMisses() : 0;
    text << "OpenResourceCache Cached[" << (files ? files->getCachedCount() : 0) << "] Hit[" << hits << "] Miss["
         << misses << "] HitRate[" << hitRate(hits, misses) << "%]\n";
    text << "OpenResourceCacheSize: " << (files ? files->getCachedBytes() : 0u) / (1024 * 1024) << "MB/"
         << NetFileSystem::CACHE_LIMIT / (1024 * 1024) << "MB\n";
    Ext::Root* root = Ext::Root::getEngineSingletonPtr();
    WorkQueue* queue = root ? root->getWorkQueue() : nullptr;
    if (files && files->getAsyncFileSystem())
        if (auto* netQueue = dynamic_cast<NetFileSystemWorkQueue*>(queue))
            text << "TouchFileNamesCount: " << netQueue->getHeldCount() << "\n";
    auto* engineQueue = dynamic_cast<Ext::DefaultWorkQueueBase*>(queue);
    text << "WorkQueueRequestingCount: " << (engineQueue ? engineQueue->getRequestCount() : 0) << "\n";
    // GL reports no free texture memory.
    text << "\nVideoMemory Available: " << 0.0f << "MB\n";
    std::size_t batches = 0, triangles = 0, windowBatches = 0, windowTriangles = 0;
    if (RenderSystem* rs = root ? root->getRenderSystem() : nullptr)
    {
        RenderSystem::RenderTargetIterator targets = rs->getRenderTargetIterator();
        while (targets.hasMoreElements())
        {
            const RenderTarget* target = targets.getNext();
            batches += target->getStatistics().batchCount;
            triangles += target->getStatistics().triangleCount;
        }
    }
    if (window)
    {
        windowBatches = window->getStatistics().batchCount;
        windowTriangles = window->getStatistics().triangleCount;
    }
    IPostEffectSystem* effects = IPostEffectSystem::getSingletonPtr();
    const bool postEffects = effects && effects->getEnabledEffectCount(mViewport) > 0;
    const int passes = effects && effects->getExtraPassCount(mViewport) ? 2 : 1;
    auto split = [&](const char* head, std::size_t total, std::size_t own) {
        text << head << "\n  Total: " << total << "\n";
        if (!postEffects)
            return;
        const std::size_t scene = (total - own) / passes;
        text << "  UI + Overlay: " << own << "\n  Scene: " << scene << "\n";
        if (passes == 2)
            text << "  PostEffects: " << (total - own) - scene << "\n";
    };
    split("BatchCount:", batches, windowBatches);
    split("TriangleCount:", triangles, windowTriangles);
    const ISoundSystem* sound = ISoundSystem::getSingletonPtr();
    text << "Sound:Loaded " << (sound ? sound->getLoadedSoundCount() : 0) << "/" << (sound ? sound->getSoundCount() : 0)
         << "\n";
    text << "SoundPlayerNums: " << (sound ? sound->getPlayerCount() : 0) << "\n";
    const ModelViewMainCameraController* mainCamera = ModelViewMainCameraController::getSingletonPtr();
    const CameraController2D* orbit = mainCamera ? mainCamera->getOrbit() : nullptr;
    if (const Camera* camera = orbit ? orbit->getCamera() : nullptr)
    {
        const Vector3 p = camera->getDerivedPosition();
        const Vector3 d = camera->getDerivedDirection();
        Matrix3 rotation;
        camera->getDerivedOrientation().ToRotationMatrix(rotation);
        Radian x, y, z;
        rotation.ToEulerAnglesXYZ(x, y, z);
        text << "Clip: Near:" << camera->getNearClipDistance() << "Far:" << camera->getFarClipDistance() << "\n";
        text << "Camera: Pos:" << p.x << "  " << p.y << "  " << p.z << "\n";
        text << "Camera: Direction:" << d.x << " " << d.y << " " << d.z << "\n";
        text << "Camera: Orientation: " << x.valueDegrees() << " " << y.valueDegrees() << " " << z.valueDegrees()
             << "\n";
        text << "Camera: SphericalLongitude:" << orbit->getYaw() << "\n";
        text << "Camera: SphericalLatitude: " << orbit->getPitch() << "\n";
        text << "Camera: SphericalDistance: " << orbit->getDistance() << "\n";
    }
    // The model views, combined effects and model caches join with their systems: 0 until then.
    text << "NumOfModel[0] Visibles[0] MaxVisibles[0]\n";
    const IEObjectSystem* objects = IEObjectSystem::getSingletonPtr();
    const std::uint32_t batchCached = objects ? objects->getBatchCacheCount() : 0;
    const std::uint32_t batchHits = objects ? objects->getBatchCacheHits() : 0;
    const std::uint32_t batchMisses = objects ? objects->getBatchCacheMisses() : 0;
    text << "ModelResourceCache [" << batchCached << "]\n";
    text << "BatchOptimiseCache Cached[" << batchCached << "] Hit[" << batchHits << "] Miss[" << batchMisses
         << "] HitRate[" << hitRate(batchHits, batchMisses) << "%]\n";
    const Ogre::ImageCache& images = Ogre::ImageCache::getSingleton();
    const std::uint32_t imageHits = images.getHits();
    const std::uint32_t imageMisses = images.getMisses();
    text << "ModelImageCache CacheSize[" << float(images.getBytes()) / (1024.0f * 1024.0f) << "MB] CacheCount["
         << images.getCount() << "] Hit[" << imageHits << "] Miss[" << imageMisses << "] HitRate["
         << hitRate(imageHits, imageMisses) << "%]\n";
    text << "NumOfCombineEffects[0] WillDelete[0]\n";
    const IEffectSystem* effectSystem = IEffectSystem::getSingletonPtr();
    const std::uint32_t effectHits = effectSystem ? effectSystem->getPoolHits() : 0;
    const std::uint32_t effectMisses = effectSystem ? effectSystem->getPoolMisses() : 0;
    text << "EffectCache Cached[" << (effectSystem ? effectSystem->getPoolCachedCount() : 0) << "] Hit[" << effectHits
         << "] Miss[" << effectMisses << "] HitRate[" << hitRate(effectHits, effectMisses) << "%]\n";
    OgreNameGlobalData& names = OgreNameGlobalData::getSingleton();
    text << "OgreName NumNames : " << names.getNameCount() << " MaxNames : " << names.getNameCount()
         << " InitCount : " << names.getConstructionCount() << " ToStringCount : " << names.getConversionCount()
         << "\n";
    mDebugText = text.str();
}

void Renderer::showFPS(bool show)
{
    mDebugShown = show;
    DisplayOverlays::setVisible(mDebugOverlay, show);
    if (show)
    {
        buildDebugText();
        DisplayOverlays::setDebugText(mDebugOverlay, mDebugText);
    }
}

bool Renderer::showCursor(bool show)
{
    if (CursorManager* cursors = CursorManager::getSingletonPtr())
        cursors->setCursorVisible(show);
    return true;
}

void Renderer::setCursorPosition(int, int)
{
    // The window system owns the pointer's position; the game's cursor follows it.
}

bool Renderer::setCursor(int hotX, int hotY, const CursorImage& image)
{
    setCursorHotSpot(hotX, hotY);
    setCursorImage(image);
    return true;
}

bool Renderer::setCursorHotSpot(int x, int y)
{
    if (CursorManager* cursors = CursorManager::getSingletonPtr())
        cursors->setHotSpot(x, y);
    return true;
}

void Renderer::setCursorImage(const CursorImage& image)
{
    if (CursorManager* cursors = CursorManager::getSingletonPtr())
        cursors->setCursor(image.textureName.toString(), std::uint32_t(image.left), std::uint32_t(image.top),
                           std::uint32_t(image.left + image.width), std::uint32_t(image.top + image.height));
}

void Renderer::setAnimatedCursor(const CursorImage* frames, unsigned count, float interval)
{
    CursorManager* cursors = CursorManager::getSingletonPtr();
    if (!cursors || (!frames && count))
        return;
    std::vector<std::string> names;
    std::vector<Box> boxes;
    for (unsigned i = 0; i < count; ++i)
    {
        names.push_back(frames[i].textureName.toString());
        boxes.emplace_back(std::uint32_t(frames[i].left), std::uint32_t(frames[i].top),
                           std::uint32_t(frames[i].left + frames[i].width),
                           std::uint32_t(frames[i].top + frames[i].height));
    }
    cursors->setCursorFrames(names, boxes, interval * float(count));
}

void Renderer::setAnimatedCursorFiles(const CursorImage& first, unsigned count, float interval)
{
    if (CursorManager* cursors = CursorManager::getSingletonPtr())
        cursors->setCursorSequence(first.textureName.toString(), count, interval * float(count),
                                   std::uint32_t(first.left), std::uint32_t(first.top),
                                   std::uint32_t(first.left + first.width), std::uint32_t(first.top + first.height));
}

void Renderer::applySystemCursor()
{
    if (CursorManager* cursors = CursorManager::getSingletonPtr())
        if (!cursors->isHardwareCursorInUse())
            cursors->applySystemCursor();
}

void Renderer::setWireframe(int)
{
    const ModelViewMainCameraController* mainCamera = ModelViewMainCameraController::getSingletonPtr();
    if (Camera* camera = mainCamera ? mainCamera->getOrbit()->getCamera() : nullptr)
        camera->setPolygonMode(PM_WIREFRAME);
}

void Renderer::setProfilerEnabled(bool enabled)
{
    if (Profiler* profiler = Profiler::getSingletonPtr())
        profiler->setEnabled(enabled);
}

void Renderer::beginProfile(const std::string& name)
{
    if (Profiler* profiler = Profiler::getSingletonPtr())
        profiler->beginProfile(name);
}

void Renderer::endProfile()
{
    if (Profiler* profiler = Profiler::getSingletonPtr())
        profiler->endProfile("");
}

const AxisAlignedBox& Renderer::getCameraBoundingBox()
{
    static const AxisAlignedBox none;
    return mViewport && mViewport->getCamera() ? mViewport->getCamera()->getBoundingBox() : none;
}

bool Renderer::getRenderInfo(RenderInfo& info)
{
    info = RenderInfo();
    if (mRenderWindow)
    {
        info.fps = mRenderWindow->getStatistics().lastFPS;
        info.batchCount = static_cast<std::uint32_t>(mRenderWindow->getStatistics().batchCount);
        info.triangleCount = static_cast<std::uint32_t>(mRenderWindow->getStatistics().triangleCount);
    }
    if (ProcessMonitor* monitor = ProcessMonitor::getSingletonPtr())
    {
        info.videoMemoryMB = monitor->getVideoMemoryMB();
        info.workingSetMB = monitor->getWorkingSetMB();
        info.pageFileMB = monitor->getPageFileUsageMB();
        info.cpuPercent = monitor->getCpuUsage();
    }
    return true;
}

void Renderer::beginScreenCapture()
{
    mScreenCapturer.begin(mViewport);
}

ScreenCapture Renderer::captureScreen(int x, int y, int width, int height, const std::string& imageType)
{
    return mScreenCapturer.capture(x, y, width, height, imageType);
}

void Renderer::endScreenCapture()
{
    mScreenCapturer.end();
}
} // namespace Ogre
