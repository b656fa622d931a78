#include "engine/display/operator/Scene2DOperator.h"
#include "engine/display/smallmap/SmallMap.h"

#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/display/operator/IProgress.h"
#include "engine/display/settings/DisplaySetting.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/scene2d/block/StaticBlock.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/debugger/Scene2DDebugger.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/navigator/IScene2DNavigator.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/system/Scene2DSystem.h"

#include <OgreException.h>
#include <OgreRenderTarget.h>
#include <OgreResourceGroupManager.h>
#include <OgreString.h>

#include <limits>

namespace Ogre
{
namespace
{
const float NO_POSITION = std::numeric_limits<float>::max();
const Real LOAD_MARGIN = 256;

Scene2DSystem* sceneSystem()
{
    Scene2DSystem* system = Scene2DSystem::getSingletonPtr();
    if (!system)
        engineLog(ENGINE_LOG_ERROR, "[3D] no 2D scene system");
    return system;
}
} // namespace

void Scene2DOperatorProgress::notify(float fraction, const std::string& text)
{
    IProgress::report(mProgress, text.c_str(), fraction);
}

Scene2DOperator::Scene2DOperator(Camera* camera, SceneManager* manager, ICollisionWorld* world,
                                 const Vector2& windowSize)
    : mCamera(camera), mManager(manager), mWorld(world), mWindowSize(windowSize), mSmallMap(new SmallMap())
{
}

SmallMap* Scene2DOperator::getSmallMap() const { return mSmallMap.get(); }

Scene2DOperator::~Scene2DOperator()
{
    unloadScene();
    cancelPreload();
}

void Scene2DOperator::prefetchDependencies(const TOgreName& sceneName, IProgress* progress, float start, float end)
{
    String base, extension, path;
    StringUtil::splitFullFilename(sceneName.toString(), base, extension, path);
    const String listName = base + ".sdt";
    ResourceGroupManager& groups = ResourceGroupManager::getSingleton();
    const String& group = Ext::ResourceManagerHelper::getGroup();
    if (groups.resourceExists(group, listName))
    {
        const std::vector<std::string> names = readDependencyList(groups.openResource(listName, group));
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            // Opened once so the file is fetched; nothing is kept.
            if (groups.resourceExistsInAnyGroup(names[i]))
                groups.openResource(names[i], group, nullptr, true);
            if (progress)
                progress->setProgress(start + float(i) / float(names.size()) * (end - start));
        }
    }
    if (progress)
        progress->setProgress(end);
}

std::vector<std::string> Scene2DOperator::readDependencyList(const DataStreamPtr& stream)
{
    std::vector<std::string> names;
    try
    {
        Ext::StreamSerialiser serialiser(stream);
        std::uint32_t unused = 0, count = 0;
        serialiser.read(&unused);
        serialiser.read(&count);
        // Each entry is at least its length word: a count beyond the file is refused.
        if (count > stream->size() / sizeof(std::uint32_t))
        {
            engineLog(ENGINE_LOG_ERROR, "[3D] " + stream->getName() + ": " + std::to_string(count) +
                                            " entries cannot fit");
            return names;
        }
        for (std::uint32_t i = 0; i < count; ++i)
        {
            std::string name;
            serialiser.read(&name);
            names.push_back(name);
        }
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] damaged dependency list " + stream->getName() + ": " + error.getDescription());
    }
    return names;
}

