#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// A neighbouring map and the cell of the node's own map that leads to it.
struct MapExit
{
    std::int32_t mapId = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// Per map: its unit (0 none) and its exits, in the map table's order.
struct ST_MapRelateInfo
{
    std::int32_t unitId = 0;
    std::vector<MapExit> exits;
};

// One unit of maps: a medium NPC on one of its maps leads out of it.
struct MapUnitRecord
{
    std::uint32_t unitId = 0;
    std::string unitName;
    std::int32_t mediumType = 0;
    std::int32_t mediumId = 0;
    std::int32_t mediumMapId = 0;
    std::int16_t mediumX = 0;
    std::int16_t mediumY = 0;
};

// The units of maps and the exits between maps; the map table fills the maps.
class IMapUnitMgr
{
public:
    using UnitMapsTable = std::map<std::uint32_t, std::vector<std::uint32_t>>;
    using MapNodeTable = std::unordered_map<std::int32_t, std::unique_ptr<ST_MapRelateInfo>>;

    virtual UnitMapsTable& getUnitMapsTable() = 0;
    virtual MapNodeTable& getMapNodeTable() = 0;
    virtual std::vector<std::uint32_t> getUnitIds() = 0;
    // False, and maps untouched, for an unknown unit.
    virtual bool getUnitMaps(std::uint32_t unitId, std::vector<std::uint32_t>& maps) = 0;
    // 0 when the map has no node.
    virtual std::int32_t getUnitOfMap(std::int32_t mapId) = 0;
    // Appends the maps to cross, the current map first. Within one unit point is
    // the target cell; otherwise the route ends at the unit's medium NPC, point
    // is its cell and mediumId its id.
    virtual bool getPathFromMapUnit(std::int32_t currentMap, std::int32_t currentX, std::int32_t currentY,
                                    std::int32_t targetMap, std::int32_t targetX, std::int32_t targetY,
                                    std::vector<std::int32_t>& route, std::int32_t (&point)[2],
                                    std::int32_t& mediumId) = 0;
    // The cell of fromMap that leads to toMap; false and point untouched when none.
    virtual bool getExitPoint(std::int32_t fromMap, std::int32_t toMap, std::int32_t (&point)[2]) = 0;

protected:
    ~IMapUnitMgr() = default;
};
