#pragma once
#include "client/tables/IArenaCfg.h"

#include <string>

// The six arena tables, each by its column-0 id; a repeated id takes the later row.
class ArenaCfg : public IArenaCfg
{
public:
    const ArenaLevelRecord* findLevel(std::int32_t id) override { return find(m_levels, id); }
    const ArenaExpRecord* findExp(std::int32_t id) override { return find(m_exp, id); }
    const ArenaRuleRecord* findRule(std::int32_t id) override { return find(m_rules, id); }
    const ArenaActorRecord* findActor(std::int32_t id) override { return find(m_actors, id); }
    const ArenaPetRecord* findPet(std::int32_t id) override { return find(m_pets, id); }
    const ArenaRobotRecord* findRobot(std::int32_t id) override { return find(m_robots, id); }
    const Map<ArenaLevelRecord>& getLevelMap() override { return m_levels; }
    const Map<ArenaExpRecord>& getExpMap() override { return m_exp; }
    const Map<ArenaRuleRecord>& getRuleMap() override { return m_rules; }
    const Map<ArenaActorRecord>& getActorMap() override { return m_actors; }
    const Map<ArenaPetRecord>& getPetMap() override { return m_pets; }
    const Map<ArenaRobotRecord>& getRobotMap() override { return m_robots; }
    bool loadAll() override;

    // Each loader reads its file from the folder given (the client's is "GameConfig/csv/Arena/").
    void loadFrom(const std::string& folder);
    void loadArenaLevelCfg(const std::string& path);
    void loadArenaExpCfg(const std::string& path);
    void loadArenaRuleCfg(const std::string& path);
    void loadArenaActorCfg(const std::string& path);
    void loadArenaPetCfg(const std::string& path);
    void loadArenaRobotCfg(const std::string& path);

private:
    template <class Record> static const Record* find(const Map<Record>& map, std::int32_t id)
    {
        auto it = map.find(id);
        return it == map.end() ? nullptr : &it->second;
    }

    Map<ArenaLevelRecord> m_levels;
    Map<ArenaExpRecord> m_exp;
    Map<ArenaRuleRecord> m_rules;
    Map<ArenaActorRecord> m_actors;
    Map<ArenaPetRecord> m_pets;
    Map<ArenaRobotRecord> m_robots;
};
