#include "client/scene/CMapManager.h"

#include "client/scene/CMap.h"
#include "tessel/memory/PoolNew.h"

CMapManager* CMapManager::create()
{
    return Tessel::poolCreate<CMapManager>(Tessel::GlobalData::getSharedPool(), "CMapManager", __FILE__,
                                           __LINE__);
}

void CMapManager::release()
{
    Tessel::poolDestroy(this, Tessel::GlobalData::getSharedPool());
}

IMap* CMapManager::createMap(const char* name, const MapHeader* header)
{
    if (!name || !header)
        return nullptr;
    CMap* map = CMap::create();
    if (!map)
        return nullptr;
    if (!map->resize(*header))
    {
        map->release();
        return nullptr;
    }
    map->setName(name);
    return map;
}

IMap* CMapManager::loadMap(const char* path)
{
    CMap* map = CMap::create();
    if (!map)
        return nullptr;
    if (!map->load(path))
    {
        map->release();
        return nullptr;
    }
    return map;
}
