// The game table readers against arbitrary bytes: the first byte picks the
// reader, the rest is its file (tables of several files read it for each). Every reader loads twice (a second load adds
// to the first) and answers a few lookups.
#include "../../../tessel/fuzz/FuzzFiles.h"
#include "client/battle/BattleSceneCfg.h"
#include "client/battle/FormationCfg.h"
#include "client/battle/LineupMgr.h"
#include "client/battle/LineupSystemCfg.h"
#include "client/skill/CommonSkillCfg.h"
#include "client/skill/MenPaiSkill.h"
#include "client/skill/SkillAutoLearnCfg.h"
#include "client/skill/SkillCfg.h"
#include "client/skill/SkillPerformanceCfg.h"
#include "client/skill/SkillProficientCfg.h"
#include "client/skill/SkillUpgradeCfg.h"
#include "client/skill/WoundedStateActionCfg.h"
#include "client/skill/menPaiDes.h"
#include "client/tables/ActiveSystemCfg.h"
#include "client/tables/ArenaCfg.h"
#include "client/tables/BattleDeathPunishCfg.h"
#include "client/tables/BattleHelpCfg.h"
#include "client/tables/BattleSceneRandomEventCfg.h"
#include "client/tables/CNewGuildCfg.h"
#include "client/tables/CardCollectionCfg.h"
#include "client/tables/DiscoveringTreasureAwardCfg.h"
#include "client/tables/DiscoveringTreasureCfg.h"
#include "client/tables/FirstPunchCfg.h"
#include "client/tables/FormulaCfg.h"
#include "client/tables/JijiRulvLingCfg.h"
#include "client/tables/LifeSkillCfg.h"
#include "client/tables/LifeSkillExpCfg.h"
#include "client/tables/MediaGiftCfg.h"
#include "client/tables/MonsterJoinAttack.h"
#include "client/tables/MountCfg.h"
#include "client/tables/MouseInfoCfg.h"
#include "client/tables/PVPHuoDongCfg.h"
#include "client/tables/PayCfg.h"
#include "client/tables/QTECfg.h"
#include "client/tables/ReliveCfg.h"
#include "client/tables/ReturnToCityCfg.h"
#include "client/tables/ShopSystemCfg.h"
#include "client/tables/TargetAwardCfg.h"
#include "client/tables/UnionQiangDaoCfg.h"
#include "client/tables/UnionSkillLearnCfg.h"
#include "client/tables/VipCfg.h"
#include "client/tables/WorldMapCfg.h"
#include "client/tables/XiuLianCfg.h"
#include "client/tables/BiologyTableCfg.h"
#include "client/tables/LogicObjCfg.h"
#include "client/tables/LogicObjCfgManager.h"
#include "client/tables/MonsterAIMapCfg.h"
#include "client/tables/RandomTargetCfg.h"
#include "client/battle/IEffectCfgParse.h"
#include "client/scene/IMapCfg.h"
#include "client/scene/MapInfo.h"
#include "client/tables/CameraPosInfoCfg.h"
#include "client/tables/CareerInfoWhenCreateCfg.h"
#include "client/tables/CreateeActorMovementCfg.h"
#include "client/tables/DifferentWeaponCfg.h"
#include "client/tables/EntityPropertyCfg.h"
#include "client/tables/LineDataCfg.h"
#include "client/tables/LoadingCfg.h"
#include "client/tables/MapCfg.h"
#include "client/tables/MapUnitMgr.h"
#include "client/tables/WeatherCfg.h"
#include "client/tables/RaceCfg.h"
#include "client/tables/UIEffectCfg.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>

