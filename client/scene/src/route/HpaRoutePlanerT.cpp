#include "client/scene/HpaRoutePlanerT.h"

#include "CellSearch.h"
#include "GoalSearch.h"
#include "client/scene/ISceneGird.h"
#include "client/scene/SceneLog.h"
#include "tessel/filestream/ResourceInputStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

using RouteSearch::CellRect;
using RouteSearch::CellSearch;
using RouteSearch::SearchOptions;

namespace
{
const char* const kNodeGroup = "HpaPreProcess";
const char* const kSource = "Common/RoutePlaner/HpaRoutePlanerT";

std::int16_t readInt16(const unsigned char* p)
{
    return std::int16_t(std::uint16_t(p[0] | (p[1] << 8)));
}

std::uint32_t readUint32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// Union-find over provisional labels; each set is named by its smallest label.
std::uint32_t findRoot(std::vector<std::uint32_t>& parent, std::uint32_t label)
{
    std::uint32_t root = label;
    while (parent[root] != root)
        root = parent[root];
    while (parent[label] != root)
    {
        const std::uint32_t next = parent[label];
        parent[label] = root;
        label = next;
    }
    return root;
}

void unite(std::vector<std::uint32_t>& parent, std::uint32_t a, std::uint32_t b)
{
    a = findRoot(parent, a);
    b = findRoot(parent, b);
    if (a < b)
        parent[b] = a;
    else if (b < a)
        parent[a] = b;
}
} // namespace

HpaRoutePlanerT::HpaRoutePlanerT()
    : m_search(std::make_unique<CellSearch>()),
      m_absOpen(std::make_unique<RouteSearch::IndexedMinHeap<SearchNode>>(m_absNodes))
{
}

HpaRoutePlanerT::~HpaRoutePlanerT()
{
    removeEndpoints();
}

namespace
{
bool walkableCell(std::int32_t cell, std::int32_t mode)
{
    if (!(cell & CellWalkable) || (cell & CellBlockMask))
        return false;
    if (mode == 1)
        return true;
    if (mode == 2 || mode == 3)
        return !(cell & CellDynamicBlock);
    return false;
}

// Mode 1 for the cell searches, which check the bounds themselves.
struct ModeOneWalk
{
    const std::int32_t* cells;
    std::size_t width;
    bool operator()(std::int32_t x, std::int32_t y) const
    {
        return walkableCell(readCellRelaxed(cells[std::size_t(x) + width * std::size_t(y)]), 1);
    }
};
} // namespace

bool HpaRoutePlanerT::isWalkable(std::int32_t x, std::int32_t y, std::int32_t mode) const
{
    if (!m_grid || !inside(x, y))
        return false;
    return walkableCell(readCellRelaxed(m_grid->getCells()[std::size_t(cellIndex(x, y))]), mode);
}

bool HpaRoutePlanerT::isStopCell(std::int32_t x, std::int32_t y) const
{
    if (!m_grid || !inside(x, y))
        return false;
    const std::int32_t cell = readCellRelaxed(m_grid->getCells()[std::size_t(cellIndex(x, y))]);
    return (cell & CellWalkable) && (cell & CellBlockWithObjectsMask);
}

std::int32_t HpaRoutePlanerT::clusterOf(std::int32_t x, std::int32_t y) const
{
    return (y / ClusterSide) * m_clustersPerRow + x / ClusterSide;
}

std::int32_t HpaRoutePlanerT::regionOf(std::int32_t x, std::int32_t y) const
{
    if (!inside(x, y) || m_regionOfCell.empty())
        return 0;
    return m_regionOfCell[std::size_t(cellIndex(x, y))];
}

bool HpaRoutePlanerT::clusterContains(std::int32_t cluster, std::int32_t x, std::int32_t y) const
{
    const HpaCluster& c = m_clusters[std::size_t(cluster)];
    return x >= c.x && y >= c.y && x < c.x + c.width && y < c.y + c.height;
}

