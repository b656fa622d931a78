#include "engine/scene2d/scene/Scene2D.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/renderer/DefaultCanvasRenderer.h"
#include "engine/collision/ICollisionSystem.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/root/Root.h"
#include "engine/scene2d/block/StaticBlock.h"
#include "engine/scene2d/camera/CameraAreaManager.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/debugger/Scene2DDebugger.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/LayerManager.h"
#include "engine/scene2d/loader/IScene2DLoaderManager.h"
#include "engine/scene2d/navigator/Scene2DNavigator.h"
#include "engine/scene2d/renderer/CanvasGeneralEffect.h"
#include "engine/scene2d/renderer/Scene2DCanvasRenderer.h"
#include "engine/scene2d/scene/NullCanvasRenderer.h"
#include "engine/scene2d/scene/Scene2DParameters.h"
#include "engine/scene2d/scene/Scene2DResource.h"
#include "engine/scene2d/system/Scene2DSystem.h"
#include "engine/scene2d/tile/Scene2DTile.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ogre
{
namespace
{
std::string baseName(const std::string& name)
{
    std::string normalised = name;
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    const std::size_t slash = normalised.find_last_of('/');
    return slash == std::string::npos ? normalised : normalised.substr(slash + 1);
}

DataStreamPtr openSceneFile(const TOgreName& name)
{
    return ResourceGroupManager::getSingleton().openResource(name.toString(), RGN_AUTODETECT, true);
}
} // namespace

Scene2D::Scene2D(const TOgreName& name) { mName = name; }

Scene2D::~Scene2D()
{
    shutdown();
    std::lock_guard<std::mutex> guard(mFileCacheLock);
    mFileCache.clear();
}

Scene2DResource* Scene2D::getSceneResource() const { return dynamic_cast<Scene2DResource*>(mResource.get()); }

IScene2DNavigator* Scene2D::getNavigator() const { return mNavigator.get(); }
ILayerManager* Scene2D::getLayerManager() const { return mLayerManager.get(); }
ICameraAreaManager* Scene2D::getCameraAreaManager() const { return mCameraAreaManager.get(); }

Vector2 Scene2D::getPixelSize() const
{
    const Vector2 tile = mCoordinate ? mCoordinate->getTileSize() : Vector2::ZERO;
    return Vector2(Real(mWidth) * tile.x, Real(mHeight) * tile.y);
}

Scene2D::Extent Scene2D::computeExtent(const Scene2DHeader& header)
{
    Extent extent;
    const Vector2 tileSize(header.tileWidth, header.tileHeight);
    const Vector2 cellSize(header.cellWidth, header.cellHeight);
    Coordinate2D probe(tileSize, Vector2::ZERO, cellSize);
    const Real w = Real(header.width), h = Real(header.height);
    const Vector2 tiles[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    Vector2 low(std::numeric_limits<Real>::max(), std::numeric_limits<Real>::max());
    Vector2 high(-std::numeric_limits<Real>::max(), -std::numeric_limits<Real>::max());
    for (const Vector2& tile : tiles)
    {
        const Vector2 world = probe.pixelToWorld(probe.tileToPixel(tile));
        low.makeFloor(world);
        high.makeCeil(world);
    }
    extent.origin = low;
    const double width = std::trunc(double(high.x) - double(low.x));
    const double height = std::trunc(double(high.y) - double(low.y));
    // NaN fails both comparisons.
    if (!(width >= 0 && width <= double(std::numeric_limits<std::int32_t>::max())) ||
        !(height >= 0 && height <= double(std::numeric_limits<std::int32_t>::max())))
        return extent;
    extent.width = static_cast<std::int32_t>(width);
    extent.height = static_cast<std::int32_t>(height);
    extent.valid = true;
    return extent;
}

std::uint64_t Scene2D::getExtentBytes(const Scene2DHeader& header)
{
    const Extent extent = computeExtent(header);
    if (!extent.valid)
        return std::numeric_limits<std::uint64_t>::max();
    return std::uint64_t(extent.width) * std::uint64_t(extent.height) * sizeof(BlockData);
}

void Scene2D::initialise(const ResourcePtr& resource)
{
    if (mInitialised)
        return;
    Scene2DResource* file = dynamic_cast<Scene2DResource*>(resource.get());
    if (!file)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS, "场景资源为空", "Scene2D::initialise");
    const Scene2DHeader& header = file->getHeader();
    // The header is outside input: its size decides the extent grid, checked before anything is made.
    const Extent extent = computeExtent(header);
    const std::uint64_t limit = mExtentMemoryLimit ? mExtentMemoryLimit
                                : Scene2DSystem::getSingletonPtr() ? Scene2DSystem::getSingletonPtr()->getExtentMemoryLimit()
                                                                   : Scene2DSystem::DEFAULT_EXTENT_MEMORY_LIMIT;
    const std::uint64_t bytes = getExtentBytes(header);
    if (!extent.valid || bytes > limit)
    {
        const std::string what = "scene \"" + mName.toString() + "\" of " + std::to_string(header.width) + " x " +
                                 std::to_string(header.height) + " tiles refused: its extent grid needs " +
                                 (extent.valid ? std::to_string(bytes) + " bytes" : std::string("an invalid size")) +
                                 ", the limit is " + std::to_string(limit);
        engineLog(ENGINE_LOG_ERROR, "[2D] " + what);
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS, what, "Scene2D::initialise");
    }
    mResource = resource;
    mWidth = static_cast<std::uint16_t>(header.width);
    mHeight = static_cast<std::uint16_t>(header.height);

    mExtentBlock.reset(new StaticBlock());
    mStaticBlock.reset(new StaticBlock());
    mDebugger.reset(new Scene2DDebugger(this));
    mNavigator.reset(new Scene2DNavigator(this));
    mLayerManager.reset(new LayerManager(this));
    mCameraAreaManager.reset(new CameraAreaManager(this));
    mParameters.reset(new Scene2DParameters(file->getParameters()));

    mCoordinate.reset(new Coordinate2D(Vector2(header.tileWidth, header.tileHeight), extent.origin,
                                       Vector2(header.cellWidth, header.cellHeight)));
    mExtentBlock->create(extent.width, extent.height);
    mInitialised = true;
}

