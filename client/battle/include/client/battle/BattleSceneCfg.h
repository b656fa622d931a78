#pragma once
#include "client/battle/IBattleSceneCfg.h"

#include <string>

// "GameConfig/csv/BattleScene.csv", filled once at start-up; read-only afterwards.
class BattleSceneCfg : public IBattleSceneCfg
{
public:
    const BattleSceneInfo* find(std::int32_t sceneId) override;

    // False for a null path or a file that does not open; bad cells are logged and skipped.
    bool create(const char* path);

    // Cell grammars of the table; each appends to what the caller holds.
    static bool paraseStringList(const std::string& text, std::vector<Tessel::String>& out);
    static bool paraseIntList(const std::string& text, std::vector<std::int32_t>& out);
    // "id;n#n#..."; false, nothing changed, unless the text splits at ";" into two pieces.
    static bool paraseIdAndList(const std::string& text, BattleSceneIntGroup& out);
    static bool paraseIdLists(const std::string& text, std::vector<BattleSceneIntGroup>& out);
    static bool paraseResultList(const std::string& text, std::vector<BattleSceneCondition>& out);
    // "(npc#position)(npc#position)..."; an npc ending in "?" covers ten ids.
    static bool paraseNPCList(const std::string& text, std::vector<BattleSceneNpcSlot>& out);

private:
    std::unordered_map<std::int32_t, BattleSceneInfo> m_scenes;
};
