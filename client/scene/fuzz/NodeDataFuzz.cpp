// The node-data reader against arbitrary bytes on a fixed maze: whatever the file holds, every
// node lies inside the grid, each in its own cluster's list once, and searches end cleanly.
#include "../../../tessel/fuzz/FuzzFiles.h"
#include "client/scene/CMap.h"
#include "client/scene/HpaRoutePlanerT.h"
#include "client/scene/SceneGird.h"
#include "tessel/filestream/IResourceGroups.h"
#include "tessel/filestream/ResourceInputStream.h"

#include <cstdlib>
#include <string>

namespace
{
const int kWidth = 48, kHeight = 40;

class OneFile : public Tessel::IResourceGroups
{
public:
    std::string bytes;
    bool resourceExists(const char* path) override { return std::string(path) == "HpaNodeData/data/fuzz.data"; }
    Tessel::IResourceInputStream* openResource(const char* path) override
    {
        return resourceExists(path) ? Tessel::ResourceInputStream::fromMemory(bytes) : nullptr;
    }
};

SceneGird& maze()
{
    static SceneGird grid;
    static bool made = false;
    if (!made)
    {
        made = true;
        CMap* map = CMap::create();
        map->resize(MapHeader{0, kWidth, kHeight});
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const bool wall = (x == 16 && y != 5) || (x == 33 && y != 30) || (y == 20 && x % 7 == 3);
                const std::int32_t value = wall ? 0 : 1;
                map->setCellAt(std::uint32_t(x), std::uint32_t(y), &value);
            }
        grid.loadFromMap(map);
        map->release();
    }
    return grid;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFiles::folder(); // installs the silent logger
    static OneFile files;
    files.bytes.assign(reinterpret_cast<const char*>(data), size);
    Tessel::ResourceInputStream::setResourceGroups(&files);
    HpaRoutePlanerT planner;
    planner.load(&maze(), "maps/fuzz");
    std::size_t listed = 0;
    for (const HpaCluster& c : planner.clusters())
        for (const auto& entry : c.nodes)
        {
            const HpaNode* n = entry.second;
            if (n->x >= kWidth || n->y >= kHeight || planner.clusterOf(n->x, n->y) != c.id ||
                entry.first != n->x + kWidth * n->y)
                std::abort();
            ++listed;
        }
    if (listed != planner.nodeCount())
        std::abort();
    std::vector<RoutePoint> route;
    std::uint8_t cut = 0;
    const int pairs[][4] = {{1, 1, 46, 38}, {40, 2, 2, 30}, {20, 10, 25, 36}};
    for (const auto& p : pairs)
    {
        route.clear();
        if (planner.findPath(p[0], p[1], p[2], p[3], route, 0, 1, 1, &cut) && !route.empty() &&
            (route.back().x != p[0] || route.back().y != p[1]))
            std::abort();
    }
    std::size_t after = 0;
    for (const HpaCluster& c : planner.clusters())
        after += c.nodes.size();
    if (after != listed)
        std::abort();
    Tessel::ResourceInputStream::setResourceGroups(nullptr);
    return 0;
}