namespace
{
template <class Table, class Load, class Probe> void twice(Load load, Probe probe)
{
    Table table;
    for (int i = 0; i < 2; ++i)
    {
        load(table);
        probe(table);
    }
}

// Built on an argument (the map table on its map units).
template <class Table, class Arg, class Load, class Probe> void twice(Arg& arg, Load load, Probe probe)
{
    Table table(&arg);
    for (int i = 0; i < 2; ++i)
    {
        load(table);
        probe(table);
    }
}

// Routes between every pair of the first maps, and their exits.
void probeRoutes(MapUnitMgr& units)
{
    std::vector<std::int32_t> maps;
    for (const auto& node : units.getMapNodeTable())
        if (maps.size() < 8)
            maps.push_back(node.first);
    for (std::int32_t from : maps)
        for (std::int32_t to : maps)
        {
            std::vector<std::int32_t> route;
            std::int32_t point[2] = {0, 0};
            std::int32_t medium = 0;
            units.getPathFromMapUnit(from, 0, 0, to, 1, 1, route, point, medium);
            units.getExitPoint(from, to, point);
        }
}

using Reader = std::function<void(const char*)>;

// The creature and random-target tables read fixed paths below a root: the
// input is copied to each file the reader opens.
const std::string& creatureRoot()
{
    static const std::string root = FuzzFiles::folder() + "/creatures/";
    return root;
}

void copyTo(const char* input, const char* rel)
{
    const std::filesystem::path to = creatureRoot() + rel;
    std::filesystem::create_directories(to.parent_path());
    // A plain read and write: copy_file's in-kernel copy is cut short by the fuzzer's timer signal.
    std::ifstream in(input, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(to, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One map, folder "m".
struct OneMap : IMapCfg
{
    OneMap()
    {
        maps[3].mapId = 3;
        maps[3].serverMapFolder = "m";
    }
    const std::unordered_map<std::int32_t, MapInfo>& getMapTable() override { return maps; }
    const MapInfo* find(std::int32_t id) override { return maps.count(id) ? &maps[id] : nullptr; }
    std::unordered_map<std::int32_t, MapInfo> maps;
};

// Accepts texts of an even length, so both the kept and the reported paths run.
struct EvenEffects : IEffectCfgParse
{
    bool parseEffectCfg(const char* text, EffectCfgRecord& out) override
    {
        out.text = text;
        return std::strlen(text) % 2 == 0;
    }
};

// A sink for the report lines, so they are formatted too.
std::FILE* reportSink()
{
    static std::FILE* sink = std::fopen("/dev/null", "w");
    return sink;
}

void creatures(const char* input, const std::function<void(BiologyTableCfg&)>& load)
{
    static OneMap maps;
    static EvenEffects effects;
    BiologyTableCfg table;
    table.setRoot(creatureRoot());
    table.setMapCfg([] { return &maps; });
    table.setEffectCfgParse(&effects);
    for (int i = 0; i < 2; ++i)
    {
        load(table);
        table.findMonster(1);
        table.findCreatePoint(3, 1);
        table.findCreatePointByTemplate(3, 1);
        table.getCreateGroup(3, 1);
        table.findTemplateWithBiology(3, 1);
        table.findPath(3, 1);
        table.findAI(1);
        table.findSpeech(1);
        table.findMutual(1);
    }
    (void)input;
}

// Draws of every kind and level with a counting draw function.
void randomTargets(RandomTargetCfg& t)
{
    unsigned n = 0;
    t.setDraw([&n] { return static_cast<int>(n++ * 2654435761u >> 1); });
    for (std::int32_t kind = 104; kind <= 114; ++kind)
        for (std::uint32_t level : {0u, 1u, 10u, 100u, 0xFFFFFFFFu})
        {
            RandomTargetResult out;
            t.makeRandomTarget(level, kind, out, 3);
        }
    std::vector<RandomWorldPos> all;
    t.getWorldPositions(3, all);
    t.getRandomWorldPos(3, false);
}

const Reader kReaders[] = {
    [](const char* p) { twice<RaceCfg>([&](RaceCfg& t) { t.create(p); }, [](RaceCfg& t) { t.findRace(1); }); },
    [](const char* p) {
        twice<CareerInfoWhenCreateCfg>([&](auto& t) { t.loadFrom(p); }, [](auto& t) { t.findCareer(1); });
    },
    [](const char* p) { twice<DifferentWeaponCfg>([&](auto& t) { t.loadFrom(p); }, [](auto& t) { t.findRace(1); }); },
    [](const char* p) { twice<CameraPosInfoCfg>([&](auto& t) { t.loadFrom(p); }, [](auto& t) { t.findScheme(0); }); },
    [](const char* p) {
        twice<CreateeActorMovementCfg>([&](auto& t) { t.loadFrom(p); }, [](auto& t) { t.getAllMovements(); });
    },
    [](const char* p) { twice<UIEffectCfg>([&](auto& t) { t.loadFrom(p); }, [](auto& t) { t.findEffect(1); }); },
    [](const char* p) {
        twice<EntityPropertyCfg>([&](auto& t) { t.create(p); },
                                 [](auto& t) { t.getPropertyText(t.getKeyByName("HP")); t.isEditable(-7); });
    },
    [](const char* p) { twice<LineDataCfg>([&](auto& t) { t.createFrom(p, nullptr); }, [](auto& t) { t.findLine(1); }); },
    [](const char* p) { twice<LoadingCfg>([&](auto& t) { t.createFrom(p); }, [](auto& t) { t.pickEntry(1); }); },
    [](const char* p) { twice<SkillCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.getSkillCfgItem(1); }); },
    [](const char* p) {
        twice<SkillUpgradeCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.getSkillUpgradeCfgItem(1, 1); });
    },
    [](const char* p) {
        twice<SkillProficientCfg>([&](auto& t) { t.create(p); },
                                  [](auto& t) { t.getSkillProficientCfgItem(t.getMaxId(), 1); });
    },
    [](const char* p) {
        twice<SkillPerformanceCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.getSkillPerformanceCfgItem(1); });
    },
    [](const char* p) {
        twice<MenPaiSkill>([&](auto& t) { t.create(p); }, [](auto& t) { t.getSectSkillRecord(1, 1, 1); });
    },
    [](const char* p) { twice<menPaiDes>([&](auto& t) { t.create(p); }, [](auto& t) { t.getSectDescription(1, 1); }); },
    [](const char* p) { twice<CommonSkillCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.getGroups(); }); },
    [](const char* p) {
        twice<SkillAutoLearnCfg>([&](auto& t) { t.create(p); },
                                 [](auto& t) {
                                     ISkillAutoLearnCfg::ItemList out;
                                     t.getFollowUps(4, 1, 0, 0, out);
                                 });
    },
    [](const char* p) {
        twice<WoundedStateActionCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.getWoundedStateAction(1); });
    },
    [](const char* p) {
        twice<DiscoveringTreasureCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.findFirstByFlag(true); });
    },
    [](const char* p) {
        twice<DiscoveringTreasureAwardCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.findByLevel(1); });
    },
    [](const char* p) { twice<ActiveSystemCfg>([&](auto& t) { t.loadFrom(p); }, [](auto& t) { t.findById(1); }); },
    [](const char* p) { twice<MouseInfoCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.getByStateType(35); }); },
    [](const char* p) {
        twice<BattleSceneRandomEventCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.findById(1); });
    },
    [](const char* p) { twice<PayCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.getPayCfgItem(8); }); },
    [](const char* p) {
        twice<FormulaCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.getFormulasOfSkill(0); });
    },
    [](const char* p) { twice<LifeSkillExpCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.findExp(1); }); },
    [](const char* p) { twice<LifeSkillCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.findLifeSkill(1); }); },
    [](const char* p) { twice<XiuLianCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.findLevel(1); }); },
    [](const char* p) { twice<UnionSkillLearnCfg>([&](auto& t) { t.createFrom(p); }, [](auto& t) { t.getSkills(); }); },
    [](const char* p) { twice<WorldMapCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.findEntry(1); }); },
    [](const char* p) {
        twice<ReturnToCityCfg>([&](auto& t) { t.createFrom(p); }, [](auto& t) { t.isOpen(10, 1); });
    },
    [](const char* p) { twice<MountCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.findMount(1); }); },
    [](const char* p) {
        twice<CardCollectionCfg>([&](auto& t) { t.loadFrom(p); }, [](auto& t) { t.findCollection(1); });
    },
    [](const char* p) {
        twice<ShopSystemCfg>([&](auto& t) { t.createFrom(p, p, p, nullptr); }, [](auto& t) { t.findShopItem(1); });
    },
    [](const char* p) { twice<VipCfg>([&](auto& t) { t.createFrom(p, nullptr); }, [](auto& t) { t.getVipAt(1); }); },
    [](const char* p) {
        twice<FirstPunchCfg>([&](auto& t) { t.createFrom(p, nullptr); }, [](auto& t) { t.findPackage(1); });
    },
    [](const char* p) {
        twice<MediaGiftCfg>([&](auto& t) { t.createFrom(p, p, nullptr); }, [](auto& t) { t.findPrivilegeGift(1); });
    },
    [](const char* p) {
        twice<TargetAwardCfg>([&](auto& t) { t.createFrom(p, nullptr); }, [](auto& t) { t.findTarget(1); });
    },
    [](const char* p) {
        twice<CNewGuildCfg>([&](auto& t) { t.loadFrom(p); },
                            [](auto& t) {
                                std::int32_t x = 0, y = 0;
                                t.getNodePosition(1, &x, &y);
                            });
    },
    [](const char* p) {
        twice<BattleHelpCfg>([&](auto& t) { t.createFrom(p, nullptr); }, [](auto& t) { t.findEntry(1, 1); });
    },
    [](const char* p) {
        twice<PVPHuoDongCfg>([&](auto& t) { t.loadFrom(p, p); }, [](auto& t) { t.findAward(1); });
    },
    [](const char* p) { twice<QTECfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.getValue(1); }); },
    [](const char* p) {
        twice<BattleDeathPunishCfg>([&](auto& t) { t.loadFrom(p); }, [](auto& t) { t.getPunish(1); });
    },
    [](const char* p) { twice<MonsterJoinAttack>([&](auto& t) { t.create(p); }, [](auto& t) { t.findEntry(1); }); },
    [](const char* p) {
        twice<JijiRulvLingCfg>([&](auto& t) { t.createFrom(p, p); }, [](auto& t) { t.findReward(1); });
    },
    [](const char* p) {
        twice<UnionQiangDaoCfg>([&](auto& t) { t.createFrom(p, p); }, [](auto& t) { t.findBattleRange(1); });
    },
    [](const char* p) { twice<ReliveCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.findRelive(1); }); },
    // The arena's six loaders all read the one file.
    [](const char* p) {
        twice<ArenaCfg>(
            [&](auto& t) {
                t.loadArenaLevelCfg(p);
                t.loadArenaExpCfg(p);
                t.loadArenaRuleCfg(p);
                t.loadArenaActorCfg(p);
                t.loadArenaPetCfg(p);
                t.loadArenaRobotCfg(p);
            },
            [](auto& t) { t.findRobot(1); });
    },
    [](const char* p) {
        copyTo(p, "GameConfig/csv/Biology/Monster.dbc");
        creatures(p, [](BiologyTableCfg& t) { t.loadMonsters(reportSink()); });
    },
    [](const char* p) {
        copyTo(p, "GameConfig/csv/Biology/m/CreateBiology.csv");
        creatures(p, [](BiologyTableCfg& t) { t.loadCreatePoints(reportSink()); });
    },
    [](const char* p) {
        copyTo(p, "GameConfig/csv/Biology/m/Template.csv");
        copyTo(p, "GameConfig/csv/Biology/m/path.csv");
        creatures(p, [](BiologyTableCfg& t) {
            t.loadTemplates(reportSink());
            t.loadPaths(reportSink());
        });
    },
    [](const char* p) {
        copyTo(p, "GameConfig/csv/AI/AI.csv");
        copyTo(p, "GameConfig/csv/AI/AISpeek.csv");
        creatures(p, [](BiologyTableCfg& t) {
            t.loadAI(reportSink());
            t.loadSpeeches(reportSink());
        });
    },
    [](const char* p) {
        copyTo(p, "GameConfig/csv/Biology/MonsterMutual.csv");
        creatures(p, [](BiologyTableCfg& t) { t.loadMutuals(reportSink()); });
    },
    [](const char* p) { twice<MonsterAIMapCfg>([&](auto& t) { t.createFrom(p); }, [](auto& t) { t.find(1); }); },
    [](const char* p) {
        twice<LogicObjCfg>([&](auto& t) { t.loadLogicObjCfg(p); },
                           [](auto& t) {
                               LogicObjCfgManager objects(&t);
                               objects.addLogicObjByEntityID(1, 1);
                               objects.getLogicObjByEntityID(1);
                           });
    },
    [](const char* p) {
        const char* const files[] = {"RandomWorldPosition.csv", "RandomCareerMission.csv", "RandomGhostKill.csv",
                                     "RandomTreasureFind.csv",  "RandomZhiYuan.csv",      "RandomRunExercise.csv",
                                     "RandomBanPaiShangYe.csv", "RandomBanPaiJianShe.csv"};
        for (const char* f : files)
            copyTo(p, (std::string("GameConfig/csv/Mission/") + f).c_str());
        BiologyTableCfg monsters;
        RandomTargetCfg t;
        t.setRoot(creatureRoot());
        t.setBiologyTableCfg(&monsters);
        for (int i = 0; i < 2; ++i)
        {
            t.create();
            randomTargets(t);
        }
    },
    [](const char* p) {
        twice<BattleSceneCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.find(0); t.find(1); });
    },
    [](const char* p) {
        twice<LineupCfg>([&](auto& t) { t.create(p); },
                         [](auto& t) { t.findPosition(1, 0, 0); t.rowsDisjoint(1, 2); t.getLineup(0); });
    },
    [](const char* p) {
        int mode = 0;
        LineupMgr lineups([&mode] { return mode; }, [](float sx, float sy, float& x, float& y) {
            x = sx;
            y = sy;
            return true;
        });
        lineups.load(p, p, p);
        for (mode = -1; mode <= 3; ++mode)
            lineups.getLineupPos(1, 1, 1);
    },
    [](const char* p) {
        twice<LineupSystemCfg>([&](auto& t) { t.create(p); }, [](auto& t) { t.find(1); });
    },
    [](const char* p) {
        twice<FormationCfg>([&](auto& t) { t.load(p); }, [](auto& t) { t.find(1); t.findDefault(1); });
    },
    [](const char* p) {
        for (int i = 0; i < 2; ++i)
        {
            WeatherCfg::InitFrom(p);
            WeatherCfg::getWeatherResource(1);
        }
    },
    // The map units and the map table registering its maps with them, then routes over both.
    [](const char* p) {
        twice<MapUnitMgr>([&](auto& t) { t.initFrom(p); }, [](auto& t) { probeRoutes(t); });
    },
    [](const char* p) {
        MapUnitMgr units;
        units.initFrom(p);
        twice<MapCfg>(units, [&](auto& t) { t.createFrom(p, p); }, [&](auto& t) {
            for (const auto& map : t.getMapTable())
                t.find(map.first);
            probeRoutes(units);
        });
    },
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t which = data[0] % (sizeof kReaders / sizeof kReaders[0]);
    const std::string path = FuzzFiles::write("table", data + 1, size - 1);
    kReaders[which](path.c_str());
    return 0;
}
