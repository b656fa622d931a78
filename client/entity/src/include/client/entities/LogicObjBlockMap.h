#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

class ISceneGird;

// The cells logic objects block on the current grid. Each placed object
// (table id and cell) counts once on each cell of its area, so a cell that
// two objects share stays blocked until the last of them is freed. The
// counts start again when the grid or the map changes. Main thread only.
class LogicObjBlockMap
{
public:
    // One area: its cells and which flag they carry.
    struct Area
    {
        std::int32_t tableId = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t left = 0;   // first column
        std::int32_t right = 0;  // one past the last column
        std::int32_t top = 0;    // first row
        std::int32_t bottom = 0; // one past the last row
        bool blocksWalking = false; // flag 0x200, else 0x100
    };

    // The map every logic-object system shares.
    static LogicObjBlockMap& shared();

    // Sets (on) or frees (off) the area's cells on the grid of map mapId.
    // An object placed twice counts once; freeing an unknown placement
    // clears only cells no placed object holds.
    void apply(ISceneGird& grid, std::int32_t mapId, const Area& area, bool on);
    void reset();

private:
    using Placement = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    using Cell = std::tuple<std::int32_t, std::int32_t, bool>;

    void setCell(ISceneGird& grid, const Cell& cell, bool on);

    const ISceneGird* m_grid = nullptr;
    std::int32_t m_mapId = 0;
    std::map<Placement, Area> m_placed;
    std::map<Cell, std::uint32_t> m_counts;
};
