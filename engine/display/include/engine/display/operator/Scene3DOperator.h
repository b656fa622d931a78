#pragma once
#include "engine/display/operator/ISceneOperator.h"

#include <memory>

namespace Ogre
{
class Camera;
class IDisplaySetting;

// The operator of terrain scenes: a thin front of the terrain and environment systems.
// While those are not there, what needs them logs and does nothing; the 2D-only
// operations do nothing.
class Scene3DOperator : public ISceneOperator
{
public:
    Scene3DOperator(Camera* camera, IDisplaySetting* settings);
    ~Scene3DOperator() override;
    // The display layer's camera after a switch.
    void setCamera(Camera* camera) { mCamera = camera; }
    Camera* getCamera() const { return mCamera; }

    int getType() const override { return 1; }
    const TOgreName& getSceneName() const override { return mSceneName; }
    bool isLoaded() const override { return mLoaded; }
    void loadScene(const TOgreName& name, const Vector3& position) override;
    void unloadScene() override;
    void setProgress(IProgress* progress) override { mProgress = progress; }
    IProgress* getProgress() const override { return mProgress; }
    void setCameraPosition(const Vector3& position, bool synchronous, bool jump) override;
    Vector3 getCameraPosition() const override { return Vector3::ZERO; }
    Vector3 screenToWorld(int x, int y) override;
    // Points nearer than the near clip distance or behind the camera give the lowest
    // float on both axes.
    Vector2 worldToScreen(const Vector3& point) override;
    void setShowLogicalGrids(bool) override {}
    bool isShowingLogicalGrids() const override { return false; }
    int setStaticBlockData(const std::vector<std::uint8_t>&, int, int) override { return 0; }
    void setShowStaticBlock(bool) override {}
    bool isShowingStaticBlock() const override { return false; }
    SmallMap* getSmallMap() const override;
    Vector2 toGround(const Vector3& point) const override { return Vector2(point.x, point.z); }
    void preloadScene(const TOgreName& name, const Vector3& position) override;
    void cancelPreload() override {}
    void addBackground(const TOgreName&, Real, Real) override {}
    void removeBackground(const TOgreName&) override {}
    void setViewScale(const float[2]) override {}
    const float* getViewScale() const override { return UNIT_SCALE; }
    void setCameraSpeed(float) override {}
    float getCameraSpeed() const override { return 0.0f; }
    void setEnvironment(const TOgreName& name) override;
    void setEnvironmentVariant(const TOgreName& name) override;
    void setWarMist(Viewport* viewport) override;
    bool isWarMistEnabled() const override;
    void updateWarMist(const Vector3& from, const Vector3& to, int a, int b, int c) override;
    void notifyViewportResized(RenderTarget*) override {}

private:
    static const float UNIT_SCALE[2];

    Camera* mCamera;
    IDisplaySetting* mSettings;
    IProgress* mProgress = nullptr;
    bool mLoaded = false;
    TOgreName mSceneName;
    std::unique_ptr<SmallMap> mSmallMap;
};
} // namespace Ogre
