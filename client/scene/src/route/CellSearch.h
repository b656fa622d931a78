#pragma once
// The cell A* both route planners run: eight neighbours, 10 a straight step and 14 a diagonal
// one, optionally 4 more on a change of direction and the cell's edge penalty, and the
// propagation of a lowered cost through the nodes already reached. One node per cell, found
// through a per-cell index; the nodes and the index are reused from search to search.
#include "client/scene/RoutePoint.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace RouteSearch
{
// Steps by direction number: 1 west, 2 north-west, 3 north, 4 north-east, 5 east,
// 6 south-east, 7 south, 8 south-west (0: none).
const std::int32_t kStepX[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
const std::int32_t kStepY[9] = {0, 0, -1, -1, -1, 0, 1, 1, 1};
// Expansion order: the straight steps, then the diagonals.
const std::int32_t kExpandOrder[8] = {1, 3, 5, 7, 2, 6, 4, 8};

// 10 x the Euclidean distance, truncated.
inline std::uint32_t euclidCost(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const double dx = double(x1) - x0, dy = double(y1) - y0;
    return std::uint32_t(10.0 * std::sqrt(dx * dx + dy * dy));
}

// 10 per straight step and 14.14 per diagonal one of the shortest eight-neighbour walk, truncated.
inline std::uint32_t octileCost(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const double dx = std::fabs(double(x0) - x1), dy = std::fabs(double(y0) - y1);
    const double lo = dx < dy ? dx : dy, hi = dx < dy ? dy : dx;
    return std::uint32_t(10.0 * ((hi - lo) + 1.414 * lo));
}

// 2 for a walkable cell with a cell that cannot be walked on among its neighbours inside the
// grid (beyond the border does not count), else 0.
template <class Walkable>
void buildEdgePenalty(std::int32_t width, std::int32_t height, Walkable walkable, std::vector<std::uint8_t>& penalty)
{
    penalty.assign(std::size_t(width) * std::size_t(height), 0);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
        {
            if (!walkable(x, y))
                continue;
            for (std::int32_t d = 1; d <= 8; ++d)
            {
                const std::int32_t nx = x + kStepX[d], ny = y + kStepY[d];
                if (nx >= 0 && ny >= 0 && nx < width && ny < height && !walkable(nx, ny))
                {
                    penalty[std::size_t(x) + std::size_t(width) * std::size_t(y)] = 2;
                    break;
                }
            }
        }
}

// A half-open rectangle of cells.
struct CellRect
{
    std::int32_t x0, y0, x1, y1;
    bool contains(std::int32_t x, std::int32_t y) const { return x >= x0 && y >= y0 && x < x1 && y < y1; }
};

// A binary min-heap of node ids by the nodes' f (unsigned, no second key). Each node keeps its
// heap position (heapPos, -1 once popped), so a node whose f was lowered is sifted up in place.
template <class NodeT> class IndexedMinHeap
{
public:
    explicit IndexedMinHeap(std::vector<NodeT>& nodes) : m_nodes(nodes) {}

    bool empty() const { return m_heap.empty(); }
    void clear() { m_heap.clear(); }
    void push(std::int32_t id)
    {
        m_heap.push_back(id);
        siftUp(m_heap.size() - 1);
    }
    // The node of the smallest f, out of the heap.
    std::int32_t pop()
    {
        const std::int32_t best = m_heap.front();
        const std::int32_t last = m_heap.back();
        m_heap.pop_back();
        if (!m_heap.empty())
        {
            place(0, last);
            siftDown(0);
        }
        m_nodes[std::size_t(best)].heapPos = -1;
        return best;
    }
    // After the node's f went down; nothing for a node no longer in the heap.
    void lowered(std::int32_t id)
    {
        const std::int32_t pos = m_nodes[std::size_t(id)].heapPos;
        if (pos >= 0)
            siftUp(std::size_t(pos));
    }

private:
    bool less(std::int32_t a, std::int32_t b) const { return m_nodes[std::size_t(a)].f < m_nodes[std::size_t(b)].f; }
    void place(std::size_t pos, std::int32_t id)
    {
        m_heap[pos] = id;
        m_nodes[std::size_t(id)].heapPos = std::int32_t(pos);
    }
    void siftUp(std::size_t pos)
    {
        const std::int32_t id = m_heap[pos];
        while (pos > 0)
        {
            const std::size_t up = (pos - 1) / 2;
            if (!less(id, m_heap[up]))
                break;
            place(pos, m_heap[up]);
            pos = up;
        }
        place(pos, id);
    }
    void siftDown(std::size_t pos)
    {
        const std::size_t count = m_heap.size();
        const std::int32_t id = m_heap[pos];
        for (;;)
        {
            std::size_t child = 2 * pos + 1;
            if (child >= count)
                break;
            if (child + 1 < count && less(m_heap[child + 1], m_heap[child]))
                ++child;
            if (!less(m_heap[child], id))
                break;
            place(pos, m_heap[child]);
            pos = child;
        }
        place(pos, id);
    }

    std::vector<NodeT>& m_nodes;
    std::vector<std::int32_t> m_heap;
};

struct SearchOptions
{
    // Neighbours must lie in one of these; none: anywhere in the grid.
    const CellRect* rects = nullptr;
    int rectCount = 0;
    bool turnPenalty = true;
    // One byte a cell added to the cost of entering it; null for none.
    const std::uint8_t* edgePenalty = nullptr;
    // 0: unbounded.
    std::uint32_t expansionLimit = 0;
};

class CellSearch
{
public:
    // Sizes the per-cell index for a grid; forgets any earlier search.
    void prepare(std::int32_t width, std::int32_t height)
    {
        m_width = width;
        m_height = height;
        // The per-cell index is made by the first search: a map load need not pay for it.
        m_cellNode.clear();
        m_cellNode.shrink_to_fit();
        m_nodes.clear();
        m_heap.clear();
        m_path.clear();
    }

    // From start to goal (both inside the grid); true with path() from the goal back to the start.
    template <class Walkable>
    bool run(RoutePoint start, RoutePoint goal, std::uint32_t startH, Walkable walkable, const SearchOptions& options)
    {
        reset();
        if (!inside(start.x, start.y) || !inside(goal.x, goal.y))
            return false;
        if (m_cellNode.empty())
            m_cellNode.assign(std::size_t(m_width) * std::size_t(m_height), -1);
        m_goal = goal;
        const std::int32_t goalIndex = indexOf(goal.x, goal.y);
        pushNew(start.x, start.y, startH, 0, -1, 0);
        std::uint32_t counter = 0;
        while (!m_heap.empty())
        {
            const std::int32_t best = m_heap.pop();
            Node& n = m_nodes[std::size_t(best)];
            if (n.cellIndex == goalIndex)
            {
                buildPath(best);
                return true;
            }
            expand(best, walkable, options);
            if (options.expansionLimit != 0)
            {
                if (options.expansionLimit < counter + 1)
                    return false;
                counter += 2;
            }
        }
        return false;
    }

    // Cells from the goal back to the start.
    const std::vector<RoutePoint>& path() const { return m_path; }
    // g of the goal node of the last successful search.
    std::uint32_t goalCost() const { return m_goalCost; }
    std::uint32_t goalF() const { return m_goalF; }
    // Every node back to the pool, index and path emptied.
    void reset()
    {
        for (const Node& n : m_nodes)
            m_cellNode[std::size_t(n.cellIndex)] = -1;
        m_nodes.clear();
        m_heap.clear();
        m_path.clear();
    }
    void clearPath() { m_path.clear(); }

private:
    struct Node
    {
        std::uint32_t f, h, g;
        std::int32_t x, y, cellIndex;
        std::int32_t parent;
        std::int32_t children[8];
        std::int32_t dir;
        std::int32_t heapPos; // -1 once closed
    };

    bool inside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    std::int32_t indexOf(std::int32_t x, std::int32_t y) const { return x + m_width * y; }

    std::int32_t pushNew(std::int32_t x, std::int32_t y, std::uint32_t h, std::uint32_t g, std::int32_t parent,
                         std::int32_t dir)
    {
        const std::int32_t id = std::int32_t(m_nodes.size());
        Node n;
        n.f = g + h;
        n.h = h;
        n.g = g;
        n.x = x;
        n.y = y;
        n.cellIndex = indexOf(x, y);
        n.parent = parent;
        for (std::int32_t& c : n.children)
            c = -1;
        n.dir = dir;
        n.heapPos = -1;
        m_nodes.push_back(n);
        m_cellNode[std::size_t(n.cellIndex)] = id;
        m_heap.push(id);
        return id;
    }

    void addChild(Node& n, std::int32_t child)
    {
        for (std::int32_t& slot : n.children)
            if (slot < 0)
            {
                slot = child;
                return;
            }
    }
    bool hasFreeChildSlot(const Node& n) const { return n.children[7] < 0; }

    template <class Walkable> void expand(std::int32_t id, Walkable& walkable, const SearchOptions& options)
    {
        for (std::int32_t d : kExpandOrder)
        {
            const Node& n = m_nodes[std::size_t(id)];
            const std::int32_t x = n.x + kStepX[d], y = n.y + kStepY[d];
            if (!inside(x, y) || !walkable(x, y))
                continue;
            if (options.rectCount > 0)
            {
                bool in = false;
                for (int r = 0; r < options.rectCount && !in; ++r)
                    in = options.rects[r].contains(x, y);
                if (!in)
                    continue;
            }
            std::uint32_t step = (d & 1) ? 10 : 14;
            if (options.turnPenalty && n.dir != 0 && n.dir != d)
                step += 4;
            std::uint32_t g = n.g + step;
            if (options.edgePenalty)
                g += options.edgePenalty[indexOf(x, y)];
            relax(g, id, x, y, d);
        }
    }

    void relax(std::uint32_t g, std::int32_t from, std::int32_t x, std::int32_t y, std::int32_t d)
    {
        const std::int32_t known = m_cellNode[std::size_t(indexOf(x, y))];
        if (known >= 0)
        {
            Node& parent = m_nodes[std::size_t(from)];
            if (!hasFreeChildSlot(parent))
                return;
            addChild(parent, known);
            Node& o = m_nodes[std::size_t(known)];
            if (g >= o.g)
                return;
            o.parent = from;
            o.g = g;
            o.f = g + o.h;
            o.dir = d;
            if (o.heapPos >= 0)
                m_heap.lowered(known); // the heap stays valid under the lowered f
            else
                propagate(known);
            return;
        }
        const std::int32_t id = pushNew(x, y, euclidCost(x, y, m_goal.x, m_goal.y), g, from, d);
        addChild(m_nodes[std::size_t(from)], id);
    }

    // A lowered cost flows on to the nodes reached from this one.
    void propagate(std::int32_t id)
    {
        m_stack.clear();
        m_stack.push_back(id);
        while (!m_stack.empty())
        {
            const std::int32_t pid = m_stack.back();
            m_stack.pop_back();
            for (int s = 0; s < 8; ++s)
            {
                const Node& p = m_nodes[std::size_t(pid)];
                const std::int32_t cid = p.children[s];
                if (cid < 0)
                    break;
                Node& c = m_nodes[std::size_t(cid)];
                std::uint32_t step = (c.x == p.x || c.y == p.y) && !(c.x == p.x && c.y == p.y) ? 10 : 14;
                if (c.dir != p.dir && p.dir != 0)
                    step += 4;
                if (p.g + step < c.g)
                {
                    c.g = p.g + step;
                    c.f = c.g + c.h;
                    c.parent = pid;
                    m_heap.lowered(cid);
                    m_stack.push_back(cid);
                }
            }
        }
    }

    void buildPath(std::int32_t goalId)
    {
        m_path.clear();
        const Node& goal = m_nodes[std::size_t(goalId)];
        m_goalCost = goal.g;
        m_goalF = goal.f;
        std::int32_t id = goalId;
        while (m_nodes[std::size_t(id)].parent >= 0)
        {
            const Node& n = m_nodes[std::size_t(id)];
            m_path.push_back({n.x, n.y});
            id = n.parent;
        }
        m_path.push_back({m_nodes[std::size_t(id)].x, m_nodes[std::size_t(id)].y});
    }

    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    RoutePoint m_goal{0, 0};
    std::vector<std::int32_t> m_cellNode;
    std::vector<Node> m_nodes;
    IndexedMinHeap<Node> m_heap{m_nodes};
    std::vector<std::int32_t> m_stack;
    std::vector<RoutePoint> m_path;
    std::uint32_t m_goalCost = 0;
    std::uint32_t m_goalF = 0;
};
} // namespace RouteSearch