void Scene2DOperator::startScene(Scene2D& scene, const Vector3& position, std::int32_t rendererKind,
                                 IProgress* progress)
{
    prefetchDependencies(scene.getResource() ? TOgreName(scene.getResource()->getName()) : scene.getName(), progress,
                         0.2f, 0.5f);
    scene.postInitialise(mWorld, mManager, rendererKind);
    IProgress::report(progress, "初始化场景", 0.5f);
    if (scene.getCanvasRenderer() && mCamera)
        scene.getCanvasRenderer()->addCamera(mCamera);
    IScene2DNavigator* navigator = scene.getNavigator();
    Coordinate2D* coordinate = scene.getCoordinate();
    if (!navigator || !coordinate)
        return;
    navigator->setFlag(IScene2DNavigator::NF_LOAD_LAYERS, true);
    navigator->setFlag(0x04, false);
    navigator->setFlag(0x10, true);
    navigator->setFlag(0x08, false);

    const bool loading = rendererKind != Scene2D::RENDERER_NULL;
    navigator->setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, !loading);
    const Vector2 view(mWindowSize.x * mViewScale[0], mWindowSize.y * mViewScale[1]);
    navigator->setViewSize(view, false);
    Vector2 start;
    if (position.x == NO_POSITION && position.y == NO_POSITION && position.z == NO_POSITION)
    {
        // The bottom-left corner of the map.
        const Vector2 viewSize = navigator->getViewSize();
        const Real mapHeight = coordinate->getTileSize().y * Real(scene.getHeight());
        start = coordinate->pixelToWorld(Vector2(viewSize.x * 0.5f, mapHeight - viewSize.y * 0.5f));
    }
    else
    {
        start = coordinate->projectToGround(position);
    }
    navigator->setFlag(0x08, true);
    Scene2DOperatorProgress steps(0.5f, 0.9f, progress);
    navigator->setTarget(start, &steps);
    navigator->setFlag(0x08, false);
    navigator->setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, true);
    navigator->setLoadSize(Vector2(view.x + LOAD_MARGIN, view.y + LOAD_MARGIN), true);
    IProgress::report(progress, "载入完毕", 0.9f);
}

void Scene2DOperator::loadScene(const TOgreName& name, const Vector3& position)
{
    mLoading = true;
    mMovePending = false;
    IProgress::report(mProgress, "正在初始化场景", 0.0f);
    unloadScene();
    if (!mPreloadedName.isNone() && name == mPreloadedName)
    {
        mPreloadedScene->SetRenderer(Scene2D::RENDERER_SCENE);
        if (mPreloadedScene->getCanvasRenderer() && mCamera)
            mPreloadedScene->getCanvasRenderer()->addCamera(mCamera);
        mScene = mPreloadedScene;
        mSceneName = name;
        mPreloadedScene = nullptr;
        mPreloadedName = TOgreName();
        IProgress::report(mProgress, "预加载场景完毕", 0.5f);
    }
    else if (Scene2DSystem* system = sceneSystem())
    {
        try
        {
            mScene = system->loadScene(name, name);
            IProgress::report(mProgress, "打开场景", 0.1f);
            startScene(*mScene, position, Scene2D::RENDERER_SCENE, mProgress);
            mSceneName = name;
        }
        catch (...)
        {
            mLoading = false;
            throw;
        }
    }
    if (mScene)
    {
        mScene->setSpritesHitTestable(false);
        mScene->setAllObjectsHitTestable(false);
    }
    reapplySceneSettings();
    IProgress::report(mProgress, "场景加载完毕", 1.0f);
    mLoaded = mScene != nullptr;
    mLoading = false;
    if (mMovePending)
    {
        mMovePending = false;
        setCameraPosition(mPendingPosition, mPendingFlags[0], mPendingFlags[1]);
    }
}

void Scene2DOperator::reapplySceneSettings()
{
    // Written back unchanged so that they take effect on the new scene.
    DisplaySetting* settings = DisplaySetting::getSingletonPtr();
    if (!settings)
        return;
    settings->setEnabledRuntimeShadow(settings->getEnabledRuntimeShadow());
    settings->setEnabledContourEffect(settings->getEnabledContourEffect());
    settings->setEnabledForegroundLayer(settings->getEnabledForegroundLayer());
    settings->setEnabledBackgroundLayer(settings->getEnabledBackgroundLayer());
}

void Scene2DOperator::unloadScene()
{
    if (!mScene)
        return;
    if (Scene2DSystem* system = Scene2DSystem::getSingletonPtr())
        system->destroyScene(mScene);
    mScene = nullptr;
    mSceneName = TOgreName();
    mLoaded = false;
}

