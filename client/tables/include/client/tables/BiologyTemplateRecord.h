#pragma once
#include <cstdint>
#include <vector>

struct BiologyWeight
{
    std::int32_t biologyId = 0;
    std::int32_t weight = 0;
};

// One creature template of a map's Template.csv.
struct BiologyTemplateRecord
{
    std::int32_t templateId = 0;
    std::vector<BiologyWeight> biologies;
    std::int32_t refreshTime1 = 0;
    std::int32_t refreshTime2 = 0;
    std::int32_t mapId = 0;
};

// One path of a map's path.csv; every point holds x in its low 16 bits and
// y in its high 16 bits, both signed.
struct MovePathRecord
{
    std::int32_t pathId = 0;
    std::int32_t pathValue2 = 0;
    std::int32_t pathValue1 = 0;
    std::vector<std::uint32_t> points;
    std::int32_t mapId = 0;

    static std::int16_t pointX(std::uint32_t p) { return static_cast<std::int16_t>(p & 0xFFFFu); }
    static std::int16_t pointY(std::uint32_t p) { return static_cast<std::int16_t>(p >> 16); }
};
