#pragma once
// The two ways both planners move a goal that cannot be walked on.
#include "client/scene/ISceneGird.h"
#include "client/scene/RoutePoint.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace RouteSearch
{
// The walkable cell of the goal's 3 x 3 block nearest to goal and start together (the first one
// of the least sum, rows from the top, each from the left); false when there is none.
template <class Walkable> bool adjustGoalInBlock(RoutePoint start, RoutePoint& goal, Walkable walkable)
{
    double best = 999999.0;
    bool found = false;
    RoutePoint chosen = goal;
    for (std::int32_t y = goal.y - 1; y <= goal.y + 1; ++y)
        for (std::int32_t x = goal.x - 1; x <= goal.x + 1; ++x)
        {
            if (!walkable(x, y))
                continue;
            const double gx = double(x) - goal.x, gy = double(y) - goal.y;
            const double sx = double(x) - start.x, sy = double(y) - start.y;
            const double score = std::sqrt(gx * gx + gy * gy) + std::sqrt(sx * sx + sy * sy);
            if (score < best)
            {
                best = score;
                chosen = {x, y};
                found = true;
            }
        }
    if (found)
        goal = chosen;
    return found;
}

// The ring of radius r around the goal: left side up from the goal's row, top rightwards,
// right side down, bottom leftwards, left side up to the row below the goal's.
inline void ringCells(RoutePoint goal, std::int32_t r, std::vector<RoutePoint>& ring)
{
    ring.clear();
    const std::int32_t gx = goal.x, gy = goal.y;
    for (std::int32_t y = gy; y >= gy - r + 1; --y)
        ring.push_back({gx - r, y});
    for (std::int32_t x = gx - r; x <= gx + r - 1; ++x)
        ring.push_back({x, gy - r});
    for (std::int32_t y = gy - r; y <= gy + r - 1; ++y)
        ring.push_back({gx + r, y});
    for (std::int32_t x = gx + r; x >= gx - r + 1; --x)
        ring.push_back({x, gy + r});
    for (std::int32_t y = gy + r; y >= gy + 1; --y)
        ring.push_back({gx - r, y});
}

// The ring cell lying back towards the start (dx, dy: goal minus start).
inline std::int32_t ringStartIndex(const std::vector<RoutePoint>& ring, RoutePoint goal, std::int64_t dx,
                                   std::int64_t dy, std::int32_t r)
{
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    // q only where adx is not 0; a cell in the goal's column has an unbounded slope.
    const bool qBounded = adx != 0;
    const std::int64_t q = qBounded ? ady / adx : 0;
    auto slopeAtLeastQ = [&](std::int32_t i) {
        const RoutePoint p = ring[std::size_t(i)];
        if (p.x == goal.x || !qBounded)
            return true;
        return std::llabs(std::int64_t(p.y - goal.y) / std::int64_t(p.x - goal.x)) >= q;
    };
    auto slopeAtMostQ = [&](std::int32_t i) {
        const RoutePoint p = ring[std::size_t(i)];
        if (!qBounded)
            return true;
        if (p.x == goal.x)
            return false;
        return std::llabs(std::int64_t(p.y - goal.y) / std::int64_t(p.x - goal.x)) <= q;
    };
    auto firstAtLeast = [&](std::int32_t from, std::int32_t to, std::int32_t fallback) {
        for (std::int32_t i = from; i <= to; ++i)
            if (slopeAtLeastQ(i))
                return i;
        return fallback;
    };
    auto firstAtMost = [&](std::int32_t from, std::int32_t to, std::int32_t fallback) {
        for (std::int32_t i = from; i <= to; ++i)
            if (slopeAtMostQ(i))
                return i;
        return fallback;
    };
    if (dy == 0 && dx > 0)
        return 0;
    if (dx > 0 && dy > 0)
        return ady < adx ? firstAtLeast(1, r - 2, r - 1) : firstAtLeast(r, 2 * r - 2, 2 * r - 1);
    if (dx == 0 && dy > 0)
        return 2 * r;
    if (dx < 0 && dy > 0)
        return adx < ady ? firstAtMost(2 * r + 1, 3 * r - 2, 3 * r - 1) : firstAtMost(3 * r, 4 * r - 2, 4 * r - 1);
    if (dy == 0 && dx < 0)
        return 4 * r;
    if (dx < 0 && dy < 0)
        return ady < adx ? firstAtLeast(4 * r + 1, 5 * r - 2, 5 * r - 1) : firstAtLeast(5 * r, 6 * r - 2, 6 * r - 1);
    if (dx == 0 && dy < 0)
        return 6 * r;
    if (dx > 0 && dy < 0 && adx < ady)
        return firstAtMost(6 * r + 1, 7 * r - 2, 7 * r - 1);
    return firstAtMost(7 * r, 8 * r - 2, 8 * r - 1);
}

// The ring cell nearest the start side that can be walked on, looking alternately left and
// right of it; false when none.
template <class Walkable>
bool searchRing(RoutePoint& goal, std::int64_t dx, std::int64_t dy, std::int32_t r, Walkable walkable,
                std::vector<RoutePoint>& ring)
{
    ringCells(goal, r, ring);
    const std::int32_t n = 8 * r;
    const std::int32_t k = ringStartIndex(ring, goal, dx, dy, r);
    if (walkable(ring[std::size_t(k)].x, ring[std::size_t(k)].y))
    {
        goal = ring[std::size_t(k)];
        return true;
    }
    for (std::int32_t t = 0; t < 4 * r; ++t)
    {
        const std::int32_t a = ((k - 1 - t) % n + n) % n;
        const std::int32_t b = (k + 1 + t) % n;
        if (walkable(ring[std::size_t(a)].x, ring[std::size_t(a)].y))
        {
            goal = ring[std::size_t(a)];
            return true;
        }
        if (a == b)
            return false;
        if (walkable(ring[std::size_t(b)].x, ring[std::size_t(b)].y))
        {
            goal = ring[std::size_t(b)];
            return true;
        }
    }
    return false;
}

// Rings of radius 1 up to max(|dx|, |dy|) - 1 around the goal; the first walkable ring cell found.
template <class Walkable> bool findGoalOnRings(RoutePoint start, RoutePoint& goal, Walkable walkable)
{
    const std::int64_t dx = std::int64_t(goal.x) - start.x, dy = std::int64_t(goal.y) - start.y;
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const std::int64_t last = (adx > ady ? adx : ady) - 1;
    std::vector<RoutePoint> ring;
    for (std::int64_t r = 1; r <= last; ++r)
    {
        RoutePoint candidate = goal;
        if (searchRing(candidate, dx, dy, std::int32_t(r), walkable, ring))
        {
            goal = candidate;
            return true;
        }
    }
    return false;
}
// A goal that cannot be walked on: a dynamically blocked or occupied one moves within its block;
// else, when asked and in walk mode 1, the nearest ring cell. False when neither gives a goal.
template <class Walkable>
bool chooseGoal(RoutePoint start, RoutePoint& goal, std::int32_t goalCell, std::int32_t walkMode, bool allowNearest,
                Walkable walkable)
{
    if (walkable(goal.x, goal.y))
        return true;
    if ((goalCell & (CellDynamicBlock | CellOccupied)) && adjustGoalInBlock(start, goal, walkable))
        return true;
    return allowNearest && walkMode == 1 && findGoalOnRings(start, goal, walkable);
}
} // namespace RouteSearch
