// The registry on a copy of the built sample client folder.
#include "../../../../tessel/tests/support/TableTestSupport.h"
#include "client/battle/EffectCfgParse.h"
#include "client/skill/ISkillCfg.h"
#include "client/skill/menPaiDes.h"
#include "client/tables/ConfigFileMgr.h"
#include "client/tables/CreateConfigFileMgr.h"
#include "client/tables/RaceCfg.h"
#include "client/tables/IBiologySystemCfg.h"
#include "client/tables/IMonsterAIMapCfg.h"
#include "client/tables/IRandomTargetCfg.h"
#include "client/scene/ILogicObjCfg.h"
#include "tessel/memory/PoolNew.h"
#include "KorvTestPath.h"
#include "../creatures/FakeTableServices.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>

namespace
{
// The process works inside a copy of the client folder while it lives.
class SampleFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::copy(KORV_CLIENT_DATA, dir.path, std::filesystem::copy_options::recursive);
        old = std::filesystem::current_path();
        std::filesystem::current_path(dir.path);
    }
    void TearDown() override { std::filesystem::current_path(old); }

    void remove(const char* rel) { ASSERT_TRUE(std::filesystem::remove(dir.path / rel)) << rel; }

    // Index of the first line holding text, or -1.
    int lineOf(const std::string& text)
    {
        for (std::size_t i = 0; i < log.logger.lines.size(); ++i)
            if (log.logger.lines[i].second.find(text) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    }

    TempDir dir;
    std::filesystem::path old;
    LogCapture log;
};

const char* const kStart = "ConfigFileMgr::create 加载配置文件configmgr开始";
const char* const kEnd = "ConfigFileMgr::create 加载配置文件configmgr结束";
const char* const kSkillLines[] = {
    "ConfigFileMgr::create 开始加载配置文件 Skill.csv", "ConfigFileMgr::create 加载配置文件 Skill.csv 结束",
    "ConfigFileMgr::create 开始加载配置文件 SkillProficient.csv",
    "ConfigFileMgr::create 加载配置文件 SkillProficient.csv 结束",
    "ConfigFileMgr::create 开始加载配置文件SkillUpgrade.csv", "ConfigFileMgr::create 加载配置文件SkillUpgrade.csv结束"};
} // namespace

TEST_F(SampleFolder, TheSampleTreeLoads)
{
    ConfigFileMgr tables;
    ISkillCfg* skills = tables.getSkillCfg();
    ASSERT_TRUE(tables.create());
    EXPECT_EQ(skills, tables.getSkillCfg()) << "the same member before and after loading";

    int at = lineOf(kStart);
    ASSERT_GE(at, 0);
    for (const char* line : kSkillLines)
    {
        int next = lineOf(line);
        EXPECT_GT(next, at) << line;
        at = next;
    }
    EXPECT_GT(lineOf(kEnd), at);
    EXPECT_EQ(2, log.logger.lines[lineOf(kEnd)].first);
    EXPECT_EQ(0, log.count("文件打开失败")) << "every sample table opens";

    EXPECT_NE(nullptr, skills->getSkillCfgItem(1001));
    EXPECT_NE(nullptr, tables.getSkillUpgradeCfg()->getSkillUpgradeCfgItem(1002, 2));
    EXPECT_EQ(2, tables.getSkillProficientCfg()->getMaxId());
    EXPECT_NE(nullptr, tables.getSkillPerformanceCfg()->getSkillPerformanceCfgItem(5001));
    EXPECT_EQ(18, tables.getEntityPropertyCfg()->getKeyByName("等级"));
    EXPECT_NE(nullptr, tables.getWoundedStateActionCfg()->getWoundedStateAction(1));
    EXPECT_EQ(4u, tables.getRaceCfg()->getAllRaces().size());
    for (int scheme = 0; scheme <= 2; ++scheme)
        EXPECT_NE(nullptr, tables.getCameraPosInfoCfg()->findScheme(scheme)) << scheme;
    for (int career = 1; career <= 8; ++career)
        EXPECT_NE(nullptr, tables.getCareerInfoWhenCreateCfg()->findCareer(career)) << career;
    EXPECT_EQ(4u, tables.getDifferentWeaponCfg()->findRace(1)->weapons.size());
    EXPECT_FALSE(tables.getCreateeActorMovementCfg()->getAllMovements().empty());
    EXPECT_NE(nullptr, tables.getUIEffectCfg()->findEffect(2));
    EXPECT_NE(nullptr, tables.getSkillAutoLearnCfg()->getItems(4, 1));
    for (int line = 1; line <= 10; ++line)
        EXPECT_NE(nullptr, tables.getLineDataCfg()->findLine(line)) << line;
    for (int level = 1; level <= 10; ++level)
        EXPECT_NE(nullptr, tables.getLoadingCfg()->pickEntry(level)) << level;
    EXPECT_NE(nullptr, tables.getMenPaiSkill()->getSectSkillRecord(4, 0, 1));
    EXPECT_FALSE(tables.getCommonSkillCfg()->getGroups().empty());
    EXPECT_STREQ("提高斗士的攻击力", tables.getMenPaiDes()->getSectDescription(4, 0).description.c_str());

    EXPECT_NE(nullptr, tables.getArenaCfg()->findRobot(1));
    EXPECT_NE(nullptr, tables.getCardCollectionCfg()->findCollection(1));
    EXPECT_NE(nullptr, tables.getCNewGuildCfg()->findByEvent(1)) << "the client's guide table";
    EXPECT_FALSE(tables.getCNewGuildCfg()->hasNodeEvent(1, 0));
    EXPECT_NE(nullptr, tables.getShopSystemCfg()->findShop(1));
    EXPECT_NE(nullptr, tables.getVipCfg()->getVipAt(3));
    EXPECT_NE(nullptr, tables.getBattleHelpCfg()->findEntry(2, 2));

    // The second form's own tables stay empty in the client.
    EXPECT_EQ(5, tables.getQTECfg()->getValue(1));
    EXPECT_EQ(nullptr, tables.getReliveCfg()->findRelive(5));
    EXPECT_EQ(nullptr, tables.getJijiRulvLingCfg()->findBattleRange(1));
    EXPECT_EQ(nullptr, tables.getMonsterJoinAttack()->findEntry(1001));

    // The creature, logic-object and random-target tables; without a map table no map folder is read.
    IBiologySystemCfg* biology = tables.getBiologyTableCfg();
    ASSERT_NE(nullptr, biology);
    EXPECT_STREQ("城门守卫", biology->findMonster(1001)->text2.c_str());
    EXPECT_NE(nullptr, biology->findAI(2));
    EXPECT_NE(nullptr, biology->findSpeech(2));
    EXPECT_NE(nullptr, biology->findMutual(biology->findMonster(1002)->mutualId));
    EXPECT_TRUE(biology->getCreatePointTables()->entries.empty());
    ASSERT_NE(nullptr, tables.getLogicObjCfg());
    EXPECT_TRUE(tables.getLogicObjCfg()->getLogicObj(1)->blocksPathFinding);
    EXPECT_TRUE(tables.getLogicObjCfg()->getLogicObj(2)->operable);
    EXPECT_NE(nullptr, tables.getRandomTargetCfg()->findWorldPos(1));
    EXPECT_EQ(nullptr, tables.getMonsterAIMapCfg()->find(1)) << "the second form's table stays empty";
    EXPECT_EQ(0, log.count("跳过尚未接入的配置表"));
}

