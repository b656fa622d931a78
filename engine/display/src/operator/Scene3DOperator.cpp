#include "engine/display/operator/Scene3DOperator.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/operator/IProgress.h"
#include "engine/display/settings/IDisplaySetting.h"
#include "engine/display/smallmap/SmallMap.h"

#include <OgreCamera.h>
#include <OgreCompositorChain.h>
#include <OgreCompositorInstance.h>
#include <OgreCompositorManager.h>
#include <OgreViewport.h>

#include <limits>

namespace Ogre
{
Scene3DOperator::Scene3DOperator(Camera* camera, IDisplaySetting* settings)
    : mCamera(camera), mSettings(settings), mSmallMap(new SmallMap())
{
}

Scene3DOperator::~Scene3DOperator() = default;

SmallMap* Scene3DOperator::getSmallMap() const { return mSmallMap.get(); }

namespace
{
const char* const WAR_MIST = "WarMistEffect";

void noTerrain(const std::string& what)
{
    engineLog(ENGINE_LOG_CRITICAL, "[3D] no terrain system: " + what + " skipped");
}

float settingOr(IDisplaySetting* settings, const char* name, float fallback)
{
    if (!settings)
        return fallback;
    try
    {
        return std::stof(settings->getOption(name));
    }
    catch (const std::exception&)
    {
        return fallback;
    }
}
} // namespace

const float Scene3DOperator::UNIT_SCALE[2] = {1, 1};

void Scene3DOperator::loadScene(const TOgreName& name, const Vector3&)
{
    if (mCamera)
    {
        mCamera->setProjectionType(PT_PERSPECTIVE);
        mCamera->setFOVy(Degree(45));
        mCamera->setNearClipDistance(settingOr(mSettings, "CameraNearClipDistance", 0.5f));
        mCamera->setFarClipDistance(settingOr(mSettings, "CameraFarClipDistance", 300.0f));
        mCamera->setAutoAspectRatio(true);
    }
    noTerrain("loading terrain scene \"" + name.toString() + "\"");
    IProgress::report(mProgress, "加载完毕", 1.0f);
    mSceneName = name;
    mLoaded = true;
}

void Scene3DOperator::unloadScene()
{
    if (mLoaded)
        noTerrain("unloading terrain scene \"" + mSceneName.toString() + "\"");
    mSceneName = TOgreName();
    mLoaded = false;
}

void Scene3DOperator::setCameraPosition(const Vector3&, bool, bool)
{
    noTerrain("camera position");
}

Vector3 Scene3DOperator::screenToWorld(int x, int y)
{
    Vector4 hit;
    bool onWater = false;
    if (!pickWorldPoint(x, y, hit, 10000.0f, onWater))
        return Vector3::ZERO;
    return Vector3(hit.x, hit.y, hit.z);
}

Vector2 Scene3DOperator::worldToScreen(const Vector3& point)
{
    const Vector2 offScreen(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
    if (!mCamera)
        return offScreen;
    const Vector3 view = mCamera->getViewMatrix() * point;
    if (view.z > -mCamera->getNearClipDistance())
        return offScreen;
    Viewport* viewport = mCamera->getViewport();
    if (!viewport)
        return offScreen;
    const Vector4 clip = mCamera->getProjectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    const Real ndcX = clip.x / clip.w, ndcY = clip.y / clip.w;
    return Vector2(Real(viewport->getActualWidth()) * (viewport->getLeft() + (ndcX + 1) * viewport->getWidth() / 2),
                   Real(viewport->getActualHeight()) * (viewport->getTop() + (1 - ndcY) * viewport->getHeight() / 2));
}

void Scene3DOperator::preloadScene(const TOgreName& name, const Vector3&)
{
    noTerrain("preloading terrain scene \"" + name.toString() + "\"");
}

void Scene3DOperator::setEnvironment(const TOgreName& name)
{
    if (!name.isNone())
        noTerrain("environment \"" + name.toString() + "\"");
}

void Scene3DOperator::setEnvironmentVariant(const TOgreName& name)
{
    if (!name.isNone())
        noTerrain("environment variant \"" + name.toString() + "\"");
}

void Scene3DOperator::setWarMist(Viewport*)
{
    noTerrain("war mist");
}

bool Scene3DOperator::isWarMistEnabled() const
{
    Viewport* viewport = mCamera ? mCamera->getViewport() : nullptr;
    CompositorManager* compositors = CompositorManager::getSingletonPtr();
    if (!viewport || !compositors || !compositors->hasCompositorChain(viewport))
        return false;
    CompositorInstance* mist = compositors->getCompositorChain(viewport)->getCompositor(WAR_MIST);
    return mist && mist->getEnabled();
}

void Scene3DOperator::updateWarMist(const Vector3&, const Vector3&, int, int, int)
{
    noTerrain("war mist mask");
}
} // namespace Ogre