void HpaRoutePlanerT::freeGraph()
{
    removeEndpoints();
    m_regionOfCell.clear();
    m_clusters.clear();
    m_nodes.clear();
    m_edges.clear();
    m_startNode = m_goalNode = nullptr;
}

bool HpaRoutePlanerT::load(ISceneGird* grid, const char* name)
{
    freeGraph();
    m_grid = grid;
    m_width = grid ? grid->getWidth() : -1;
    m_height = grid ? grid->getHeight() : -1;
    if (!grid)
        return true;
    m_search->prepare(m_width, m_height);
    m_regionOfCell.assign(std::size_t(m_width) * std::size_t(m_height), -1);

    std::string base = name ? name : "";
    const std::size_t slash = base.rfind('/');
    if (slash != std::string::npos)
        base = base.substr(slash + 1);
    readNodeFile("HpaNodeData/data/" + base + ".data");
    buildEdgePenalty();
    return true;
}

void HpaRoutePlanerT::labelRegions()
{
    // Two passes: provisional labels from the neighbours already seen (west, north-west,
    // north, north-east), their equivalences joined, then each cell gets its set's smallest.
    std::vector<std::uint32_t> parent{0};
    const std::int32_t w = m_width, h = m_height;
    const std::vector<std::int32_t>& cells = m_grid->getCells();
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
        {
            std::int32_t& label = m_regionOfCell[std::size_t(cellIndex(x, y))];
            if (!walkableCell(readCellRelaxed(cells[std::size_t(cellIndex(x, y))]), 1))
            {
                label = 0;
                continue;
            }
            std::uint32_t own = 0;
            const std::int32_t nx[4] = {x - 1, x - 1, x, x + 1};
            const std::int32_t ny[4] = {y, y - 1, y - 1, y - 1};
            for (int k = 0; k < 4; ++k)
            {
                if (!inside(nx[k], ny[k]))
                    continue;
                const std::int32_t other = m_regionOfCell[std::size_t(cellIndex(nx[k], ny[k]))];
                if (other <= 0)
                    continue;
                if (own == 0)
                    own = std::uint32_t(other);
                else if (std::uint32_t(other) != own)
                    unite(parent, own, std::uint32_t(other));
            }
            if (own == 0)
            {
                own = std::uint32_t(parent.size());
                parent.push_back(own);
            }
            label = std::int32_t(own);
        }
    for (std::int32_t& label : m_regionOfCell)
        if (label > 0)
            label = std::int32_t(findRoot(parent, std::uint32_t(label)));
}

void HpaRoutePlanerT::buildClusters()
{
    m_clusters.clear();
    m_clusterRows = 0;
    m_clustersPerRow = 0;
    std::int16_t id = 0;
    for (std::int32_t y = 0; y < m_height; y += ClusterSide)
    {
        std::int16_t column = 0;
        for (std::int32_t x = 0; x < m_width; x += ClusterSide)
        {
            HpaCluster c;
            c.id = id++;
            c.clusterColumn = column++;
            c.clusterRow = std::int16_t(m_clusterRows);
            c.x = std::uint16_t(x);
            c.y = std::uint16_t(y);
            c.width = std::uint16_t(std::min(ClusterSide, m_width - x));
            c.height = std::uint16_t(std::min(ClusterSide, m_height - y));
            m_clusters.push_back(std::move(c));
        }
        m_clustersPerRow = column;
        ++m_clusterRows;
    }
}

