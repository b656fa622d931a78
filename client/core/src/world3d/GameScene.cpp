#include "client/core/world3d/GameScene.h"

#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/IEntityFactory.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/IEntity.h"
#include "client/entity/IGameLiving.h"
#include "client/scene/IGameWorld3d.h"
#include "client/scene/IMap.h"
#include "client/scene/IMapIOManager.h"
#include "client/scene/TileMutex.h"
#include "platform/time/Clock.h"
#include "tessel/string/String.h"

#include <algorithm>

namespace
{
const char* const kFile = "Client/src/client/GameScene/GameScene";
const std::int32_t kMaskFlags = CellTempBlock | CellArchiveBlockA | CellArchiveBlockB;
const std::uint8_t kMaskBlocked = 15;

void logLoadTick(const char* format, std::int32_t line)
{
    Client& source = Client::instance();
    if (!source.isEnabled(Tessel::LOG_E))
        return;
    const Tessel::String text(Tessel::String::fmt, format, static_cast<std::int32_t>(Platform::Clock::tickMs()));
    source.log(Tessel::LOG_E, kFile, line, text.c_str());
}

template <class T> bool eraseOne(std::vector<T>& list, const T& value)
{
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}
} // namespace

GameScene::GameScene(IGlobalProvider& provider) : m_provider(provider)
{
    setBlockedTestGrid(&m_grid);
}

GameScene::~GameScene()
{
    setBlockedTestGrid(nullptr);
}

bool GameScene::addEntity(std::int32_t handle)
{
    eraseOne(m_entities, handle);
    m_entities.push_back(handle);
    return true;
}

bool GameScene::removeEntity(std::int32_t handle)
{
    eraseOne(m_entities, handle);
    return true;
}

void GameScene::clearEntities()
{
    IEntityFactory* factory = m_provider.getEntityFactory();
    if (!factory)
    {
        CLIENT_LOG_E("[GameScene::clearEntities]no entity factory");
        return;
    }
    // The factory calls removeEntity for each: walk a copy.
    const std::vector<std::int32_t> handles = m_entities;
    for (std::int32_t handle : handles)
        factory->removeEntity(static_cast<std::uint32_t>(handle), true);
}

bool GameScene::loadScene(const char* name)
{
    IMapIOManager* maps = m_provider.getMapManager();
    if (!maps || !name)
    {
        CLIENT_LOG_E("[GameScene::loadScene]no map manager or no name");
        return false;
    }
    IMap* map = maps->loadMap(name);
    if (!map)
    {
        CLIENT_LOG_E("[GameScene::loadScene]no map %s", name);
        return false;
    }
    {
        // The path worker plans under this lock: it never sees the grid half rebuilt.
        std::lock_guard<std::mutex> lock(m_sceneLock);
        if (!m_grid.loadFromMap(map))
        {
            map->release();
            return false;
        }
        m_tilePlanner.attach(&m_grid);
        logLoadTick("loadScene hpaLoad :%d", 46);
        m_hpaPlanner.load(&m_grid, name);
        logLoadTick("loadScene hpaLoadEnd :%d", 48);
    }
    map->release();
    updateSceneBlockMask();
    return true;
}

bool GameScene::findTilePath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                             std::vector<RoutePoint>& route, std::int32_t limit, std::int32_t walkMode,
                             std::uint8_t allowNearest, std::uint8_t* cut)
{
    std::lock_guard<std::mutex> lock(m_sceneLock);
    return m_tilePlanner.findPath(startX, startY, goalX, goalY, route, static_cast<std::uint32_t>(limit), walkMode,
                                  allowNearest, cut);
}

bool GameScene::findHpaPath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                            std::vector<RoutePoint>& route, std::int32_t limit, std::int32_t walkMode,
                            std::uint8_t allowNearest, std::uint8_t* cut)
{
    std::lock_guard<std::mutex> lock(m_sceneLock);
    return m_hpaPlanner.findPath(startX, startY, goalX, goalY, route, static_cast<std::uint32_t>(limit), walkMode,
                                 allowNearest, cut);
}

std::vector<std::uint8_t> GameScene::buildBlockMask() const
{
    const std::int32_t width = m_grid.getWidth();
    const std::int32_t height = m_grid.getHeight();
    std::vector<std::uint8_t> mask(std::size_t(width) * std::size_t(height), 0);
    const std::vector<std::int32_t>& cells = m_grid.getCells();
    TileMutex& tiles = TileMutex::instance();
    tiles.lock();
    // The grid and the mask share one row-major order: one pass, one lock.
    for (std::size_t i = 0; i < mask.size() && i < cells.size(); ++i)
        if (readCellRelaxed(cells[i]) & kMaskFlags)
            mask[i] = kMaskBlocked;
    tiles.unlock();
    return mask;
}

void GameScene::updateSceneBlockMask()
{
    IGameWorld3d* world = m_provider.getGameWorld3d();
    if (!world)
    {
        CLIENT_LOG_E("[GameScene::updateSceneBlockMask]no game world");
        return;
    }
    std::vector<std::uint8_t> mask = buildBlockMask();
    world->setBlockMaskBytes(mask, m_grid.getWidth(), m_grid.getHeight());
}

std::int32_t GameScene::setEntitiesVisible(std::uint8_t visible, std::uint8_t exceptMainPlayer)
{
    IEntity* mainPlayer = exceptMainPlayer ? m_provider.getMainPlayer() : nullptr;
    for (std::int32_t handle : m_entities)
    {
        IEntity* entity = findEntityByHandle(static_cast<std::uint32_t>(handle));
        if (entity && entity != mainPlayer)
            entity->setViewVisible(visible != 0);
    }
    return 0;
}

std::int32_t GameScene::refreshEntityVisibility(std::uint8_t first, std::uint8_t second)
{
    IEntity* mainPlayer = m_provider.getMainPlayer();
    if (!mainPlayer)
        return 0;
    const std::int32_t mainId = mainPlayer->getId();
    for (std::int32_t handle : m_entities)
    {
        IEntity* entity = findEntityByHandle(static_cast<std::uint32_t>(handle));
        if (entity && entity->getId() != mainId)
            entity->refreshVisibility(first != 0, second != 0);
    }
    return 0;
}

void GameScene::addLoadListener(ISceneLoadListener* listener)
{
    if (listener && std::find(m_loadListeners.begin(), m_loadListeners.end(), listener) == m_loadListeners.end())
        m_loadListeners.push_back(listener);
}

bool GameScene::removeLoadListener(ISceneLoadListener* listener)
{
    return eraseOne(m_loadListeners, listener);
}

void GameScene::notifyLoadListeners()
{
    const std::vector<ISceneLoadListener*> listeners = m_loadListeners;
    for (ISceneLoadListener* listener : listeners)
        listener->onSceneLoaded();
    m_loadListeners.clear();
}

void GameScene::addDyingView(IGameLiving* view)
{
    if (view && std::find(m_dyingViews.begin(), m_dyingViews.end(), view) == m_dyingViews.end())
        m_dyingViews.push_back(view);
}

void GameScene::removeDyingView(IGameLiving* view)
{
    eraseOne(m_dyingViews, view);
}

void GameScene::releaseDyingViews()
{
    // A view's release may come back through removeDyingView.
    std::vector<IGameLiving*> views;
    views.swap(m_dyingViews);
    for (IGameLiving* view : views)
        view->release();
}