void Scene2D::load(const ResourcePtr& resource)
{
    initialise(resource);
    Scene2DResource* file = getSceneResource();
    mStaticBlock->setName(file->getStaticBlockFileName());
    mLayerManager->setFileName(file->getLayerManagerFileName());
    mCameraAreaManager->setFileName(file->getCameraAreaFileName());
    if (!file->getLayerManagerFileName().isNone())
    {
        Ext::StreamSerialiser serialiser(openSceneFile(file->getLayerManagerFileName()));
        mLayerManager->readLayerManager(serialiser);
        mLayerManager->postLoad();
    }
    if (!file->getCameraAreaFileName().isNone())
    {
        Ext::StreamSerialiser serialiser(openSceneFile(file->getCameraAreaFileName()));
        mCameraAreaManager->read(serialiser);
    }
}

void Scene2D::postInitialise(ICollisionWorld* world, SceneManager* manager, std::int32_t rendererKind)
{
    mSceneManager = manager;
    mLayerManager->prepare();
    SetRenderer(rendererKind);
    mNavigator->start();
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root && !mListening)
    {
        root->addFrameListener(this);
        mListening = true;
    }
    mCollisionWorld = world;
    createGroundSquares();
    loadTiles();
}

void Scene2D::createGroundSquares()
{
    if (!mCollisionWorld)
        return;
    ICollisionSystem* system = ICollisionSystem::getSingletonPtr();
    if (!system)
    {
        engineLog(ENGINE_LOG_CRITICAL, "[2D] no collision system: scene \"" + mName.toString() + "\" has no ground");
        return;
    }
    const std::int32_t columns = mExtentBlock->getWidth() / 100 + 1;
    const std::int32_t rows = mExtentBlock->getHeight() / 100 + 1;
    static const float vertices[12] = {0, 0, 0, 100, 0, 0, 100, 0, 100, 0, 0, 100};
    static const std::uint16_t indices[6] = {0, 2, 1, 0, 3, 2};
    CollisionMeshPtr mesh = system->createMesh(indices, 6, vertices, 4);
    if (!mesh)
        return;
    for (std::int32_t i = 0; i < rows; ++i)
    {
        for (std::int32_t j = 0; j < columns; ++j)
        {
            ICollisionObject* square = mCollisionWorld->createObject(mesh);
            if (!square)
                continue;
            square->setPosition(100.0f * j, 0, 100.0f * i);
            mCollisionObjects.push_back(square);
        }
    }
}