void HpaRoutePlanerT::readNodeFile(const std::string& fileName)
{
    labelRegions();
    buildClusters();
    std::unique_ptr<Tessel::IResourceInputStream> stream(Tessel::ResourceInputStream::open(fileName.c_str(), kNodeGroup));
    if (!stream)
    {
        SCENE_LOG_E("HpaRoutePlanerT::readNodeFile [%s] 文件打开失败", fileName.c_str());
        return;
    }
    const std::size_t size = stream->size();
    if (size < 8)
    {
        SCENE_LOG_E("HpaRoutePlanerT::readNodeFile [%s] 文件太短", fileName.c_str());
        return;
    }
    unsigned char counts[8];
    if (stream->read(counts, 8) != 8)
        return;
    const std::uint64_t nodeCount = readUint32(counts), edgeCount = readUint32(counts + 4);
    const std::uint64_t need = 8 + 4 * nodeCount + 12 * edgeCount;
    if (need > size)
    {
        SCENE_LOG_E("HpaRoutePlanerT::readNodeFile [%s] 节点%llu 边%llu 需要%llu字节, 文件只有%llu字节",
                    fileName.c_str(), (unsigned long long)nodeCount, (unsigned long long)edgeCount,
                    (unsigned long long)need, (unsigned long long)size);
        return;
    }
    std::vector<unsigned char> bytes(std::size_t(need - 8));
    if (!bytes.empty() && stream->read(bytes.data(), bytes.size()) != bytes.size())
    {
        SCENE_LOG_E("HpaRoutePlanerT::readNodeFile [%s] 读取失败", fileName.c_str());
        return;
    }
    std::uint64_t outside = 0;
    const unsigned char* p = bytes.data();
    for (std::uint64_t i = 0; i < nodeCount; ++i, p += 4)
    {
        const std::int32_t x = readInt16(p), y = readInt16(p + 2);
        if (!inside(x, y))
        {
            ++outside;
            continue;
        }
        const std::int32_t cluster = clusterOf(x, y);
        auto& nodes = m_clusters[std::size_t(cluster)].nodes;
        const std::int32_t index = cellIndex(x, y);
        if (nodes.count(index))
            continue;
        m_nodes.push_back(std::unique_ptr<HpaNode>(new HpaNode{std::uint16_t(x), std::uint16_t(y), cluster, 0, {}}));
        nodes.emplace(index, m_nodes.back().get());
    }
    if (outside)
        SCENE_LOG_E("HpaRoutePlanerT::readNodeFile [%s] %llu个节点在地图外, 已跳过", fileName.c_str(),
                    (unsigned long long)outside);
    auto findNode = [this](std::int32_t x, std::int32_t y) -> HpaNode* {
        if (!inside(x, y))
            return nullptr;
        auto& nodes = m_clusters[std::size_t(clusterOf(x, y))].nodes;
        auto it = nodes.find(cellIndex(x, y));
        return it == nodes.end() ? nullptr : it->second;
    };
    for (std::uint64_t i = 0; i < edgeCount; ++i, p += 12)
    {
        HpaNode* a = findNode(readInt16(p), readInt16(p + 2));
        HpaNode* b = findNode(readInt16(p + 4), readInt16(p + 6));
        if (!a || !b)
            continue;
        m_edges.push_back(std::unique_ptr<HpaEdge>(new HpaEdge{a, b, readUint32(p + 8)}));
        a->edges.push_back(m_edges.back().get());
        if (b != a)
            b->edges.push_back(m_edges.back().get());
    }
}

void HpaRoutePlanerT::buildEdgePenalty()
{
    const std::vector<std::int32_t>& cells = m_grid->getCells();
    RouteSearch::buildEdgePenalty(
        m_width, m_height,
        [this, &cells](std::int32_t x, std::int32_t y) { return walkableCell(readCellRelaxed(cells[std::size_t(cellIndex(x, y))]), 1); },
        m_edgePenalty);
}

std::int32_t HpaRoutePlanerT::clusterCost(std::int32_t cluster, RoutePoint a, RoutePoint b)
{
    if (cluster < 0 || std::size_t(cluster) >= m_clusters.size() || !inside(a.x, a.y) || !inside(b.x, b.y))
        return -1;
    if (regionOf(a.x, a.y) != regionOf(b.x, b.y))
        return -1;
    const HpaCluster& c = m_clusters[std::size_t(cluster)];
    const CellRect rect{c.x, c.y, c.x + c.width, c.y + c.height};
    SearchOptions options;
    options.rects = &rect;
    options.rectCount = 1;
    options.turnPenalty = false;
    const ModeOneWalk walkable{m_grid->getCells().data(), std::size_t(m_width)};
    const bool found = m_search->run(a, b, RouteSearch::octileCost(a.x, a.y, b.x, b.y), walkable, options);
    const std::uint32_t cost = m_search->goalF();
    m_search->reset();
    if (!found || cost > std::uint32_t(std::numeric_limits<std::int32_t>::max()))
        return -1;
    return std::int32_t(cost);
}

