#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// A per-map table: one entry per map, in the order the maps were first met,
// each a hash map from a key to a record. A map id has one entry at most; an
// index by map id finds it without walking the entries.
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
        auto it = index.find(mapId);
        return it == index.end() ? nullptr : &entries[it->second].records;
    }
    RecordMap* findMap(std::int32_t mapId)
    {
        auto it = index.find(mapId);
        return it == index.end() ? nullptr : &entries[it->second].records;
    }
    // The map's records, appended empty when the map has no entry yet.
    RecordMap& mapEntry(std::int32_t mapId)
    {
        if (RecordMap* m = findMap(mapId))
            return *m;
        index.emplace(mapId, entries.size());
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

    // Appended to through mapEntry only, which keeps the index.
    std::vector<Entry> entries;
    std::unordered_map<std::int32_t, std::size_t> index;
};
