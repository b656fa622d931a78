#include "client/scene/PathPointLineHelper.h"

#include <cmath>
#include <cstdlib>

PathPointLineHelper& PathPointLineHelper::instance()
{
    static PathPointLineHelper helper;
    return helper;
}

void PathPointLineHelper::destroy()
{
    m_first.clear();
    m_count.clear();
    m_points.clear();
    m_size = m_cellCount = m_radius = 0;
}

std::size_t PathPointLineHelper::longestList() const
{
    std::size_t longest = 0;
    for (std::uint16_t c : m_count)
        longest = c > longest ? c : longest;
    return longest;
}

void PathPointLineHelper::storeEntry(std::int32_t index, PointChar first, const std::vector<PointChar>& list)
{
    m_first[std::size_t(index)] = std::uint32_t(m_points.size());
    m_count[std::size_t(index)] = std::uint16_t(list.size() + 1);
    m_points.push_back(first);
    m_points.insert(m_points.end(), list.begin(), list.end());
}

void PathPointLineHelper::traceLine(std::vector<WorkCell>& work, float x0, float y0, float x1, float y1,
                                    std::int32_t index, std::vector<PointChar>& list, bool store)
{
    const float dx = x1 - x0, dy = y1 - y0;
    const std::int32_t nx = std::abs(std::int32_t(5 * dx)), ny = std::abs(std::int32_t(5 * dy));
    const std::int32_t n = nx > ny ? nx : ny;
    if (n > 0)
    {
        const float sx = dx / float(n), sy = dy / float(n);
        float x = x0, y = y0;
        for (std::int32_t k = 0; k <= n - 2; ++k)
        {
            const std::int32_t column = std::int32_t(x), row = std::int32_t(y);
            // A point on a grid corner touches no cell of its own.
            const bool corner = std::int64_t(double(x) * 1000000.0) % 1000000 == 0 && std::int64_t(double(y) * 1000000.0) % 1000000 == 0;
            if (!corner && column >= 0 && row >= 0 && column < m_size && row < m_size)
            {
                WorkCell& cell = work[std::size_t(column) * std::size_t(m_size) + std::size_t(row)];
                if (!cell.visited)
                {
                    cell.visited = 1;
                    list.push_back({std::int8_t(column - m_radius), std::int8_t(row - m_radius)});
                }
            }
            x = x + sx;
            y = y + sy;
        }
    }
    if (!store)
        return;
    storeEntry(index, {std::int8_t(std::int32_t(x0) - m_radius), std::int8_t(std::int32_t(y0) - m_radius)}, list);
    for (WorkCell& cell : work)
        cell.visited = 0;
}

bool PathPointLineHelper::init(std::int32_t radius)
{
    destroy();
    // Offsets are stored as int8.
    if (radius < 1 || radius > 64)
        return false;
    m_size = 2 * radius;
    m_radius = radius;
    m_cellCount = m_size * m_size;
    m_first.assign(std::size_t(m_cellCount), 0);
    m_count.assign(std::size_t(m_cellCount), 0);

    std::vector<WorkCell> work(static_cast<std::size_t>(m_cellCount));
    for (std::int32_t i = 0; i < m_size; ++i)
        for (std::int32_t j = 0; j < m_size; ++j)
            work[std::size_t(i) * std::size_t(m_size) + std::size_t(j)] = {float(i), float(j), float(i + 1),
                                                                           float(j + 1), 0};
    std::vector<PointChar> list;
    const WorkCell centre = work[std::size_t(radius) * std::size_t(m_size) + std::size_t(radius)];
    for (std::int32_t i = 0; i < m_size; ++i)
        for (std::int32_t j = 0; j < m_size; ++j)
        {
            const std::int32_t di = i - radius, dj = j - radius, index = j * m_size + i;
            WorkCell& target = work[std::size_t(i) * std::size_t(m_size) + std::size_t(j)];
            const WorkCell t = target;
            list.clear();
            target.visited = 1;
            work[std::size_t(radius) * std::size_t(m_size) + std::size_t(radius)].visited = 1;
            const float tcx = t.x0 + 0.5f, tcy = t.y0 + 0.5f, ccx = centre.x0 + 0.5f, ccy = centre.y0 + 0.5f;
            if (di == 0 && dj == 0)
            {
                list.push_back({0, 0});
                storeEntry(index, {0, 0}, list);
                for (WorkCell& cell : work)
                    cell.visited = 0;
                continue;
            }
            if (di != 0 && dj != 0 && std::abs(di) != std::abs(dj))
            {
                // The two corner lines bounding the sliding square.
                if ((di < 0) == (dj < 0))
                {
                    traceLine(work, t.x0, t.y1, centre.x0, centre.y1, index, list, false);
                    traceLine(work, t.x1, t.y0, centre.x1, centre.y0, index, list, false);
                }
                else
                {
                    traceLine(work, t.x0, t.y0, centre.x0, centre.y0, index, list, false);
                    traceLine(work, t.x1, t.y1, centre.x1, centre.y1, index, list, false);
                }
            }
            traceLine(work, tcx, tcy, ccx, ccy, index, list, true);
        }
    return true;
}

