#pragma once
#include "client/tables/MapKeyedTable.h"

#include <cstdint>
#include <cstdio>
#include <unordered_map>

struct AISpeechRecord;
struct BiologyTemplateRecord;
struct CreateEventGroup;
struct CreateGroup;
struct CreatePointRecord;
struct DeleteEventGroup;
struct MonsterAIRecord;
struct MonsterCfgRecord;
struct MonsterMutualRecord;
struct MovePathRecord;
struct StartRefreshEventGroup;
struct StopRefreshEventGroup;

// The creature tables: monsters, each map's creation points, events,
// templates and paths, the monster AI with its speech, and the interactions.
// Pointers point into the table; null is "not found".
class IBiologySystemCfg
{
public:
    using CreatePointTables = MapKeyedTable<CreatePointRecord>;
    using CreateEventTables = MapKeyedTable<CreateEventGroup>;
    using DeleteEventTables = MapKeyedTable<DeleteEventGroup>;
    using StartRefreshEventTables = MapKeyedTable<StartRefreshEventGroup>;
    using StopRefreshEventTables = MapKeyedTable<StopRefreshEventGroup>;
    using TemplateTables = MapKeyedTable<BiologyTemplateRecord>;
    using PathTables = MapKeyedTable<MovePathRecord>;
    using MonsterMap = std::unordered_map<std::int32_t, MonsterCfgRecord>;
    using AIMap = std::unordered_map<std::int32_t, MonsterAIRecord>;
    using SpeechMap = std::unordered_map<std::int32_t, AISpeechRecord>;
    using MutualMap = std::unordered_map<std::int32_t, MonsterMutualRecord>;

    // Loads every table; true whatever it found (each step reports its own faults).
    virtual bool create(std::FILE* report) = 0;
    virtual const CreatePointTables* getCreatePointTables() = 0;
    virtual const TemplateTables* getTemplateTables() = 0;
    virtual const MonsterMap* getMonsterMap() = 0;
    virtual const PathTables* getPathTables() = 0;
    virtual const MovePathRecord* findPath(std::int32_t mapId, std::int32_t pathId) = 0;
    virtual const StartRefreshEventTables* getStartRefreshEventTables() = 0;
    virtual const StopRefreshEventTables* getStopRefreshEventTables() = 0;
    virtual const BiologyTemplateRecord* findTemplate(std::int32_t mapId, std::int32_t templateId) = 0;
    virtual const BiologyTemplateRecord* findTemplateWithBiology(std::int32_t mapId, std::int32_t biologyId) = 0;
    virtual const MonsterCfgRecord* findMonster(std::int32_t monsterId) = 0;
    virtual const CreatePointRecord* findCreatePoint(std::int32_t mapId, std::int32_t pointId) = 0;
    virtual const CreatePointRecord* findCreatePointByTemplate(std::int32_t mapId, std::int32_t templateId) = 0;
    // Nothing fills the spare tables: always null.
    virtual const MovePathRecord* findSpareEntry(std::int32_t mapId, std::int32_t key) = 0;
    virtual CreateGroup getCreateGroup(std::int32_t mapId, std::int32_t groupId) = 0;
    virtual const PathTables* getSpareTables() = 0;
    virtual const CreateEventGroup* findCreateEvent(std::int32_t mapId, std::int32_t eventId) = 0;
    virtual const DeleteEventGroup* findDeleteEvent(std::int32_t mapId, std::int32_t eventId) = 0;
    virtual const StartRefreshEventGroup* findStartRefreshEvent(std::int32_t mapId, std::int32_t eventId) = 0;
    virtual const StopRefreshEventGroup* findStopRefreshEvent(std::int32_t mapId, std::int32_t eventId) = 0;
    virtual const AIMap* getAIMap() = 0;
    virtual const MonsterAIRecord* findAI(std::int32_t aiId) = 0;
    virtual const SpeechMap* getSpeechMap() = 0;
    virtual const AISpeechRecord* findSpeech(std::int32_t speechId) = 0;
    virtual const MutualMap* getMutualMap() = 0;
    virtual const MonsterMutualRecord* findMutual(std::int32_t mutualId) = 0;
    virtual const CreateEventTables* getCreateEventTables() = 0;
    virtual const DeleteEventTables* getDeleteEventTables() = 0;
    // The same tables as the earlier slots of these names.
    virtual const StartRefreshEventTables* getStartRefreshEventTables2() = 0;
    virtual const StopRefreshEventTables* getStopRefreshEventTables2() = 0;

protected:
    ~IBiologySystemCfg() = default;
};
