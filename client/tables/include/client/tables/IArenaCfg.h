#pragma once
#include "client/tables/TableIntPair.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct ArenaLevelRecord
{
    std::int32_t id = 0;
    Tessel::String name;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    std::int32_t value4 = 0;
    float value5 = 0.0f;
    std::int32_t value6 = 0;
    float value7 = 0.0f;
    float value8 = 0.0f;
    float value9 = 0.0f;
    std::int32_t value10 = 0; // slave count limit
    std::int32_t value11 = 0;
    std::int32_t value12 = 0;
    std::int32_t value13 = 0;
};

// Columns 0 to 7; 5 and 7 are read as numbers with a fraction and truncated.
struct ArenaExpRecord
{
    std::int32_t values[8] = {};
};

struct ArenaRuleRecord
{
    std::int32_t id = 0;
    std::int32_t value1 = 0;
    std::int32_t value7 = 0;
    std::int32_t value8 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    std::int32_t value4 = 0;
    float value5 = 0.0f;
    std::vector<TableIntPair> additionalBuffs; // "a#b" stored as (b, a)
};

struct ArenaActorRecord
{
    std::int32_t values[12] = {}; // columns 0 to 11
    std::int32_t value13 = 0;
    std::int32_t value12 = 0;
    std::vector<std::int32_t> list14;
    std::vector<std::int32_t> list15;
};

struct ArenaPetRecord
{
    std::int32_t id = 0;
    std::int32_t value2 = 0; // the pet's id in the pet manager
    std::int32_t value4 = 0;
    Tessel::String text1;
    Tessel::String text3;
    std::vector<std::int32_t> list5;
};

struct ArenaRobotRecord
{
    std::int32_t id = 0;
    std::int32_t value1 = 0;
    Tessel::String name;
    std::int32_t value3 = 0;
    std::int32_t value4 = 0;
    std::int32_t value6 = 0;
    std::int32_t value5 = 0;
    std::vector<TableIntPair> naturalAttributes; // (property key, value)
    std::int32_t value8 = 0;
    std::int32_t value9 = 0;
    std::vector<std::int32_t> list10;
    std::vector<std::int32_t> list11;
    std::int32_t value12 = 0;
};

class IArenaCfg
{
public:
    template <class Record> using Map = std::unordered_map<std::int32_t, Record>;

    virtual const ArenaLevelRecord* findLevel(std::int32_t id) = 0;
    virtual const ArenaExpRecord* findExp(std::int32_t id) = 0;
    virtual const ArenaRuleRecord* findRule(std::int32_t id) = 0;
    virtual const ArenaActorRecord* findActor(std::int32_t id) = 0;
    virtual const ArenaPetRecord* findPet(std::int32_t id) = 0;
    virtual const ArenaRobotRecord* findRobot(std::int32_t id) = 0;
    virtual const Map<ArenaLevelRecord>& getLevelMap() = 0;
    virtual const Map<ArenaExpRecord>& getExpMap() = 0;
    virtual const Map<ArenaRuleRecord>& getRuleMap() = 0;
    virtual const Map<ArenaActorRecord>& getActorMap() = 0;
    virtual const Map<ArenaPetRecord>& getPetMap() = 0;
    virtual const Map<ArenaRobotRecord>& getRobotMap() = 0;
    // Reads the six arena files; true whatever they held.
    virtual bool loadAll() = 0;

protected:
    ~IArenaCfg() = default;
};

// For outside modules: a new, unloaded table on the tracked pool ("ArenaCfg"),
// null when none can be made; give it back with releaseArenaCfg.
extern "C" IArenaCfg* createArenaCfg();
extern "C" void releaseArenaCfg(IArenaCfg* table);