void Scene2D::loadTiles()
{
    Scene2DResource* file = getSceneResource();
    if (!file || file->getTileMap().empty())
        return;
    std::set<TOgreName> loadedNames;
    for (const auto& tile : file->getTileMap())
    {
        Scene2DTile loader(this, static_cast<std::uint16_t>(tile.first & 0xFFFF),
                           static_cast<std::uint16_t>(tile.first >> 16), tile.second);
        loader.load(loadedNames);
    }
}

void Scene2D::shutdown()
{
    if (!mInitialised)
        return;
    if (IScene2DLoaderManager* loader = IScene2DLoaderManager::getSingletonPtr())
        loader->cancelRequests(this);
    mParameters.reset();
    mCameraAreaManager.reset();
    mLayerManager.reset();
    mDebugger.reset();
    mNavigator.reset();
    mExtentBlock.reset();
    mStaticBlock.reset();
    delete mCanvasRenderer;
    mCanvasRenderer = nullptr;
    mRendererKind = RENDERER_NONE;
    mCoordinate.reset();
    mSceneManager = nullptr;
    if (mListening)
    {
        if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
            root->removeFrameListener(this);
        mListening = false;
    }
    if (mCollisionWorld)
    {
        for (ICollisionObject* square : mCollisionObjects)
            mCollisionWorld->destroyObject(square);
        mCollisionObjects.clear();
    }
    const std::string resourceName = mResource ? mResource->getName() : std::string();
    mResource.reset();
    // Another scene of the same file keeps it loaded.
    if (Scene2DSystem* system = Scene2DSystem::getSingletonPtr())
        if (!resourceName.empty())
            system->releaseIfUnreferenced(TOgreName(resourceName), false);
    mInitialised = false;
}

void Scene2D::setSceneManager(SceneManager* manager)
{
    mSceneManager = manager;
    if (Scene2DCanvasRenderer* renderer = getSceneCanvasRenderer())
        renderer->setSceneManager(manager);
    SetScene2DParameter(mParameters.get(), manager);
}

Scene2DCanvasRenderer* Scene2D::getSceneCanvasRenderer() const
{
    return mRendererKind == RENDERER_SCENE ? static_cast<Scene2DCanvasRenderer*>(mCanvasRenderer) : nullptr;
}

void Scene2D::setSpritesHitTestable(bool on)
{
    if (Scene2DCanvasRenderer* renderer = getSceneCanvasRenderer())
        renderer->setSpritesHitTestable(on);
}

bool Scene2D::isSpritesHitTestable() const
{
    Scene2DCanvasRenderer* renderer = getSceneCanvasRenderer();
    return renderer && renderer->isSpritesHitTestable();
}

void Scene2D::setAllObjectsHitTestable(bool on)
{
    if (Scene2DCanvasRenderer* renderer = getSceneCanvasRenderer())
        renderer->setAllObjectsHitTestable(on);
}

bool Scene2D::isAllObjectsHitTestable() const
{
    Scene2DCanvasRenderer* renderer = getSceneCanvasRenderer();
    return renderer && renderer->isAllObjectsHitTestable();
}

