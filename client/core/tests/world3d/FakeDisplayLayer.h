#pragma once
#include "../../../../engine/display/tests/DisplayLayerDouble.h"
#include "engine/display/operator/IProgress.h"
#include "engine/display/operator/ISceneOperator.h"
#include "engine/display/renderer/IRenderer.h"

#include <OgreAxisAlignedBox.h>

#include <string>
#include <utility>
#include <vector>

// A 2D scene operator that records what the world asks of it.
class RecordingScene2DOperator : public Ogre::IScene2DOperator
{
public:
    int getType() const override { return 0; }
    const Ogre::TOgreName& getSceneName() const override { return name; }
    bool isLoaded() const override { return !loads.empty(); }
    void loadScene(const Ogre::TOgreName& scene, const Ogre::Vector3& position) override
    {
        loads.emplace_back(scene.toString(), position);
        progressDuringLoad = progress;
        Ogre::IProgress::report(progress, "loaded", 1.0f);
    }
    void unloadScene() override { ++unloads; }
    void setProgress(Ogre::IProgress* p) override { progress = p; }
    Ogre::IProgress* getProgress() const override { return progress; }
    void setCameraPosition(const Ogre::Vector3& position, bool synchronous, bool jump) override
    {
        camera = position;
        cameraFlags = {synchronous, jump};
    }
    Ogre::Vector3 getCameraPosition() const override { return camera; }
    Ogre::Vector3 screenToWorld(int x, int y) override { return Ogre::Vector3(x / 32.0f, 0, y / 32.0f); }
    Ogre::Vector2 worldToScreen(const Ogre::Vector3& p) override { return Ogre::Vector2(p.x * 32, p.z * 32); }
    void setShowLogicalGrids(bool show) override { grids = show; }
    bool isShowingLogicalGrids() const override { return grids; }
    int setStaticBlockData(const std::vector<std::uint8_t>& data, int width, int height) override
    {
        block = data;
        blockSize = {width, height};
        return 0;
    }
    void setShowStaticBlock(bool show) override { staticBlock = show; }
    bool isShowingStaticBlock() const override { return staticBlock; }
    Ogre::SmallMap* getSmallMap() const override { return smallMap; }
    Ogre::Vector2 toGround(const Ogre::Vector3& p) const override { return Ogre::Vector2(p.x, p.z); }
    void preloadScene(const Ogre::TOgreName&, const Ogre::Vector3&) override {}
    void cancelPreload() override {}
    void addBackground(const Ogre::TOgreName&, Ogre::Real, Ogre::Real) override {}
    void removeBackground(const Ogre::TOgreName&) override {}
    void setViewScale(const float[2]) override {}
    const float* getViewScale() const override { return scale; }
    void setCameraSpeed(float) override {}
    float getCameraSpeed() const override { return 0; }
    void setEnvironment(const Ogre::TOgreName&) override {}
    void setEnvironmentVariant(const Ogre::TOgreName&) override {}
    void setWarMist(Ogre::Viewport*) override {}
    bool isWarMistEnabled() const override { return false; }
    void updateWarMist(const Ogre::Vector3&, const Ogre::Vector3&, int, int, int) override {}
    void notifyViewportResized(Ogre::RenderTarget*) override {}
    bool setLayerVisible(const Ogre::TOgreName& layer, bool visible) override
    {
        layers.emplace_back(layer.toString(), visible);
        return true;
    }
    bool isLayerVisible(const Ogre::TOgreName&) const override { return false; }

    Ogre::TOgreName name;
    std::vector<std::pair<std::string, Ogre::Vector3>> loads;
    int unloads = 0;
    Ogre::IProgress* progress = nullptr;
    Ogre::IProgress* progressDuringLoad = nullptr;
    Ogre::Vector3 camera = Ogre::Vector3::ZERO;
    std::pair<bool, bool> cameraFlags{false, false};
    bool grids = false;
    bool staticBlock = false;
    std::vector<std::uint8_t> block;
    std::pair<int, int> blockSize{0, 0};
    Ogre::SmallMap* smallMap = nullptr;
    std::vector<std::pair<std::string, bool>> layers;
    float scale[2] = {1, 1};
};

// A renderer that keeps the cursor pictures it is given.
class RecordingRenderer : public Ogre::IRenderer
{
public:
    void renderOneFrame() override { ++frames; }
    void update(float) override {}
    bool showCursor(bool show) override
    {
        cursorShown = show;
        return true;
    }
    void setCursorPosition(int, int) override {}
    bool setCursor(int, int, const Ogre::CursorImage&) override { return true; }
    bool setCursorHotSpot(int, int) override { return true; }
    void setCursorImage(const Ogre::CursorImage& image) override { cursors.push_back(image); }
    void setAnimatedCursor(const Ogre::CursorImage*, unsigned, float) override {}
    void setAnimatedCursorFiles(const Ogre::CursorImage&, unsigned, float) override {}
    void setWireframe(int) override {}
    void unusedOperation(int) override {}
    void showFPS(bool show) override { overlay = show; }
    void setProfilerEnabled(bool enabled) override { option = enabled; }
    void beginProfile(const std::string&) override {}
    void endProfile() override {}
    const Ogre::AxisAlignedBox& getCameraBoundingBox() override { return box; }
    bool getRenderInfo(Ogre::RenderInfo&) override { return false; }
    void setUserFlag(bool) override {}
    bool getUserFlag() override { return false; }
    void applySystemCursor() override { ++cursorReapplied; }
    void beginScreenCapture() override {}
    Ogre::ScreenCapture captureScreen(int, int, int, int, const std::string&) override { return {}; }
    void endScreenCapture() override {}

    int frames = 0;
    bool cursorShown = false;
    int cursorReapplied = 0;
    bool overlay = false;
    bool option = false;
    std::vector<Ogre::CursorImage> cursors;
    Ogre::AxisAlignedBox box;
};

// The tests hand it the recording 2D operator and renderer above.
using FakeDisplayLayer = DisplayLayerDouble;
