#pragma once
#include "client/tables/IBattleSceneRandomEventCfg.h"

#include <map>

// Battle random events by id; a repeated id takes the later row.
class BattleSceneRandomEventCfg : public IBattleSceneRandomEventCfg
{
public:
    const RandomEventRecord* findById(std::int32_t id) override;
    bool create(const char* path);

    // "<skill kind>#<target kind>" in the file's words.
    static void parseKinds(const std::string& cell, std::uint8_t& skillKind, std::uint8_t& targetKind);

private:
    std::map<std::int32_t, RandomEventRecord> m_events;
};
