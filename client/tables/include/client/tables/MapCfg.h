#pragma once
#include "client/scene/IMapCfg.h"
#include "client/scene/MapInfo.h"

#include <unordered_map>

class IMapUnitMgr;
class TableReader;

// The map table of "GameConfig/csv/map.csv" with the transfer points of
// "GameConfig/csv/MMapUI/MMapTrans.csv"; every map is registered with the map
// units while it is read. Read-only after create.
class MapCfg : public IMapCfg
{
public:
    // The map units that create registers the maps with; null registers none.
    explicit MapCfg(IMapUnitMgr* units) : m_units(units) {}

    // False when a file does not open or an exit entry is malformed; what
    // could be read stays loaded either way.
    bool create(const char* path);
    bool createFrom(const char* path, const char* transPath);

    const std::unordered_map<std::int32_t, MapInfo>& getMapTable() override { return m_maps; }
    const MapInfo* find(std::int32_t mapId) override;

private:
    bool readMaps(const TableReader& t);
    bool readTransPoints(const char* transPath);

    IMapUnitMgr* m_units;
    std::unordered_map<std::int32_t, MapInfo> m_maps;
};