void Scene2D::addBackground(const TOgreName& texture, const Vector2& size)
{
    Scene2DCanvasRenderer* renderer = getSceneCanvasRenderer();
    if (!renderer)
    {
        engineLog(ENGINE_LOG_CRITICAL, "[2D] scene \"" + mName.toString() + "\" draws no backgrounds with renderer kind " +
                                           std::to_string(mRendererKind) + ": \"" + texture.toString() + "\" not shown");
        return;
    }
    renderer->getShadowEffect().addBackground(texture, size);
}

void Scene2D::removeBackground(const TOgreName& texture)
{
    if (Scene2DCanvasRenderer* renderer = getSceneCanvasRenderer())
        renderer->getShadowEffect().removeBackground(texture);
}

void Scene2D::SetScene2DParameter(Scene2DParameters* parameters, SceneManager* manager)
{
    if (!parameters)
    {
        engineLog(ENGINE_LOG_CRITICAL, "[2D] 场景参数不存在:Scene2D::SetScene2DParameter");
        return;
    }
    if (!manager)
    {
        engineLog(ENGINE_LOG_CRITICAL, "[2D] 场景管理器不存在:Scene2D::SetScene2DParameter");
        return;
    }
    parameters->applyTo(*manager);
}

void Scene2D::installRenderer(ICanvasRenderer* renderer, std::int32_t kind)
{
    delete mCanvasRenderer;
    mCanvasRenderer = renderer;
    mRendererKind = kind;
    if (mLayerManager)
        mLayerManager->setCanvasRenderer(renderer, false);
}

std::int32_t Scene2D::SetRenderer(std::int32_t kind)
{
    if (kind < RENDERER_SCENE || kind > RENDERER_NULL)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS, "设置非法的渲染器", "Scene2D::SetRenderer");
    if (kind == mRendererKind)
        return 0;
    if (kind == RENDERER_SCENE)
    {
        auto* renderer = new Scene2DCanvasRenderer(mLayerManager.get());
        renderer->setSceneManager(mSceneManager);
        SetScene2DParameter(mParameters.get(), mSceneManager);
        renderer->setCoordinate(mCoordinate.get());
        installRenderer(renderer, kind);
        return 1;
    }
    if (kind == RENDERER_CANVAS)
    {
        ILayer* chosen = nullptr;
        if (mLayerManager)
        {
            for (ILayer* layer : mLayerManager->getLayers())
            {
                if (layer != mLayerManager->getObjectLayer())
                {
                    chosen = layer;
                    break;
                }
            }
            if (!chosen)
                chosen = mLayerManager->getObjectLayer();
        }
        if (!chosen || !chosen->getCanvas())
        {
            engineLog(ENGINE_LOG_ERROR, "[2D] scene \"" + mName.toString() +
                                            "\" has no layer canvas: renderer kind 2 refused");
            return -1;
        }
        installRenderer(new DefaultCanvasRenderer(chosen->getCanvas(), 1024, 4096), kind);
        return 1;
    }
    installRenderer(new NullCanvasRenderer(), kind);
    return 1;
}

void Scene2D::save(Ext::StreamSerialiser& serialiser)
{
    Scene2DResource* file = getSceneResource();
    if (!file)
        return;
    Scene2DHeader header = file->getHeader();
    header.width = mWidth;
    header.height = mHeight;
    if (mCoordinate)
    {
        header.tileWidth = mCoordinate->getTileSize().x;
        header.tileHeight = mCoordinate->getTileSize().y;
        header.cellWidth = mCoordinate->getCellSize().x;
        header.cellHeight = mCoordinate->getCellSize().y;
    }
    file->setHeader(header);
    file->getParameters().setSceneManager(mSceneManager);
    if (mStaticBlock)
        file->setStaticBlockFileName(mStaticBlock->getName());
    if (mLayerManager)
        file->setLayerManagerFileName(mLayerManager->getFileName());
    if (mCameraAreaManager)
        file->setCameraAreaFileName(mCameraAreaManager->getFileName());
    file->write(serialiser);
}

