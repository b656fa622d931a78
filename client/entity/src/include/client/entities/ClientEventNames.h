#pragma once
#include <cstddef>
#include <cstdint>

// The names of the global and the entity event ids, for code driven by data
// (guide steps name their triggers). Two separate maps; a name is matched
// byte for byte. Main thread only.
class ClientEventNames
{
public:
    static void clear();
    // Inserting keeps the first entry of a name, so a second build changes nothing.
    static void buildGlobal();
    static void buildEntity();
    // -1 for a null or unknown name.
    static std::int32_t findGlobal(const char* name);
    static std::int32_t findEntity(const char* name);
    static std::size_t globalCount();
    static std::size_t entityCount();
};
