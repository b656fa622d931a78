#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class IProgress;
class RenderTarget;
class SmallMap;
class Viewport;

// How the client drives a map: load, unload and move the camera, convert between the
// screen and the world, and switch the scene's debugging views.
class ISceneOperator
{
public:
    virtual ~ISceneOperator() = default;
    virtual int getType() const = 0;
    virtual const TOgreName& getSceneName() const = 0;
    virtual bool isLoaded() const = 0;
    virtual void loadScene(const TOgreName& name, const Vector3& position) = 0;
    virtual void unloadScene() = 0;
    virtual void setProgress(IProgress* progress) = 0;
    virtual IProgress* getProgress() const = 0;
    virtual void setCameraPosition(const Vector3& position, bool synchronous, bool jump) = 0;
    virtual Vector3 getCameraPosition() const = 0;
    virtual Vector3 screenToWorld(int x, int y) = 0;
    virtual Vector2 worldToScreen(const Vector3& point) = 0;
    virtual void setShowLogicalGrids(bool show) = 0;
    virtual bool isShowingLogicalGrids() const = 0;
    virtual int setStaticBlockData(const std::vector<std::uint8_t>& data, int width, int height) = 0;
    virtual void setShowStaticBlock(bool show) = 0;
    virtual bool isShowingStaticBlock() const = 0;
    // Null until the small map is built.
    virtual SmallMap* getSmallMap() const = 0;
    virtual Vector2 toGround(const Vector3& point) const = 0;
    virtual void preloadScene(const TOgreName& name, const Vector3& position) = 0;
    virtual void cancelPreload() = 0;
    virtual void addBackground(const TOgreName& texture, Real width, Real height) = 0;
    virtual void removeBackground(const TOgreName& texture) = 0;
    virtual void setViewScale(const float scale[2]) = 0;
    virtual const float* getViewScale() const = 0;
    virtual void setCameraSpeed(float speed) = 0;
    virtual float getCameraSpeed() const = 0;
    virtual void setEnvironment(const TOgreName& name) = 0;
    virtual void setEnvironmentVariant(const TOgreName& name) = 0;
    virtual void setWarMist(Viewport* viewport) = 0;
    virtual bool isWarMistEnabled() const = 0;
    virtual void updateWarMist(const Vector3& from, const Vector3& to, int a, int b, int c) = 0;
    virtual void notifyViewportResized(RenderTarget* target) = 0;
};

// The operator of layered 2D scenes.
class IScene2DOperator : public ISceneOperator
{
public:
    virtual bool setLayerVisible(const TOgreName& layer, bool visible) = 0;
    virtual bool isLayerVisible(const TOgreName& layer) const = 0;
};
} // namespace Ogre