bool HpaRoutePlanerT::appendWindowPath(std::int32_t c1, std::int32_t c2, std::int32_t c3, RoutePoint start,
                                       RoutePoint goal)
{
    const bool found = searchClusters3(c1, c2, c3, start, goal);
    if (found)
    {
        const std::vector<RoutePoint>& path = m_search->path();
        m_cellPath.insert(m_cellPath.end(), path.rbegin(), path.rend());
    }
    m_search->reset();
    return found;
}

bool HpaRoutePlanerT::searchCluster(std::int32_t cluster, RoutePoint start, RoutePoint goal)
{
    return appendWindowPath(cluster, cluster, cluster, start, goal);
}

bool HpaRoutePlanerT::searchClusters3(std::int32_t c1, std::int32_t c2, std::int32_t c3, RoutePoint start,
                                      RoutePoint goal)
{
    if (regionOf(start.x, start.y) != regionOf(goal.x, goal.y))
        return false;
    CellRect rects[3];
    const std::int32_t ids[3] = {c1, c2, c3};
    for (int i = 0; i < 3; ++i)
    {
        const HpaCluster& c = m_clusters[std::size_t(ids[i])];
        rects[i] = {c.x, c.y, c.x + c.width, c.y + c.height};
    }
    SearchOptions options;
    options.rects = rects;
    options.rectCount = 3;
    options.edgePenalty = m_edgePenalty.data();
    const ModeOneWalk walkable{m_grid->getCells().data(), std::size_t(m_width)};
    return m_search->run(start, goal, RouteSearch::octileCost(start.x, start.y, goal.x, goal.y), walkable, options);
}

HpaNode* HpaRoutePlanerT::insertEndpoint(RoutePoint cell)
{
    const std::int32_t cluster = clusterOf(cell.x, cell.y);
    auto& nodes = m_clusters[std::size_t(cluster)].nodes;
    const std::int32_t index = cellIndex(cell.x, cell.y);
    auto it = nodes.find(index);
    if (it != nodes.end())
        return it->second;
    HpaNode* node = new HpaNode{std::uint16_t(cell.x), std::uint16_t(cell.y), cluster, 1, {}};
    nodes.emplace(index, node);
    for (const auto& entry : nodes)
    {
        HpaNode* other = entry.second;
        const std::int32_t cost = clusterCost(cluster, cell, {other->x, other->y});
        if (cost <= 0)
            continue;
        m_tempEdges.push_back(std::unique_ptr<HpaEdge>(new HpaEdge{node, other, std::uint32_t(cost)}));
        node->edges.push_back(m_tempEdges.back().get());
        other->edges.push_back(m_tempEdges.back().get());
    }
    return node;
}

void HpaRoutePlanerT::insertEndpoints(RoutePoint start, RoutePoint goal)
{
    m_startNode = insertEndpoint(start);
    m_goalNode = insertEndpoint(goal);
}

void HpaRoutePlanerT::removeEndpoint(HpaNode* node)
{
    // Every edge of a temporary node is temporary: it leaves the other end's list too, so an
    // edge between the two end nodes is gone before the second one is removed.
    for (HpaEdge* edge : node->edges)
    {
        HpaNode* other = edge->from == node ? edge->to : edge->from;
        if (other != node)
        {
            auto& list = other->edges;
            list.erase(std::remove(list.begin(), list.end(), edge), list.end());
        }
    }
    m_clusters[std::size_t(node->clusterIndex)].nodes.erase(cellIndex(node->x, node->y));
    delete node;
}

void HpaRoutePlanerT::removeEndpoints()
{
    HpaNode* start = m_startNode;
    HpaNode* goal = m_goalNode;
    m_startNode = m_goalNode = nullptr;
    if (start && start->temporary)
        removeEndpoint(start);
    if (goal && goal != start && goal->temporary)
        removeEndpoint(goal);
    m_tempEdges.clear();
}

