#pragma once
#include "client/scene/RoutePoint.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ISceneGird;
namespace RouteSearch
{
class CellSearch;
template <class NodeT> class IndexedMinHeap;
}

struct HpaEdge;

// An entrance node of a cluster: read from the map's node-data file, or a start or goal
// node a search adds for its time.
struct HpaNode
{
    std::uint16_t x;
    std::uint16_t y;
    std::int32_t clusterIndex;
    std::uint8_t temporary;
    std::vector<HpaEdge*> edges; // in order of addition
};

struct HpaEdge
{
    HpaNode* from;
    HpaNode* to;
    std::uint32_t cost; // 10 a straight step, 14 a diagonal one
};

// A block of up to 16 x 16 cells.
struct HpaCluster
{
    std::int16_t id;
    std::int16_t clusterColumn;
    std::int16_t clusterRow;
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t width;
    std::uint16_t height;
    std::map<std::int32_t, HpaNode*> nodes; // by cell index
};

// Long walks in two levels: A* over the entrance nodes between 16 x 16 clusters, then cell
// searches through windows of three clusters. Built on the main thread at a map load, then
// used by the path worker alone; a load must not overlap a search.
class HpaRoutePlanerT
{
public:
    static constexpr std::int32_t ClusterSide = 16;

    HpaRoutePlanerT();
    ~HpaRoutePlanerT();
    HpaRoutePlanerT(const HpaRoutePlanerT&) = delete;
    HpaRoutePlanerT& operator=(const HpaRoutePlanerT&) = delete;

    // Region labels, clusters, the entrance nodes of "HpaNodeData/data/<last piece of name>.data"
    // (resource group "HpaPreProcess") and the edge penalties of the grid. A missing or broken
    // node file leaves the planner without entrances: only searches inside one cluster succeed.
    bool load(ISceneGird* grid, const char* name);

    // As CRoutePlanerT::findPath (the limit is not used): the route from the goal (or the cell
    // before a stop cell) back to the start.
    bool findPath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                  std::vector<RoutePoint>& route, std::uint32_t limit, std::int32_t walkMode,
                  std::uint8_t allowNearest, std::uint8_t* cut);
    // Start to goal into cellPath(); false for separate regions or no route.
    bool smoothPath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY);

    // False outside the grid or without 0x1; mode 1: none of 0x270; modes 2 and 3: not 0x2 either.
    bool isWalkable(std::int32_t x, std::int32_t y, std::int32_t mode) const;
    bool isStopCell(std::int32_t x, std::int32_t y) const;

    // The walk cost between two cells of a cluster inside it (mode 1, no turn or edge costs);
    // -1 for different regions or no walk, 0 for the same cell.
    std::int32_t clusterCost(std::int32_t cluster, RoutePoint a, RoutePoint b);

    // What load built, for the navigation tools and tests.
    std::int32_t clusterRows() const { return m_clusterRows; }
    std::int32_t clustersPerRow() const { return m_clustersPerRow; }
    const std::vector<HpaCluster>& clusters() const { return m_clusters; }
    std::int32_t clusterOf(std::int32_t x, std::int32_t y) const;
    // 0 for a cell that cannot be walked on (or outside the grid).
    std::int32_t regionOf(std::int32_t x, std::int32_t y) const;
    std::size_t nodeCount() const { return m_nodes.size(); }
    std::size_t edgeCount() const { return m_edges.size(); }
    const std::vector<RoutePoint>& cellPath() const { return m_cellPath; }
    // Whether the last smoothPath went through the entrance graph.
    bool usedAbstractGraph() const { return m_usedAbstract; }

private:
    struct SearchNode
    {
        std::uint32_t f, h, g;
        HpaNode* node;
        std::int32_t parent; // index into m_absNodes, -1 for the start
        std::int32_t heapPos; // -1 once closed
    };

    void freeGraph();
    void labelRegions();
    void buildClusters();
    void readNodeFile(const std::string& fileName);
    void buildEdgePenalty();
    // searchClusters3, its cells appended to cellPath.
    bool appendWindowPath(std::int32_t c1, std::int32_t c2, std::int32_t c3, RoutePoint start, RoutePoint goal);
    bool searchCluster(std::int32_t cluster, RoutePoint start, RoutePoint goal);
    bool searchClusters3(std::int32_t c1, std::int32_t c2, std::int32_t c3, RoutePoint start, RoutePoint goal);
    void insertEndpoints(RoutePoint start, RoutePoint goal);
    HpaNode* insertEndpoint(RoutePoint cell);
    void removeEndpoints();
    void removeEndpoint(HpaNode* node);
    bool abstractSearch();
    void buildAbstractPath(std::int32_t goalSearchNode);
    bool refinePath();
    void clearAbstract();
    void resetRequest();
    bool inside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    std::int32_t cellIndex(std::int32_t x, std::int32_t y) const { return x + m_width * y; }
    bool clusterContains(std::int32_t cluster, std::int32_t x, std::int32_t y) const;
    std::int32_t absPush(const SearchNode& n);

    std::int32_t m_width = -1;
    std::int32_t m_height = -1;
    std::int32_t m_startX = -1;
    std::int32_t m_startY = -1;
    std::int32_t m_goalX = -1;
    std::int32_t m_goalY = -1;
    ISceneGird* m_grid = nullptr;
    std::unique_ptr<RouteSearch::CellSearch> m_search;
    std::vector<std::uint8_t> m_edgePenalty;
    std::int32_t m_clusterRows = 0;
    std::int32_t m_clustersPerRow = 0;
    std::vector<std::int32_t> m_regionOfCell;
    std::vector<HpaCluster> m_clusters;
    std::vector<std::unique_ptr<HpaNode>> m_nodes;
    std::vector<std::unique_ptr<HpaEdge>> m_edges;
    std::vector<std::unique_ptr<HpaEdge>> m_tempEdges;
    HpaNode* m_startNode = nullptr;
    HpaNode* m_goalNode = nullptr;
    std::vector<SearchNode> m_absNodes;
    std::unique_ptr<RouteSearch::IndexedMinHeap<SearchNode>> m_absOpen;
    std::unordered_map<const HpaNode*, std::int32_t> m_absIndex;
    std::vector<HpaNode*> m_absPath;
    std::vector<RoutePoint> m_cellPath;
    bool m_usedAbstract = false;
};