void Scene2DOperator::preloadScene(const TOgreName& name, const Vector3& position)
{
    if (mPreloadedScene)
    {
        engineLog(0, "The request of preload scene " + mPreloadedName.toString() + " will be aborted!");
        cancelPreload();
    }
    Scene2DSystem* system = sceneSystem();
    if (!system)
        return;
    Scene2D* scene = system->loadScene(name, name);
    startScene(*scene, position, Scene2D::RENDERER_NULL, nullptr);
    mPreloadedScene = scene;
    mPreloadedName = name;
}

void Scene2DOperator::cancelPreload()
{
    if (!mPreloadedScene)
        return;
    if (Scene2DSystem* system = Scene2DSystem::getSingletonPtr())
        system->destroyScene(mPreloadedScene);
    mPreloadedScene = nullptr;
    mPreloadedName = TOgreName();
}

void Scene2DOperator::setCameraPosition(const Vector3& position, bool synchronous, bool jump)
{
    if (!mScene)
        return;
    if (mLoading)
    {
        mMovePending = true;
        mPendingPosition = position;
        mPendingFlags[0] = synchronous;
        mPendingFlags[1] = jump;
        return;
    }
    IScene2DNavigator* navigator = mScene->getNavigator();
    if (!navigator)
        return;
    const bool wasAsynchronous = navigator->hasFlag(IScene2DNavigator::NF_ASYNCHRONOUS);
    const bool wasJumping = navigator->hasFlag(0x08);
    if (synchronous)
        navigator->setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, false);
    if (jump)
        navigator->setFlag(0x08, true);
    navigator->setTarget(mScene->getCoordinate()->projectToGround(position), nullptr);
    if (synchronous)
        navigator->setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, wasAsynchronous);
    if (jump)
        navigator->setFlag(0x08, wasJumping);
}

Vector3 Scene2DOperator::getCameraPosition() const
{
    if (!mScene || !mScene->getNavigator())
        return Vector3::ZERO;
    const Vector2& target = mScene->getNavigator()->getLastTarget();
    return Vector3(target.x, 0, target.y);
}

Vector3 Scene2DOperator::screenToWorld(int x, int y)
{
    if (!mScene || !mScene->getNavigator())
        return Vector3::ZERO;
    IScene2DNavigator& navigator = *mScene->getNavigator();
    const Coordinate2D& coordinate = *mScene->getCoordinate();
    const Vector2 centre = coordinate.worldToPixel(navigator.getCurrentPosition());
    const Vector2 view = navigator.getViewSize();
    const Vector2 topLeft(centre.x - view.x / 2, centre.y + view.y / 2);
    const Vector2 world =
        coordinate.pixelToWorld(Vector2(topLeft.x + Real(x) * mViewScale[0], topLeft.y - Real(y) * mViewScale[1]));
    return Vector3(world.x, 0, world.y);
}

Vector2 Scene2DOperator::worldToScreen(const Vector3& point)
{
    if (!mScene || !mScene->getNavigator())
        return Vector2::ZERO;
    IScene2DNavigator& navigator = *mScene->getNavigator();
    const Coordinate2D& coordinate = *mScene->getCoordinate();
    const Vector2 centre = coordinate.worldToPixel(navigator.getCurrentPosition());
    const Vector2 view = navigator.getViewSize();
    const Vector2 topLeft(centre.x - view.x / 2, centre.y + view.y / 2);
    const Vector2 pixel = coordinate.worldToPixel(coordinate.projectToGround(point));
    return Vector2((pixel.x - topLeft.x) / mViewScale[0], -(pixel.y - topLeft.y) / mViewScale[1]);
}

void Scene2DOperator::setShowLogicalGrids(bool show)
{
    if (mScene && mScene->getDebugger())
        mScene->getDebugger()->setShowLogicalGrids(show);
}

bool Scene2DOperator::isShowingLogicalGrids() const
{
    return mScene && mScene->getDebugger() && mScene->getDebugger()->isShowLogicalGrids();
}

int Scene2DOperator::setStaticBlockData(const std::vector<std::uint8_t>& data, int width, int height)
{
    StaticBlock* block = mScene ? mScene->getStaticBlock() : nullptr;
    if (!block)
        return 0;
    block->destroy();
    block->create(width, height);
    // The grid takes what fits; cells past it are dropped by the block.
    for (std::size_t i = 0; i < data.size(); ++i)
        block->setCellByIndex(i, data[i]);
    return static_cast<int>(data.size());
}

