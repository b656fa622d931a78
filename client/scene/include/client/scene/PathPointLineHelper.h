#pragma once
#include "client/scene/RoutePoint.h"

#include <cstdint>
#include <vector>

// Nonzero (true) when the cell is blocked; userData is the caller's.
using BlockedCellTest = bool (*)(std::int32_t column, std::int32_t row, std::int32_t userData);

// A point of a walking path in cell units; the integer part is the cell.
struct PathPoint
{
    float x;
    float y;
};

// For every offset of a square around a cell, the cells a unit square touches sliding in a
// straight line from the cell at that offset to the centre, so a step test is a walk over a
// stored list. Also three small path operations on top of it.
class PathPointLineHelper
{
public:
    // The process's one table, empty until init.
    static PathPointLineHelper& instance();

    // Builds the table for steps of fewer than radius cells in each axis; true.
    bool init(std::int32_t radius);
    // True when no cell of the slide from (c0, r0) to (c1, r1) is blocked. A step of radius or
    // more cells in either axis is not passable (the test is not called). Allocates nothing.
    bool isLinePassable(std::int32_t c0, std::int32_t r0, std::int32_t c1, std::int32_t r1, std::int32_t gridWidth,
                        BlockedCellTest test, std::int32_t userData) const;
    // Replaces the path by its line-of-sight reduction, from its last point back to its first;
    // false, path untouched, for fewer than 2 points or no test.
    bool straightenPath(std::vector<RoutePoint>& path, std::int32_t gridWidth, BlockedCellTest test,
                        std::int32_t userData) const;
    // Before a diagonal first step, a point inside the first cell 0.1 from the corner crossed.
    void insertCornerPoint(std::vector<PathPoint>& path) const;
    // The point distanceFromA from A along AB or, for a distance 0, distanceBeforeB before B;
    // false, out untouched, when both are 0.
    bool pointAlongSegment(float ax, float ay, float bx, float by, float distanceFromA, float distanceBeforeB,
                           float& outX, float& outY) const;
    void destroy();

    std::int32_t radius() const { return m_radius; }
    // The longest stored list (the test calls of the worst step).
    std::size_t longestList() const;

private:
    struct PointChar
    {
        std::int8_t x;
        std::int8_t y;
    };
    struct WorkCell
    {
        float x0, y0, x1, y1;
        std::uint8_t visited;
    };

    PathPointLineHelper() = default;
    void traceLine(std::vector<WorkCell>& work, float x0, float y0, float x1, float y1, std::int32_t index,
                   std::vector<PointChar>& list, bool store);
    void storeEntry(std::int32_t index, PointChar first, const std::vector<PointChar>& list);

    std::int32_t m_size = 0;
    std::int32_t m_cellCount = 0;
    std::int32_t m_radius = 0;
    // Entry of each offset: where its points start in m_points and how many there are.
    std::vector<std::uint32_t> m_first;
    std::vector<std::uint16_t> m_count;
    std::vector<PointChar> m_points;
};