std::int32_t HpaRoutePlanerT::absPush(const SearchNode& n)
{
    const std::int32_t id = std::int32_t(m_absNodes.size());
    m_absNodes.push_back(n);
    m_absIndex[n.node] = id;
    m_absOpen->push(id);
    return id;
}

void HpaRoutePlanerT::clearAbstract()
{
    m_absNodes.clear();
    m_absOpen->clear();
    m_absIndex.clear();
    m_absPath.clear();
}

bool HpaRoutePlanerT::abstractSearch()
{
    SearchNode first{0, 0, 0, m_startNode, -1, -1};
    first.h = RouteSearch::octileCost(m_startNode->x, m_startNode->y, m_goalNode->x, m_goalNode->y);
    first.f = first.h;
    absPush(first);
    while (!m_absOpen->empty())
    {
        const std::int32_t id = m_absOpen->pop();
        HpaNode* node = m_absNodes[std::size_t(id)].node;
        if (node == m_goalNode)
        {
            buildAbstractPath(id);
            return true;
        }
        const std::uint32_t g = m_absNodes[std::size_t(id)].g;
        for (const HpaEdge* edge : node->edges)
        {
            if (edge->from != node && edge->to != node)
                continue;
            HpaNode* other = edge->from == node ? edge->to : edge->from;
            // Saturating: a node file's costs must not wrap around.
            const std::uint64_t sum = std::uint64_t(g) + edge->cost;
            const std::uint32_t g2 = sum > 0xFFFFFFFFu ? 0xFFFFFFFFu : std::uint32_t(sum);
            auto known = m_absIndex.find(other);
            if (known != m_absIndex.end())
            {
                SearchNode& o = m_absNodes[std::size_t(known->second)];
                if (g2 < o.g)
                {
                    o.parent = id;
                    o.g = g2;
                    o.f = g2 + o.h;
                    m_absOpen->lowered(known->second);
                }
                continue;
            }
            SearchNode n{0, RouteSearch::octileCost(other->x, other->y, m_goalNode->x, m_goalNode->y), g2, other, id, -1};
            n.f = g2 + n.h;
            absPush(n);
        }
    }
    return false;
}

void HpaRoutePlanerT::buildAbstractPath(std::int32_t goalSearchNode)
{
    m_absPath.clear();
    std::int32_t id = goalSearchNode;
    while (m_absNodes[std::size_t(id)].parent >= 0)
    {
        m_absPath.push_back(m_absNodes[std::size_t(id)].node);
        id = m_absNodes[std::size_t(id)].parent;
    }
    m_absPath.push_back(m_startNode);
}

bool HpaRoutePlanerT::refinePath()
{
    const std::size_t n = m_absPath.size();
    if (n < 2)
        return false;
    RoutePoint current{m_absPath[n - 1]->x, m_absPath[n - 1]->y};
    std::int32_t c1 = m_absPath[n - 1]->clusterIndex, c2 = c1, c3 = c1;
    int state = 0;
    const HpaNode* previous = m_absPath[n - 1];
    for (std::size_t k = n - 1; k-- > 0;)
    {
        const HpaNode* node = m_absPath[k];
        if (state == 0 && node->clusterIndex != c1)
        {
            state = 1;
            c2 = node->clusterIndex;
        }
        else if (state == 1 && node->clusterIndex != c2)
        {
            state = 2;
            c3 = node->clusterIndex;
        }
        else if (state == 2 && node->clusterIndex != c3)
            state = 3;
        if (state == 3)
        {
            if (!searchClusters3(c1, c2, c3, current, {previous->x, previous->y}))
                return false;
            // Keep the cells up to where the walk leaves the first two clusters; the next
            // window starts there.
            const std::vector<RoutePoint>& path = m_search->path();
            const HpaCluster* r = &m_clusters[std::size_t(c1)];
            auto in = [](const HpaCluster* c, RoutePoint p) {
                return p.x >= c->x && p.y >= c->y && p.x < c->x + c->width && p.y < c->y + c->height;
            };
            int t = 0;
            bool moved = false;
            for (auto it = path.rbegin(); it != path.rend(); ++it)
            {
                if (in(r, *it))
                {
                    m_cellPath.push_back(*it);
                    continue;
                }
                if (t == 0 && in(&m_clusters[std::size_t(c2)], *it))
                {
                    ++t;
                    r = &m_clusters[std::size_t(c2)];
                    m_cellPath.push_back(*it);
                    continue;
                }
                current = *it;
                moved = true;
                break;
            }
            if (!moved && !m_cellPath.empty())
            {
                // The walk never left them: go on from its last cell instead of repeating it.
                current = m_cellPath.back();
                m_cellPath.pop_back();
            }
            m_search->reset();
            state = 1;
            c1 = c3;
            c2 = node->clusterIndex;
            c3 = node->clusterIndex;
        }
        previous = node;
    }
    return appendWindowPath(c1, c2, c3, current, {m_absPath[0]->x, m_absPath[0]->y});
}

