#pragma once
#include "client/tables/BiologyTemplateRecord.h"
#include "client/tables/CreatePointRecord.h"
#include "client/tables/IBiologySystemCfg.h"
#include "client/tables/MonsterAIRecord.h"
#include "client/tables/MonsterCfgRecord.h"
#include "client/tables/MonsterMutualRecord.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tessel
{
class ITDBCFile;
}
class IEffectCfgParse;
class IEntityPropertyCfg;
class IMapCfg;

// The creature tables of the client folder. The per-map tables are read from
// "GameConfig/csv/Biology/<folder>/" for every map the map table lists.
class BiologyTableCfg : public IBiologySystemCfg
{
public:
    // The map table is asked for when the per-map tables load (null: no map).
    void setMapCfg(std::function<IMapCfg*()> maps) { m_maps = std::move(maps); }
    // Names of the AI property checks; none gives the key -1.
    void setEntityPropertyCfg(IEntityPropertyCfg* properties) { m_properties = properties; }
    // Without a parser the effect lists stay empty.
    void setEffectCfgParse(IEffectCfgParse* parse) { m_effectParse = parse; }
    // Reads the tables below another folder than the working one (the paths
    // in messages and reports stay relative to it).
    void setRoot(std::string root) { m_root = std::move(root); }

    bool create(std::FILE* report) override;
    const CreatePointTables* getCreatePointTables() override { return &m_createPoints; }
    const TemplateTables* getTemplateTables() override { return &m_templates; }
    const MonsterMap* getMonsterMap() override { return &m_monsters; }
    const PathTables* getPathTables() override { return &m_paths; }
    const MovePathRecord* findPath(std::int32_t mapId, std::int32_t pathId) override
    {
        return m_paths.find(mapId, pathId);
    }
    const StartRefreshEventTables* getStartRefreshEventTables() override { return &m_startRefreshEvents; }
    const StopRefreshEventTables* getStopRefreshEventTables() override { return &m_stopRefreshEvents; }
    const BiologyTemplateRecord* findTemplate(std::int32_t mapId, std::int32_t templateId) override
    {
        return m_templates.find(mapId, templateId);
    }
    const BiologyTemplateRecord* findTemplateWithBiology(std::int32_t mapId, std::int32_t biologyId) override;
    const MonsterCfgRecord* findMonster(std::int32_t monsterId) override;
    const CreatePointRecord* findCreatePoint(std::int32_t mapId, std::int32_t pointId) override
    {
        return m_createPoints.find(mapId, pointId);
    }
    const CreatePointRecord* findCreatePointByTemplate(std::int32_t mapId, std::int32_t templateId) override;
    const MovePathRecord* findSpareEntry(std::int32_t mapId, std::int32_t key) override
    {
        return m_spareTables.find(mapId, key);
    }
    CreateGroup getCreateGroup(std::int32_t mapId, std::int32_t groupId) override;
    const PathTables* getSpareTables() override { return &m_spareTables; }
    const CreateEventGroup* findCreateEvent(std::int32_t mapId, std::int32_t eventId) override
    {
        return m_createEvents.find(mapId, eventId);
    }
    const DeleteEventGroup* findDeleteEvent(std::int32_t mapId, std::int32_t eventId) override
    {
        return m_deleteEvents.find(mapId, eventId);
    }
    const StartRefreshEventGroup* findStartRefreshEvent(std::int32_t mapId, std::int32_t eventId) override
    {
        return m_startRefreshEvents.find(mapId, eventId);
    }
    const StopRefreshEventGroup* findStopRefreshEvent(std::int32_t mapId, std::int32_t eventId) override
    {
        return m_stopRefreshEvents.find(mapId, eventId);
    }
    const AIMap* getAIMap() override { return &m_aiRecords; }
    const MonsterAIRecord* findAI(std::int32_t aiId) override;
    const SpeechMap* getSpeechMap() override { return &m_speeches; }
    const AISpeechRecord* findSpeech(std::int32_t speechId) override;
    const MutualMap* getMutualMap() override { return &m_mutuals; }
    const MonsterMutualRecord* findMutual(std::int32_t mutualId) override;
    const CreateEventTables* getCreateEventTables() override { return &m_createEvents; }
    const DeleteEventTables* getDeleteEventTables() override { return &m_deleteEvents; }
    const StartRefreshEventTables* getStartRefreshEventTables2() override { return &m_startRefreshEvents; }
    const StopRefreshEventTables* getStopRefreshEventTables2() override { return &m_stopRefreshEvents; }

    // The steps of create, each on its own file or files.
    bool loadMonsters(std::FILE* report);
    bool loadTemplates(std::FILE* report);
    bool loadCreatePoints(std::FILE* report);
    bool loadAI(std::FILE* report);
    bool loadPaths(std::FILE* report);
    bool loadMutuals(std::FILE* report);
    bool loadSpeeches(std::FILE* report);
    // Reports every creation group whose chances do not add up to 100.
    void checkCreateGroups(std::FILE* report);

private:
    struct MapFolder
    {
        std::int32_t mapId;
        std::string folder;
    };
    // The maps of the map table whose folder name can stand in a path.
    std::vector<MapFolder> mapFolders() const;
    std::string full(const std::string& path) const { return m_root + path; }
    bool parseEffect(const std::string& text, EffectCfgRecord& out) const;
    void readMonster(const Tessel::ITDBCFile& file, unsigned record, MonsterCfgRecord& m, std::FILE* report) const;
    void readCreatePointFile(const std::string& path, std::int32_t mapId, std::FILE* report);
    void readTemplateFile(const std::string& path, std::int32_t mapId);
    void readPathFile(const std::string& path, std::int32_t mapId);
    void readMutualEntry(const std::string& cell, std::int32_t id, MutualEntry& entry, std::FILE* report) const;
    AIPropertyCheck readPropertyCheck(const std::string& cell) const;

    CreatePointTables m_createPoints;
    CreateEventTables m_createEvents;
    DeleteEventTables m_deleteEvents;
    PathTables m_spareTables;
    TemplateTables m_templates;
    MonsterMap m_monsters;
    AIMap m_aiRecords;
    PathTables m_paths;
    StartRefreshEventTables m_startRefreshEvents;
    StopRefreshEventTables m_stopRefreshEvents;
    MutualMap m_mutuals;
    SpeechMap m_speeches;

    std::function<IMapCfg*()> m_maps;
    IEntityPropertyCfg* m_properties = nullptr;
    IEffectCfgParse* m_effectParse = nullptr;
    std::string m_root;
};
