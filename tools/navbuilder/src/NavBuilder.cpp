#include "navbuilder/NavBuilder.h"

#include "client/scene/CMap.h"
#include "client/scene/HpaRoutePlanerT.h"
#include "client/scene/SceneGird.h"

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace NavBuilder
{
namespace
{
bool cellOf(char c, std::int32_t& value)
{
    switch (c)
    {
    case '.': value = 0x1; return true;
    case '#': value = 0x0; return true;
    case '+': value = 0x101; return true;
    case '*': value = 0x2; return true;
    case 'x': value = 0x21; return true;
    default: return false;
    }
}

void put32(std::vector<char>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

void put16(std::vector<char>& out, std::int16_t v)
{
    const std::uint16_t u = std::uint16_t(v);
    out.push_back(char(u & 0xFF));
    out.push_back(char(u >> 8));
}
} // namespace

bool parsePicture(const std::string& text, Picture& picture, std::string& error)
{
    picture = Picture();
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        rows.push_back(line);
    }
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    if (rows.empty() || rows.front().empty())
    {
        error = "no cells";
        return false;
    }
    if (rows.size() > 32767 || rows.front().size() > 32767)
    {
        error = "more than 32767 rows or columns";
        return false;
    }
    picture.width = std::uint32_t(rows.front().size());
    picture.height = std::uint32_t(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
    {
        if (rows[r].size() != picture.width)
        {
            error = "row " + std::to_string(r) + " is " + std::to_string(rows[r].size()) + " cells wide, not " +
                    std::to_string(picture.width);
            picture = Picture();
            return false;
        }
        for (std::size_t c = 0; c < rows[r].size(); ++c)
        {
            std::int32_t value = 0;
            if (!cellOf(rows[r][c], value))
            {
                error = "unknown cell '" + std::string(1, rows[r][c]) + "' at column " + std::to_string(c) + ", row " +
                        std::to_string(r);
                picture = Picture();
                return false;
            }
            picture.cells.push_back(value);
        }
    }
    return true;
}

std::vector<char> mapArchive(const Picture& picture)
{
    std::vector<char> out;
    put32(out, std::uint32_t(12 + 4 * picture.cells.size()));
    put32(out, picture.width);
    put32(out, picture.height);
    for (std::int32_t cell : picture.cells)
        put32(out, std::uint32_t(cell));
    return out;
}

NodeData buildNodeData(const Picture& picture)
{
    NodeData data;
    CMap* map = CMap::create();
    if (!map)
        return data;
    SceneGird grid;
    const bool filled = map->resize(MapHeader{0, picture.width, picture.height});
    for (std::uint32_t i = 0; filled && i < picture.cells.size(); ++i)
        map->setCell(i, &picture.cells[i]);
    grid.loadFromMap(map);
    map->release();
    HpaRoutePlanerT planner;
    planner.load(&grid, nullptr);

    // Nodes by cluster, each cell once.
    std::map<std::int32_t, std::set<std::pair<std::int32_t, std::int32_t>>> nodesOf; // cluster -> (y, x)
    std::vector<EdgeRecord> crossing;
    auto addPair = [&](std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) {
        nodesOf[planner.clusterOf(ax, ay)].insert({ay, ax});
        nodesOf[planner.clusterOf(bx, by)].insert({by, bx});
        crossing.push_back({std::int16_t(ax), std::int16_t(ay), std::int16_t(bx), std::int16_t(by), 10});
    };
    // Runs of cells walkable on both sides of a border: (along, across) positions.
    auto scanBorder = [&](std::int32_t length, auto cellA, auto cellB) {
        std::int32_t runStart = -1;
        for (std::int32_t i = 0; i <= length; ++i)
        {
            bool open = false;
            if (i < length)
            {
                const auto a = cellA(i), b = cellB(i);
                open = planner.isWalkable(a.first, a.second, 1) && planner.isWalkable(b.first, b.second, 1);
            }
            if (open && runStart < 0)
                runStart = i;
            if (!open && runStart >= 0)
            {
                const std::int32_t runLength = i - runStart;
                if (runLength > 6)
                {
                    addPair(cellA(runStart).first, cellA(runStart).second, cellB(runStart).first, cellB(runStart).second);
                    addPair(cellA(i - 1).first, cellA(i - 1).second, cellB(i - 1).first, cellB(i - 1).second);
                }
                else
                {
                    const std::int32_t mid = runStart + (runLength - 1) / 2;
                    addPair(cellA(mid).first, cellA(mid).second, cellB(mid).first, cellB(mid).second);
                }
                runStart = -1;
            }
        }
    };
    for (const HpaCluster& c : planner.clusters())
    {
        const std::int32_t right = c.x + c.width, bottom = c.y + c.height;
        if (right < std::int32_t(picture.width))
            scanBorder(
                c.height, [&](std::int32_t i) { return std::make_pair(right - 1, c.y + i); },
                [&](std::int32_t i) { return std::make_pair(right, c.y + i); });
        if (bottom < std::int32_t(picture.height))
            scanBorder(
                c.width, [&](std::int32_t i) { return std::make_pair(c.x + i, bottom - 1); },
                [&](std::int32_t i) { return std::make_pair(c.x + i, bottom); });
    }
    for (const auto& entry : nodesOf)
    {
        const std::vector<std::pair<std::int32_t, std::int32_t>> cells(entry.second.begin(), entry.second.end());
        for (const auto& cell : cells)
            data.nodes.push_back({std::int16_t(cell.second), std::int16_t(cell.first)});
        for (std::size_t i = 0; i < cells.size(); ++i)
            for (std::size_t j = i + 1; j < cells.size(); ++j)
            {
                const std::int32_t cost = planner.clusterCost(entry.first, {cells[i].second, cells[i].first},
                                                              {cells[j].second, cells[j].first});
                if (cost > 0)
                    data.edges.push_back({std::int16_t(cells[i].second), std::int16_t(cells[i].first),
                                          std::int16_t(cells[j].second), std::int16_t(cells[j].first),
                                          std::uint32_t(cost)});
            }
    }
    data.edges.insert(data.edges.end(), crossing.begin(), crossing.end());
    return data;
}

std::vector<char> nodeDataFile(const NodeData& data)
{
    std::vector<char> out;
    put32(out, std::uint32_t(data.nodes.size()));
    put32(out, std::uint32_t(data.edges.size()));
    for (const NodeRecord& n : data.nodes)
    {
        put16(out, n.x);
        put16(out, n.y);
    }
    for (const EdgeRecord& e : data.edges)
    {
        put16(out, e.x1);
        put16(out, e.y1);
        put16(out, e.x2);
        put16(out, e.y2);
        put32(out, e.cost);
    }
    return out;
}
} // namespace NavBuilder
