#pragma once
#include "engine/display/capture/AdvanceScreenCapturer.h"
#include "engine/display/facade/DisplayLayerStart.h"
#include "engine/display/renderer/IRenderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Ogre
{
class Camera;
class DisplayLayer;
class IDisplayHostWindow;
class IModelView;
class Overlay;
class RenderWindow;
class SceneManager;
class Viewport;

// Starts the rendering core from the engine's start files and keeps the picture going:
// one renderOneFrame a loop turn.
class Renderer : public IRenderer
{
public:
    static const char* const VFS_FILE;         // "config/vfs.cfg"
    static const char* const OGRE_CONFIG_FILE; // "config/ogre.cfg"
    static const char* const LOG_FILE;         // "log/Ogre.log"
    static const char* const CAMERA_NAME;      // "PlayerCam"
    static const char* const SCENE_MANAGER_NAME; // "NewLife"

    // Microseconds of a steady clock; tests inject their own.
    using MicroClock = std::function<std::uint64_t()>;

    explicit Renderer(MicroClock clock = MicroClock());
    virtual ~Renderer();
    static Renderer* getSingletonPtr();

    // The engine's start: settings files, roots, plug-ins and the render window in the
    // client's window. False when the window cannot be made.
    bool preInitialise(const DisplayLayerOptions* options, std::uint64_t windowHandle);
    // Path A with a list (also for video-mode changes), path B from "config/ogre.cfg".
    bool createRenderWindow(const DisplayLayerOptions* options);
    // The post-initialisation with the display layer's start flags.
    void postInitialise(int flags);
    void loadPostLoadResources();
    void setRenderWindow(RenderWindow* window);
    // Sizes the client's window, then the render window.
    void switchWindow(bool fullScreen, unsigned width, unsigned height);

    void renderOneFrame() override;
    void update(float seconds) override;
    bool showCursor(bool show) override;
    void setCursorPosition(int x, int y) override;
    bool setCursor(int hotX, int hotY, const CursorImage& image) override;
    bool setCursorHotSpot(int x, int y) override;
    void setCursorImage(const CursorImage& image) override;
    void setAnimatedCursor(const CursorImage* frames, unsigned count, float interval) override;
    void setAnimatedCursorFiles(const CursorImage& first, unsigned count, float interval) override;
    void setWireframe(int ignored) override;
    void unusedOperation(int) override {}
    void showFPS(bool show) override;
    void setProfilerEnabled(bool enabled) override;
    void beginProfile(const std::string& name) override;
    void endProfile() override;
    const AxisAlignedBox& getCameraBoundingBox() override;
    bool getRenderInfo(RenderInfo& info) override;
    void setUserFlag(bool flag) override { mUserFlag = flag; }
    bool getUserFlag() override { return mUserFlag; }
    void applySystemCursor() override;
    void beginScreenCapture() override;
    ScreenCapture captureScreen(int x, int y, int width, int height, const std::string& imageType) override;
    void endScreenCapture() override;
    virtual Overlay* getMainOverlay() { return mMainOverlay; }

    RenderWindow* getRenderWindow() const { return mRenderWindow; }
    Camera* getCamera() const { return mCamera; }
    void setCamera(Camera* camera) { mCamera = camera; }
    Viewport* getViewport() const { return mViewport; }
    SceneManager* getSceneManager() const { return mSceneManager; }
    void setSceneManager(SceneManager* sceneManager) { mSceneManager = sceneManager; }
    int getPackageMode() const { return mPackageMode; }
    bool getRecordLoading() const { return mRecordLoading; }
    int getStartFlags() const { return mStartFlags; }
    const DisplayLayerOptions* getApplyingOptions() const { return mApplyingOptions; }
    double getLastRenderFPS() const { return mLastRenderFPS; }
    double getAvgRenderFPS() const { return mAvgRenderFPS; }
    bool isDebugTextShown() const { return mDebugShown; }
    // The debug text as last rebuilt (drawn in "StText" once the canvas overlays exist).
    const std::string& getDebugText() const { return mDebugText; }
    void buildDebugText();
    // The main camera's orbit and fade once a frame.
    static bool standsStill(DisplayLayer* layer, const IModelView* view);
    void stepMainRole(DisplayLayer* layer);
    void stepMainCamera(DisplayLayer* layer, float seconds);
    // Stops the engine from initialising resource groups by itself (set at shutdown).
    void setNoSelfInitialise(bool on) { mNoSelfInitialise = on; }
    bool getNoSelfInitialise() const { return mNoSelfInitialise; }
    void initialiseAllResourceGroups();
    // The scheme for the current card: "shader_pipe_line" when GLSL runs.
    static std::string materialSchemeFor(const std::string& vertexProfile, const std::string& fragmentProfile);

    // The client's window for video-mode changes (not owned; may be null).
    static void setHostWindow(IDisplayHostWindow* window);
    static IDisplayHostWindow* getHostWindow();
    // Ends the base services' root that preInitialise started (after the engine root).
    static void releaseBaseRoot();

private:
    void readStartFiles(const DisplayLayerOptions* options);
    void loadResourceLocations(const char* folders, const char* packs, const char* networkPacks);
    void createRoot();
    bool createWindowPathA(const DisplayLayerOptions& options);
    bool createWindowPathB();
    bool openWindow(unsigned width, unsigned height, bool fullScreen, NameValuePairList& params, bool pathB);
    std::uint64_t nowMicros() const;

    MicroClock mClock;
    RenderWindow* mRenderWindow = nullptr;
    Camera* mCamera = nullptr;
    Viewport* mViewport = nullptr;
    SceneManager* mSceneManager = nullptr;
    Overlay* mDebugOverlay = nullptr;
    bool mDebugShown = false;
    std::string mDebugText;
    bool mUserFlag = false;
    double mLastRenderFPS = 0.0;
    double mAvgRenderFPS = 0.0;
    std::uint64_t mExternalWindow = 0;
    Overlay* mMainOverlay = nullptr;
    int mPackageMode = 0;
    bool mRecordLoading = false;
    AdvanceScreenCapturer mScreenCapturer;
    int mStartFlags = 0;
    const DisplayLayerOptions* mApplyingOptions = nullptr;
    bool mNoSelfInitialise = false;
    bool mPostLoaded = false;
    // Frame timing.
    bool mFirstFrame = true;
    std::uint64_t mLastFrameMs = 0;
    std::uint64_t mAverageStart = 0;
    unsigned mAverageFrames = 0;
    std::uint64_t mAverageMicros = 0;
};
} // namespace Ogre