bool HpaRoutePlanerT::smoothPath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY)
{
    m_usedAbstract = false;
    m_cellPath.clear();
    if (!m_grid || !inside(startX, startY) || !inside(goalX, goalY))
        return false;
    if (regionOf(startX, startY) != regionOf(goalX, goalY))
        return false;
    const RoutePoint start{startX, startY}, goal{goalX, goalY};
    if (startX / ClusterSide == goalX / ClusterSide && startY / ClusterSide == goalY / ClusterSide &&
        searchCluster(clusterOf(startX, startY), start, goal))
        return true;
    m_usedAbstract = true;
    insertEndpoints(start, goal);
    if (!m_startNode || !m_goalNode)
    {
        removeEndpoints();
        return false;
    }
    bool ok = false;
    if (abstractSearch())
    {
        ok = refinePath();
        if (!ok)
        {
            Tessel::LogSource& log = sceneLog();
            if (log.isEnabled(Tessel::LOG_E))
                log.log(Tessel::LOG_E, kSource, 2454, "====>>smoothPath()有bug[2]");
            m_cellPath.clear();
        }
    }
    removeEndpoints();
    clearAbstract();
    return ok;
}

void HpaRoutePlanerT::resetRequest()
{
    m_search->reset();
    m_startX = m_startY = m_goalX = m_goalY = -1;
    m_cellPath.clear();
}

bool HpaRoutePlanerT::findPath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                               std::vector<RoutePoint>& route, std::uint32_t, std::int32_t walkMode,
                               std::uint8_t allowNearest, std::uint8_t* cut)
{
    if (!m_grid || !inside(goalX, goalY) || !inside(startX, startY))
        return false;
    m_startX = startX;
    m_startY = startY;
    const RoutePoint start{startX, startY};
    RoutePoint goal{goalX, goalY};
    auto walkable = [this, walkMode](std::int32_t x, std::int32_t y) { return isWalkable(x, y, walkMode); };
    const std::int32_t goalCell = readCellRelaxed(m_grid->getCells()[std::size_t(cellIndex(goalX, goalY))]);
    if (!RouteSearch::chooseGoal(start, goal, goalCell, walkMode, allowNearest != 0, walkable))
    {
        resetRequest();
        return false;
    }
    m_goalX = goal.x;
    m_goalY = goal.y;
    if (!smoothPath(start.x, start.y, goal.x, goal.y))
    {
        resetRequest();
        return false;
    }
    // Cut before the first stop cell met from the start.
    std::size_t end = m_cellPath.size();
    bool wasCut = false;
    for (std::size_t i = 0; i < m_cellPath.size(); ++i)
        if (isStopCell(m_cellPath[i].x, m_cellPath[i].y))
        {
            end = i;
            wasCut = true;
            break;
        }
    route.assign(m_cellPath.rend() - std::ptrdiff_t(end), m_cellPath.rend());
    if (cut)
        *cut = wasCut ? 1 : 0;
    resetRequest();
    return true;
}
