#pragma once
// The character records of the line server: packed, fixed-width, little-endian.
#include "tessel/string/StringUtil.h"

#include <cstddef>
#include <cstdint>
#include <string>

#pragma pack(push, 1)
// One character of the character list (module 0 sub 2).
struct CharacterRecord
{
    std::int64_t characterId;
    char16_t name[16]; // UTF-16, zero-terminated unless all 16 units are used
    std::uint8_t raceId;
    std::uint8_t unused41;
    std::uint8_t career; // 1..8
    std::uint8_t unused43;
    std::uint8_t level;
    std::uint8_t unused45[4];
    std::int32_t weaponItemId;
    std::int32_t suitId; // 0 none
    std::int8_t suitLevel;
    std::int8_t suitPieces;
    std::uint8_t unused59[27];

    // The name in GBK when it fits a buffer of that size with its zero; else empty.
    std::string gbkName(std::size_t bufferSize) const;
};

// Module 0 sub 4: the character to create.
struct CreateCharacterRecord
{
    std::uint8_t raceId;
    char name[24]; // GBK, zero-terminated: at most 23 bytes
    std::uint8_t reserved[2];
    std::uint8_t career;
};
#pragma pack(pop)
static_assert(sizeof(CharacterRecord) == 86, "a character record is 86 bytes");
static_assert(offsetof(CharacterRecord, raceId) == 40 && offsetof(CharacterRecord, level) == 44 &&
                  offsetof(CharacterRecord, weaponItemId) == 49 && offsetof(CharacterRecord, suitPieces) == 58,
              "character record offsets");
static_assert(sizeof(CreateCharacterRecord) == 28, "a creation record is 28 bytes");

// The name a creation record can carry: whole GBK characters up to 23 bytes.
inline std::string cutGbkName(const std::string& gbk, std::size_t maxBytes = 23)
{
    return Tessel::cutGbkName(gbk, maxBytes);
}