TEST_F(SampleFolder, TheSampleMapsCreaturesLoadThroughTheMapTable)
{
    FakeMapCfg maps;
    maps.add(1, "SampleTown");
    FakeEffects effects;
    ConfigFileMgr tables(TableServices{[&] { return &maps; }, {}, [&] { return &effects; }});
    ASSERT_TRUE(tables.create());
    IBiologySystemCfg* biology = tables.getBiologyTableCfg();
    EXPECT_NE(nullptr, biology->findCreatePoint(1, 1));
    EXPECT_NE(nullptr, biology->findTemplateWithBiology(1, 2001));
    EXPECT_EQ(3u, biology->findPath(1, 1)->points.size());
    EXPECT_EQ(2u, biology->getCreateGroup(1, 1).members.size());
    EXPECT_EQ(0, log.count("打开失败"));
    EXPECT_EQ(0, log.count("概率之和")) << "the sample group adds up to 100";
    EXPECT_EQ(1u, biology->findMutual(101)->entries[0].effects.size()) << "the registry hands its parser over";
}

// The effect parser handed over turns the sample skills' effect cells into records.
TEST_F(SampleFolder, TheSampleSkillEffectsParse)
{
    EffectCfgParse parser;
    ConfigFileMgr tables(TableServices{{}, {}, [&] { return &parser; }});
    ASSERT_TRUE(tables.create());
    const SkillCfgRecord* strike = tables.getSkillCfg()->getSkillCfgItem(1001);
    ASSERT_NE(nullptr, strike);
    ASSERT_EQ(1u, strike->effects.size());
    EXPECT_EQ(45, strike->effects[0].type);
    EXPECT_EQ(std::vector<float>{-100}, strike->effects[0].params);
    const SkillCfgRecord* stun = tables.getSkillCfg()->getSkillCfgItem(1003);
    ASSERT_NE(nullptr, stun);
    ASSERT_EQ(2u, stun->effects.size());
    EXPECT_EQ(105, stun->effects[0].type);
    EXPECT_EQ(65, stun->effects[1].type);
    EXPECT_EQ((std::vector<float>{3001, 3002}), stun->effects[1].params);
    EXPECT_EQ(0, log.count("配置错误"));
}

