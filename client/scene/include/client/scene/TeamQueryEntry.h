#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// The server's records of team and player queries, stored as received.
#pragma pack(push, 1)
struct TeamQueryTeamEntry
{
    std::int32_t id;
    std::int32_t career;
    std::uint16_t level;
    std::uint8_t members;
    char name[21];
    char message[31];
};

struct TeamQueryPlayerEntry
{
    std::int32_t id;
    std::int32_t career;
    std::uint16_t level;
    char name[21];
    char message[31];
};
#pragma pack(pop)
static_assert(sizeof(TeamQueryTeamEntry) == 63, "team query entry is 63 bytes on the wire");
static_assert(sizeof(TeamQueryPlayerEntry) == 62, "player query entry is 62 bytes on the wire");

// A text field of a query record (name or message): up to its first NUL and
// never past the field, whether or not the sender ended it.
template <std::size_t N> inline std::string queryEntryText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
