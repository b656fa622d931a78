#pragma once
#include "client/scene/IMapUnitMgr.h"

#include <map>

// The units of "GameConfig/csv/mapUint.csv" and, registered by the map table,
// the maps of each unit and their exits. Main thread only.
class MapUnitMgr : public IMapUnitMgr
{
public:
    // Reads "GameConfig/csv/mapUint.csv".
    void init();
    // init from another file (tests and tools).
    void initFrom(const char* path);

    UnitMapsTable& getUnitMapsTable() override { return m_unitMaps; }
    MapNodeTable& getMapNodeTable() override { return m_mapNodes; }
    std::vector<std::uint32_t> getUnitIds() override;
    bool getUnitMaps(std::uint32_t unitId, std::vector<std::uint32_t>& maps) override;
    std::int32_t getUnitOfMap(std::int32_t mapId) override;
    bool getPathFromMapUnit(std::int32_t currentMap, std::int32_t currentX, std::int32_t currentY,
                            std::int32_t targetMap, std::int32_t targetX, std::int32_t targetY,
                            std::vector<std::int32_t>& route, std::int32_t (&point)[2],
                            std::int32_t& mediumId) override;
    bool getExitPoint(std::int32_t fromMap, std::int32_t toMap, std::int32_t (&point)[2]) override;

    const MapUnitRecord* findUnit(std::uint32_t unitId) const;

private:
    // The maps from start to target, fewest first; empty when none leads there.
    std::vector<std::int32_t> searchMapPath(std::int32_t start, std::int32_t target) const;

    UnitMapsTable m_unitMaps;
    std::map<std::uint32_t, MapUnitRecord> m_units;
    MapNodeTable m_mapNodes;
};
