#pragma once
#include <cstdint>

class IEntitySystem;

// How each per-entity system is made, by system kind. Each subsystem enters
// the maker of its system when it comes up; a creator whose system has no
// maker yet makes nothing. Main thread only.
class EntitySystemMakers
{
public:
    using Maker = IEntitySystem* (*)();
    static const std::int32_t KindLimit = 128;

    // False for a kind outside 0..127.
    static bool set(std::int32_t systemKind, Maker maker);
    // Null when none was entered.
    static Maker get(std::int32_t systemKind);
    static void clear();
};
