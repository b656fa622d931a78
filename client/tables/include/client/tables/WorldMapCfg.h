#pragma once
#include "client/tables/IWorldMapCfg.h"

// World-map entries by id; a repeated id takes the later row.
class WorldMapCfg : public IWorldMapCfg
{
public:
    bool create(const char* path) override;
    const WorldMapRecord* findEntry(std::int32_t id) override;
    const EntryMap* getEntries() override { return &m_entries; }

private:
    EntryMap m_entries;
};
