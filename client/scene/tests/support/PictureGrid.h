#pragma once
// Scene grids drawn as text pictures (see NavBuilder.h for the cell characters), and files
// served to ResourceInputStream from memory.
#include "client/scene/CMap.h"
#include "client/scene/SceneGird.h"
#include "navbuilder/NavBuilder.h"
#include "tessel/filestream/IResourceGroups.h"
#include "tessel/filestream/ResourceInputStream.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

inline void loadPicture(SceneGird& grid, const std::string& text)
{
    NavBuilder::Picture picture;
    std::string error;
    ASSERT_TRUE(NavBuilder::parsePicture(text, picture, error)) << error;
    CMap* map = CMap::create();
    ASSERT_TRUE(map->resize(MapHeader{0, picture.width, picture.height}));
    for (std::uint32_t i = 0; i < picture.cells.size(); ++i)
        ASSERT_TRUE(map->setCell(i, &picture.cells[i]));
    ASSERT_TRUE(grid.loadFromMap(map));
    map->release();
}

// Rows of the picture joined with line feeds.
inline std::string rows(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\n";
    return text;
}

// Files by name, in memory; installed for the life of the object.
class MemoryFiles : public Tessel::IResourceGroups
{
public:
    MemoryFiles() { Tessel::ResourceInputStream::setResourceGroups(this); }
    ~MemoryFiles() override { Tessel::ResourceInputStream::setResourceGroups(nullptr); }

    void put(const std::string& name, const std::vector<char>& bytes) { m_files[name] = std::string(bytes.begin(), bytes.end()); }
    bool resourceExists(const char* path) override { return m_files.count(path) != 0; }
    Tessel::IResourceInputStream* openResource(const char* path) override
    {
        auto it = m_files.find(path);
        return it == m_files.end() ? nullptr : Tessel::ResourceInputStream::fromMemory(it->second);
    }

private:
    std::map<std::string, std::string> m_files;
};

// Every step of the route goes to one of the eight neighbours, over cells the test accepts.
template <class Walkable> ::testing::AssertionResult isStepRoute(const std::vector<RoutePoint>& route, Walkable walkable)
{
    for (std::size_t i = 0; i < route.size(); ++i)
    {
        if (!walkable(route[i].x, route[i].y))
            return ::testing::AssertionFailure() << "cell " << i << " (" << route[i].x << "," << route[i].y << ") is not walkable";
        if (i == 0)
            continue;
        const int dx = route[i].x - route[i - 1].x, dy = route[i].y - route[i - 1].y;
        if ((dx == 0 && dy == 0) || dx < -1 || dx > 1 || dy < -1 || dy > 1)
            return ::testing::AssertionFailure() << "step " << i << " from (" << route[i - 1].x << "," << route[i - 1].y
                                                 << ") to (" << route[i].x << "," << route[i].y << ")";
    }
    return ::testing::AssertionSuccess();
}