bool PathPointLineHelper::isLinePassable(std::int32_t c0, std::int32_t r0, std::int32_t c1, std::int32_t r1,
                                         std::int32_t gridWidth, BlockedCellTest test, std::int32_t userData) const
{
    const std::int64_t dc = std::int64_t(c0) - c1, dr = std::int64_t(r1) - r0;
    if (!test || std::llabs(dc) >= m_radius || std::llabs(dr) >= m_radius)
        return false;
    (void)gridWidth; // the mirrored column frame cancels out: the offset is c0 - c1
    const std::int64_t index = (dr + m_radius) * m_size + (dc + m_radius);
    if (index < 0 || index >= m_cellCount)
        return false;
    const std::uint32_t first = m_first[std::size_t(index)];
    for (std::uint32_t k = m_count[std::size_t(index)]; k-- > 0;)
    {
        const PointChar p = m_points[first + k];
        if (test(c0 - p.x, r0 + p.y, userData))
            return false;
    }
    return true;
}

bool PathPointLineHelper::straightenPath(std::vector<RoutePoint>& path, std::int32_t gridWidth, BlockedCellTest test,
                                         std::int32_t userData) const
{
    if (path.size() < 2 || !test)
        return false;
    std::vector<RoutePoint> out{path.back()};
    std::int64_t i = std::int64_t(path.size()) - 1;
    while (i >= 0)
    {
        std::int64_t j = i - 1;
        for (; j >= 0; --j)
            if (!isLinePassable(path[std::size_t(i)].x, path[std::size_t(i)].y, path[std::size_t(j)].x,
                                path[std::size_t(j)].y, gridWidth, test, userData))
                break;
        if (j < 0)
        {
            if (out.back() != path.front())
                out.push_back(path.front());
            break;
        }
        if (j + 1 < i)
        {
            out.push_back(path[std::size_t(j + 1)]);
            i = j + 1;
        }
        else
        {
            out.push_back(path[std::size_t(j)]);
            i = j;
        }
    }
    path.swap(out);
    return true;
}

void PathPointLineHelper::insertCornerPoint(std::vector<PathPoint>& path) const
{
    if (path.size() < 2)
        return;
    const std::int32_t c0 = std::int32_t(path[0].x), r0 = std::int32_t(path[0].y);
    const std::int32_t c1 = std::int32_t(path[1].x), r1 = std::int32_t(path[1].y);
    const std::int32_t dc = c0 - c1, dr = r0 - r1;
    if ((dc != 1 && dc != -1) || (dr != 1 && dr != -1))
        return;
    const float near = 0.1f, far = 0.9f;
    const PathPoint corner{float(c0) + (dc == 1 ? near : far), float(r0) + (dr == 1 ? near : far)};
    path.insert(path.begin() + 1, corner);
}

bool PathPointLineHelper::pointAlongSegment(float ax, float ay, float bx, float by, float distanceFromA,
                                            float distanceBeforeB, float& outX, float& outY) const
{
    if (distanceFromA == 0.0f && distanceBeforeB == 0.0f)
        return false;
    outX = bx;
    outY = by;
    float d = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    if (std::fabs(d) < 0.0001f)
        d = 0.0f;
    if (d == 0.0f)
        return true;
    const float h = distanceFromA != 0.0f ? distanceFromA : d - distanceBeforeB;
    float rest = d - h;
    if (std::fabs(rest) < 0.0001f)
        rest = 0.0f;
    if (rest != 0.0f)
    {
        const float m = h / rest;
        outX = (m * bx + ax) / (m + 1.0f);
        outY = (m * by + ay) / (m + 1.0f);
    }
    return true;
}