TEST_F(SampleFolder, AMissingTableFailsTheLoadButNotTheOthers)
{
    const char* const cases[][2] = {
        {"GameConfig/csv/Race.csv", "RaceCfg::create [GameConfig/csv/Race.csv]文件打开失败"},
        {"GameConfig/csv/MouseInfo.csv", "MouseInfoCfg::create [GameConfig/csv/MouseInfo.csv]文件打开失败"},
    };
    for (const auto& c : cases)
    {
        remove(c[0]);
        log.clear();
        ConfigFileMgr tables;
        EXPECT_FALSE(tables.create()) << c[0];
        EXPECT_EQ(1, log.count(c[1]));
        EXPECT_EQ(1, log.count("文件打开失败")) << "every other table loads";
        EXPECT_EQ(1, log.count(kStart));
        EXPECT_EQ(1, log.count(kEnd));
        EXPECT_NE(nullptr, tables.getSkillCfg()->getSkillCfgItem(1001)) << "tables before keep what they read";
        EXPECT_STREQ("提高斗士的攻击力", tables.getMenPaiDes()->getSectDescription(4, 0).description.c_str());
        std::filesystem::copy_file(std::filesystem::path(KORV_CLIENT_DATA) / c[0], dir.path / c[0]);
    }
}

TEST_F(SampleFolder, TheSecondFormWritesItsReport)
{
    remove("GameConfig/csv/Line/Line.csv");
    remove("GameConfig/csv/Loading.csv");
    remove("GameConfig/csv/MenPaiSkillDes.csv");
    const std::string reportPath = (dir.path / "report.txt").string();
    std::FILE* report = std::fopen(reportPath.c_str(), "w");
    ASSERT_NE(nullptr, report);
    ConfigFileMgr tables;
    EXPECT_FALSE(tables.create(report));
    std::fclose(report);
    EXPECT_EQ("error:[GameConfig/csv/Line/Line.csv]打开失败!\n", readAll(reportPath));
    EXPECT_EQ(0, log.count(kStart));
    EXPECT_EQ(0, log.count(kEnd));
    for (const char* line : kSkillLines)
        EXPECT_EQ(1, log.count(line)) << line;
    EXPECT_EQ(0, log.count("LoadingCfgUnit")) << "the loading table is the client's only";
    EXPECT_EQ(0, log.count("menPaiDes::create")) << "so is the sect description table";
    EXPECT_NE(nullptr, tables.getRaceCfg()->findRace(1));
    EXPECT_TRUE(tables.getCNewGuildCfg()->hasNodeEvent(1, 0)) << "the line server's guide table";
    EXPECT_EQ(10, tables.getQTECfg()->getValue(1));
    EXPECT_EQ(4, tables.getReliveCfg()->findRelive(5)->value2);
    EXPECT_NE(nullptr, tables.getPVPHuoDongCfg()->findAward(5));
    EXPECT_NE(nullptr, tables.getUnionQiangDaoCfg()->findBattleRange(60));
    EXPECT_EQ(nullptr, tables.getCNewGuildCfg()->findByEvent(0));
}

TEST_F(SampleFolder, TheSecondFormReportsAMissingVipTable)
{
    remove("GameConfig/csv/vip.csv");
    const std::string reportPath = (dir.path / "report.txt").string();
    std::FILE* report = std::fopen(reportPath.c_str(), "w");
    ASSERT_NE(nullptr, report);
    ConfigFileMgr tables;
    EXPECT_FALSE(tables.create(report));
    std::fclose(report);
    EXPECT_EQ("error:[GameConfig/csv/vip.csv]打开失败!\n", readAll(reportPath));
}

TEST(ConfigFileMgrMaker, MakesATrackedUnloadedRegistry)
{
    IConfigFileMgr* made = createConfigFileMgr();
    ASSERT_NE(nullptr, made);
    auto* header = reinterpret_cast<const Tessel::TrackHeader*>(reinterpret_cast<const char*>(made) -
                                                                Tessel::TrackHeaderSize);
    EXPECT_STREQ("ConfigFileMgr", header->pDataType);
    EXPECT_TRUE(made->getRaceCfg()->getAllRaces().empty()) << "nothing loaded";
    Tessel::poolDestroy(static_cast<ConfigFileMgr*>(made), Tessel::GlobalData::getSharedPool());
}

// The creation window lists race group 0 under its male button and group 1 under the female one.
TEST(SampleRaces, EachRaceOfASexStandsUnderItsButton)
{
    RaceCfg races;
    ASSERT_TRUE(races.create((std::string(KORV_CLIENT_DATA) + "/GameConfig/csv/Race.csv").c_str()));
    const struct
    {
        const char* name;
        std::int32_t group;
    } sexes[] = {{"男", 0}, {"女", 1}};
    int sexed = 0;
    for (const RaceRecord& race : races.getAllRaces())
        for (const auto& sex : sexes)
            if (std::string(race.column4Text.c_str()).find(sex.name) != std::string::npos)
            {
                EXPECT_EQ(sex.group, race.listGroup) << "race " << race.raceId;
                ++sexed;
            }
    EXPECT_EQ(2, sexed);
}
