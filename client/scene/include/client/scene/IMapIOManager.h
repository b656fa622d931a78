#pragma once

class IMap;
struct MapHeader;

// Reads map archives into maps and makes new maps.
class IMapIOManager
{
public:
    // A map of width x height zero cells; null for a null name or header, or a size out of range.
    virtual IMap* createMap(const char* name, const MapHeader* header) = 0;
    // The map of the archive at path (resource group "World", else disk); null when it fails.
    virtual IMap* loadMap(const char* path) = 0;
    virtual void release() = 0;

protected:
    ~IMapIOManager() = default;
};
