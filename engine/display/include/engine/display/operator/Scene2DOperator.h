#pragma once
#include "engine/display/operator/ISceneOperator.h"
#include "engine/scene2d/layer/IScene2DProgress.h"

#include <OgreDataStream.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class Camera;
class ILayer;
class ICollisionWorld;
class IProgress;
class Scene2D;
class SceneManager;

// During a 2D load the navigator's steps land on the client's progress unchanged.
class Scene2DOperatorProgress : public IScene2DProgress
{
public:
    Scene2DOperatorProgress(float start, float end, IProgress* progress)
        : mStart(start), mEnd(end), mProgress(progress)
    {
    }
    float getStart() const override { return mStart; }
    float getEnd() const override { return mEnd; }
    void notify(float fraction, const std::string& text) override;

private:
    float mStart;
    float mEnd;
    IProgress* mProgress;
};

// Keeps one current 2D scene and one preloaded in advance; loads report to the
// client's progress.
class Scene2DOperator : public IScene2DOperator
{
public:
    // The view is drawn with the camera in a window of that size.
    Scene2DOperator(Camera* camera, SceneManager* manager, ICollisionWorld* world, const Vector2& windowSize);
    ~Scene2DOperator() override;

    int getType() const override { return 0; }
    const TOgreName& getSceneName() const override { return mSceneName; }
    bool isLoaded() const override { return mLoaded; }
    void loadScene(const TOgreName& name, const Vector3& position) override;
    void unloadScene() override;
    void setProgress(IProgress* progress) override { mProgress = progress; }
    IProgress* getProgress() const override { return mProgress; }
    void setCameraPosition(const Vector3& position, bool synchronous, bool jump) override;
    Vector3 getCameraPosition() const override;
    Vector3 screenToWorld(int x, int y) override;
    Vector2 worldToScreen(const Vector3& point) override;
    void setShowLogicalGrids(bool show) override;
    bool isShowingLogicalGrids() const override;
    int setStaticBlockData(const std::vector<std::uint8_t>& data, int width, int height) override;
    void setShowStaticBlock(bool show) override;
    bool isShowingStaticBlock() const override;
    SmallMap* getSmallMap() const override;
    Vector2 toGround(const Vector3& point) const override;
    void preloadScene(const TOgreName& name, const Vector3& position) override;
    void cancelPreload() override;
    void addBackground(const TOgreName& texture, Real width, Real height) override;
    void removeBackground(const TOgreName& texture) override;
    void setViewScale(const float scale[2]) override;
    const float* getViewScale() const override { return mViewScale; }
    void setCameraSpeed(float speed) override;
    float getCameraSpeed() const override;
    void setEnvironment(const TOgreName&) override {}
    void setEnvironmentVariant(const TOgreName&) override {}
    void setWarMist(Viewport*) override {}
    bool isWarMistEnabled() const override { return false; }
    void updateWarMist(const Vector3&, const Vector3&, int, int, int) override {}
    void notifyViewportResized(RenderTarget* target) override;

    bool setLayerVisible(const TOgreName& layer, bool visible) override;
    bool isLayerVisible(const TOgreName& layer) const override;

    Scene2D* getScene() const { return mScene; }
    Scene2D* getPreloadedScene() const { return mPreloadedScene; }
    void setWindowSize(const Vector2& size) { mWindowSize = size; }
    const Vector2& getWindowSize() const { return mWindowSize; }
    // The display layer's scene manager and camera after a switch: the current scene moves
    // over, and scenes loaded later use them.
    void setSceneManager(SceneManager* manager);
    void setCamera(Camera* camera);
    SceneManager* getSceneManager() const { return mManager; }
    Camera* getCamera() const { return mCamera; }

    // Opens every resource the scene's ".sdt" list names, reporting start to end.
    static void prefetchDependencies(const TOgreName& sceneName, IProgress* progress, float start, float end);
    // The resource names of a ".sdt" list; a damaged list gives what was read before the
    // damage, with a log line.
    static std::vector<std::string> readDependencyList(const DataStreamPtr& stream);

private:
    // The scene's layer of that name; logs as the operation when there is none.
    ILayer* findLayer(const char* operation, const TOgreName& name) const;
    // The common start of a load (kind 1, with progress) and a preload (kind 3, without).
    void reapplySceneSettings();
    void startScene(Scene2D& scene, const Vector3& position, std::int32_t rendererKind, IProgress* progress);

    Camera* mCamera;
    SceneManager* mManager;
    ICollisionWorld* mWorld;
    Vector2 mWindowSize;
    Scene2D* mScene = nullptr;
    IProgress* mProgress = nullptr;
    bool mLoaded = false;
    TOgreName mSceneName;
    Scene2D* mPreloadedScene = nullptr;
    TOgreName mPreloadedName;
    float mViewScale[2] = {1, 1};
    bool mLoading = false;
    bool mMovePending = false;
    Vector3 mPendingPosition{0, 0, 0};
    bool mPendingFlags[2] = {false, false};
    std::unique_ptr<SmallMap> mSmallMap;
};
} // namespace Ogre
