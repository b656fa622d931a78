#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

// A per-map table: one entry per map, in the order the maps were first met,
// each a hash map from a key to a record. A lookup takes the first entry of
// the map id.
template <class Record> struct MapKeyedTable
{
    using RecordMap = std::unordered_map<std::int32_t, Record>;
    struct Entry
    {
        std::int32_t mapId = 0;
        RecordMap records;
    };

    const RecordMap* findMap(std::int32_t mapId) const
    {
        for (const Entry& e : entries)
            if (e.mapId == mapId)
                return &e.records;
        return nullptr;
    }
    RecordMap* findMap(std::int32_t mapId)
    {
        for (Entry& e : entries)
            if (e.mapId == mapId)
                return &e.records;
        return nullptr;
    }
    // The map's records, appended empty when the map has no entry yet.
    RecordMap& mapEntry(std::int32_t mapId)
    {
        if (RecordMap* m = findMap(mapId))
            return *m;
        entries.push_back(Entry{mapId, {}});
        return entries.back().records;
    }
    const Record* find(std::int32_t mapId, std::int32_t key) const
    {
        const RecordMap* m = findMap(mapId);
        if (!m)
            return nullptr;
        auto it = m->find(key);
        return it == m->end() ? nullptr : &it->second;
    }

    std::vector<Entry> entries;
};
