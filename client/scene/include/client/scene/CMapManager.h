#pragma once
#include "client/scene/IMapIOManager.h"

// The process's one map reader.
class CMapManager : public IMapIOManager
{
public:
    static CMapManager* create();

    IMap* createMap(const char* name, const MapHeader* header) override;
    IMap* loadMap(const char* path) override;
    void release() override;

    // Made by create, ended by release.
    CMapManager() = default;
    ~CMapManager() = default;
};
