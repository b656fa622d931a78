#pragma once
#include <cstdint>

struct CreatureHeadRow;
class IGlobalProvider;

// Reads the head columns of a creature's monster record: its title (column 3) becomes the
// subtitle and its head-name style (column 12) the name colour. The monster table has no
// function-icon column, so that field stays 0.
class CreatureHeadRowReader
{
public:
    explicit CreatureHeadRowReader(IGlobalProvider& provider) : m_provider(&provider) {}

    // False when the tables are not there or the creature has no record.
    bool operator()(std::int32_t creatureId, CreatureHeadRow& row) const;

private:
    IGlobalProvider* m_provider;
};