AnimationState* Scene2D::getStandAnimationState(MovableObject* object)
{
    if (!object || object->getTypeFlags() != SceneManager::ENTITY_TYPE_MASK)
        return nullptr;
    auto* entity = static_cast<Entity*>(object);
    AnimationStateSet* states = entity->getAllAnimationStates();
    if (!states || !states->hasAnimationState("Stand"))
        return nullptr;
    AnimationState* state = states->getAnimationState("Stand");
    state->setEnabled(true);
    state->setLoop(true);
    return state;
}

void Scene2D::addStandAnimation(MovableObject* object)
{
    if (AnimationState* state = getStandAnimationState(object))
        addAnimationState(state);
}

void Scene2D::addAnimationState(AnimationState* state)
{
    if (state)
        mAnimationStates.insert(state);
}

void Scene2D::removeStandAnimation(MovableObject* object)
{
    if (AnimationState* state = getStandAnimationState(object))
        removeAnimationState(state);
}

void Scene2D::removeAnimationState(AnimationState* state) { mAnimationStates.erase(state); }

DataStreamPtr Scene2D::openFile(const std::string& name)
{
    const std::string base = baseName(name);
    if (base.empty())
        return DataStreamPtr();
    const TOgreName key(base);
    std::shared_ptr<MemoryDataStream> bytes;
    {
        std::lock_guard<std::mutex> guard(mFileCacheLock);
        auto it = mFileCache.find(key);
        if (it != mFileCache.end())
        {
            it->second.timeToLive = FILE_TIME_TO_LIVE;
            bytes = it->second.bytes;
        }
    }
    if (!bytes)
    {
        // Opened outside the lock; a second opener of the same file keeps the first copy.
        DataStreamPtr file;
        try
        {
            if (BaseResourceGroupManager* files = BaseResourceGroupManager::getSingletonPtr())
            {
                if (files->resourceExists(base))
                    file = files->openResource(base);
            }
            else if (ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(base))
                file = ResourceGroupManager::getSingleton().openResource(base, RGN_AUTODETECT, true);
        }
        catch (const Exception& error)
        {
            engineLog(ENGINE_LOG_ERROR, "[2D] cannot open \"" + base + "\": " + error.getDescription());
        }
        if (!file)
            return DataStreamPtr();
        auto loaded = std::make_shared<MemoryDataStream>(base, file, true, true);
        file->close();
        std::lock_guard<std::mutex> guard(mFileCacheLock);
        auto inserted = mFileCache.emplace(key, FileData{loaded, 0.0f});
        bytes = inserted.first->second.bytes;
    }
    // Each caller reads with a position of its own; the bytes live while anyone holds them.
    auto* view = new MemoryDataStream(base, bytes->getPtr(), bytes->size(), false, true);
    return DataStreamPtr(view, [bytes](DataStream* stream) { delete stream; });
}

void Scene2D::closeFile(const std::string& name)
{
    std::shared_ptr<MemoryDataStream> released;
    {
        std::lock_guard<std::mutex> guard(mFileCacheLock);
        auto it = mFileCache.find(TOgreName(baseName(name)));
        if (it == mFileCache.end())
            return;
        released = it->second.bytes;
        mFileCache.erase(it);
    }
}

std::size_t Scene2D::getCachedFileCount()
{
    std::lock_guard<std::mutex> guard(mFileCacheLock);
    return mFileCache.size();
}

void Scene2D::updateFileCache(float seconds)
{
    std::vector<std::shared_ptr<MemoryDataStream>> released;
    std::lock_guard<std::mutex> guard(mFileCacheLock);
    for (auto it = mFileCache.begin(); it != mFileCache.end();)
    {
        FileData& data = it->second;
        if (data.bytes && data.bytes.use_count() > 1)
        {
            ++it;
            continue;
        }
        data.timeToLive -= seconds;
        if (data.timeToLive <= 0)
        {
            released.push_back(data.bytes);
            it = mFileCache.erase(it);
        }
        else
            ++it;
    }
}

bool Scene2D::frameStarted(const FrameEvent& event)
{
    for (AnimationState* state : mAnimationStates)
        state->addTime(event.timeSinceLastFrame);
    updateFileCache(event.timeSinceLastFrame);
    return true;
}
} // namespace Ogre
