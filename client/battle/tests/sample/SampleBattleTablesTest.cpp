#include "../../../../tessel/tests/support/TableTestSupport.h"
#include "KorvTestPath.h"
#include "client/battle/BattleSceneCfg.h"
#include "client/battle/FormationCfg.h"
#include "client/battle/LineupMgr.h"
#include "client/battle/LineupSystemCfg.h"

#include <gtest/gtest.h>

namespace
{
std::string dataFile(const char* name)
{
    return std::string(KORV_CLIENT_DATA) + "/GameConfig/csv/" + name;
}
} // namespace

// The client folder's battle tables load whole and quietly.
TEST(SampleBattleTables, LoadWithoutErrors)
{
    LogCapture log;
    BattleSceneCfg scenes;
    ASSERT_TRUE(scenes.create(dataFile("BattleScene.csv").c_str()));
    const BattleSceneInfo* scene = scenes.find(7001);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->npcSlots.size(), 3u);
    EXPECT_EQ(scene->effects18.size(), 1u);

    LineupMgr lineups;
    EXPECT_TRUE(lineups.load(dataFile("lineup.csv").c_str(), dataFile("lineup2.csv").c_str(),
                             dataFile("lineup3.csv").c_str()));
    EXPECT_TRUE(lineups.getLineupCfg().rowsDisjoint(1, 2)) << "a near and a far line-up";

    LineupSystemCfg system;
    ASSERT_TRUE(system.create(dataFile("LineupSystem.csv").c_str()));
    ASSERT_NE(system.find(1), nullptr);
    EXPECT_EQ(system.find(1)->list7, (std::vector<std::int32_t>{3, 4}));

    FormationCfg formations;
    formations.load(dataFile("Formation/Formation.csv").c_str());
    ASSERT_NE(formations.findDefault(1), nullptr);
    EXPECT_EQ(formations.findDefault(1)->id, 1);
    EXPECT_EQ(log.count("配置错误"), 0);
    EXPECT_EQ(log.count("打开失败"), 0);
}
