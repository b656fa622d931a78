#pragma once
#include <cstdint>
#include <unordered_map>

// A row of a monster refresh table. The client reads none of these tables:
// their maps stay empty and their lookups answer null.
struct MonsterRefreshRecord
{
    std::int32_t id = 0;
};

using MonsterRefreshMap = std::unordered_map<std::int32_t, MonsterRefreshRecord>;
