// The map archive reader against arbitrary bytes: an accepted file has exactly the cells its
// header names, reads back cell by cell inside the grid only, and saves back equal to the
// input but for the first word.
#include "../../../tessel/fuzz/FuzzFiles.h"
#include "client/scene/CMapManager.h"
#include "client/scene/IMap.h"
#include "client/scene/SceneGird.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CMapManager* manager = CMapManager::create();
    const std::string path = FuzzFiles::write("fuzz.map", data, size);
    IMap* map = manager->loadMap(path.c_str());
    if (!map)
        return 0;
    MapHeader header{};
    map->getHeader(&header);
    const std::uint64_t cells = std::uint64_t(header.width) * header.height;
    if (header.width == 0 || header.height == 0 || header.width > 65535 || header.height > 65535 ||
        12 + 4 * cells != size)
        std::abort();
    std::int32_t value = 0;
    if (map->getCell(std::uint32_t(cells), &value) || map->getCellAt(header.width, 0, &value) ||
        map->getCellAt(0, header.height, &value))
        std::abort();
    for (std::uint32_t i = 0; i < cells && i < 4096; ++i)
    {
        if (!map->getCell(i, &value) || std::memcmp(&value, data + 12 + 4 * std::size_t(i), 4) != 0)
            std::abort();
    }
    SceneGird grid;
    if (!grid.loadFromMap(map) || grid.getWidth() != std::int32_t(header.width))
        std::abort();
    const std::string out = FuzzFiles::folder() + "/fuzz-out.map";
    if (!map->saveAs(out.c_str()))
        std::abort();
    std::ifstream in(out, std::ios::binary);
    const std::vector<char> saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (saved.size() != size || std::memcmp(saved.data() + 4, data + 4, size - 4) != 0)
        std::abort();
    std::uint32_t first = 0;
    std::memcpy(&first, saved.data(), 4);
    if (first != size)
        std::abort();
    map->release();
    return 0;
}