void Scene2DOperator::setShowStaticBlock(bool show)
{
    if (mScene && mScene->getDebugger())
        mScene->getDebugger()->setShowStaticBlock(show);
}

bool Scene2DOperator::isShowingStaticBlock() const
{
    return mScene && mScene->getDebugger() && mScene->getDebugger()->isShowStaticBlock();
}

Vector2 Scene2DOperator::toGround(const Vector3& point) const
{
    return mScene ? mScene->getCoordinate()->projectToGround(point) : Vector2(point.x, point.z);
}

void Scene2DOperator::addBackground(const TOgreName& texture, Real width, Real height)
{
    if (mScene)
        mScene->addBackground(texture, Vector2(width, height));
}

void Scene2DOperator::removeBackground(const TOgreName& texture)
{
    if (mScene)
        mScene->removeBackground(texture);
}

void Scene2DOperator::setViewScale(const float scale[2])
{
    mViewScale[0] = scale[0];
    mViewScale[1] = scale[1];
    if (!mScene || !mScene->getNavigator())
        return;
    IScene2DNavigator& navigator = *mScene->getNavigator();
    navigator.setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, false);
    navigator.setViewSize(Vector2(mWindowSize.x * scale[0], mWindowSize.y * scale[1]), true);
    navigator.setFlag(IScene2DNavigator::NF_ASYNCHRONOUS, true);
}

void Scene2DOperator::setCameraSpeed(float speed)
{
    if (mScene && mScene->getNavigator())
        mScene->getNavigator()->setSpeed(speed);
}

float Scene2DOperator::getCameraSpeed() const
{
    return mScene && mScene->getNavigator() ? mScene->getNavigator()->getSpeed() : 0.0f;
}

void Scene2DOperator::setSceneManager(SceneManager* manager)
{
    mManager = manager;
    if (mScene)
        mScene->setSceneManager(manager);
    if (mPreloadedScene)
        mPreloadedScene->setSceneManager(manager);
}

void Scene2DOperator::setCamera(Camera* camera)
{
    if (camera == mCamera)
        return;
    if (mScene && mScene->getCanvasRenderer())
    {
        if (mCamera)
            mScene->getCanvasRenderer()->removeCamera(mCamera);
        if (camera)
            mScene->getCanvasRenderer()->addCamera(camera);
    }
    mCamera = camera;
}

void Scene2DOperator::notifyViewportResized(RenderTarget* target)
{
    if (!target)
        return;
    mWindowSize = Vector2(Real(target->getWidth()), Real(target->getHeight()));
    if (!mScene || !mScene->getNavigator())
        return;
    const Vector2 view(mWindowSize.x * mViewScale[0], mWindowSize.y * mViewScale[1]);
    mScene->getNavigator()->setViewSize(view, true);
    mScene->getNavigator()->setLoadSize(Vector2(view.x + LOAD_MARGIN, view.y + LOAD_MARGIN), true);
}

ILayer* Scene2DOperator::findLayer(const char* operation, const TOgreName& name) const
{
    const std::string where = std::string("[3D] Scene2DOperator::") + operation + "(): ";
    if (!mScene)
    {
        engineLog(ENGINE_LOG_ERROR, where + "场景不存在!");
        return nullptr;
    }
    ILayer* layer = mScene->getLayerManager() ? mScene->getLayerManager()->getLayer(name) : nullptr;
    if (!layer)
        engineLog(ENGINE_LOG_CRITICAL, where + "场景层(" + name.toString() + ")不存在");
    return layer;
}

bool Scene2DOperator::setLayerVisible(const TOgreName& name, bool visible)
{
    ILayer* layer = findLayer("setLayerVisible", name);
    if (layer)
        layer->setVisible(visible);
    return layer != nullptr;
}

bool Scene2DOperator::isLayerVisible(const TOgreName& name) const
{
    ILayer* layer = findLayer("isLayerVisible", name);
    return layer && layer->isVisible();
}
} // namespace Ogre
