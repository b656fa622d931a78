#include "client/tables/RandomTargetCfg.h"

#include "client/item/IItemManager.h"
#include "client/tables/IBiologySystemCfg.h"
#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

#include <cstdlib>

namespace
{
IntList intList(const std::string& cell)
{
    IntList out;
    for (const Tessel::String& p : splitCell(cell, "#"))
        out.push_back(pieceInt(p));
    return out;
}

WeightedLists weightedLists(const std::string& cell)
{
    WeightedLists out;
    for (const Tessel::String& entry : splitCell(cell, ";"))
    {
        std::vector<Tessel::String> p = splitCell(entry, "#");
        if (p.size() < 2)
            continue;
        WeightedIdList list;
        list.weight = pieceInt(p[0]);
        for (std::size_t i = 1; i < p.size(); ++i)
            list.ids.push_back(pieceInt(p[i]));
        out.push_back(std::move(list));
    }
    return out;
}

std::vector<IntList> listOfLists(const std::string& cell)
{
    std::vector<IntList> out;
    for (const Tessel::String& group : splitCell(cell, ";"))
    {
        IntList list = intList(group.str());
        if (!list.empty())
            out.push_back(std::move(list));
    }
    return out;
}

// The chance and list columns several target tables share, from their first column on.
template <class R> void itemBand(const TableReader& t, int row, int col, R& r)
{
    r.itemChance = t.getInt(row, col);
    r.itemLists = weightedLists(t.getString(row, col + 1));
}
template <class R> void band29(const TableReader& t, int row, int col, R& r)
{
    r.chance29 = t.getInt(row, col);
    r.lists29 = weightedLists(t.getString(row, col + 1));
}
template <class R> void monsterBand(const TableReader& t, int row, int col, R& r)
{
    r.monsterChance = t.getInt(row, col);
    r.monsterIds = intList(t.getString(row, col + 1));
    r.monsterMapIds = intList(t.getString(row, col + 2));
}

// Opens a target file and hands every row to read; a later row of an id replaces the earlier.
template <class Record, class Read>
void loadTargets(const std::string& path, const char* failure, std::map<std::int32_t, Record>& table, Read read)
{
    TableReader t;
    if (!t.open(path.c_str()))
    {
        GLOBAL_LOG_E(failure, path.c_str());
        return;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        Record r;
        r.id = t.getInt(row, 0);
        r.minLevel = t.getInt(row, 1);
        r.maxLevel = t.getInt(row, 2);
        read(t, row, r);
        table[r.id] = std::move(r);
    }
}

template <class Record> const Record* byLevel(const std::map<std::int32_t, Record>& table, std::uint32_t level)
{
    for (const auto& entry : table)
        if (static_cast<std::uint32_t>(entry.second.minLevel) <= level &&
            level <= static_cast<std::uint32_t>(entry.second.maxLevel))
            return &entry.second;
    return nullptr;
}

// A point cell "x#y"; a cell of fewer pieces gives those present.
void readPoint(const std::string& cell, std::int32_t& x, std::int32_t& y)
{
    std::vector<Tessel::String> p = splitCell(cell, "#");
    if (p.size() != 2)
        GLOBAL_LOG_E("RandomTargetCfg::initRandomWorldPosCfg [%s]配置错误", cell.c_str());
    x = p.size() > 0 ? pieceInt(p[0]) : 0;
    y = p.size() > 1 ? pieceInt(p[1]) : 0;
}

// The bands of one draw: each is tried while r lies below the chances summed so far.
struct Bands
{
    std::uint32_t r;
    std::uint32_t sum = 0;
    bool next(std::int32_t chance)
    {
        sum += static_cast<std::uint32_t>(chance);
        return r < sum;
    }
};
} // namespace

RandomTargetCfg::RandomTargetCfg() : m_draw([] { return std::rand(); }) {}

bool RandomTargetCfg::create()
{
    initRandomWorldPosCfg();
    initCareerRandomTargetCfg();
    initGhostKillRandomTargetCfg();
    initTreasureRandomTargetCfg();
    initZhiYuanRandomTargetCfg();
    initRunExerciseRandomTargetCfg();
    initBanPaiShangYeRandomTargetCfg();
    initBanPaiJianSheRandomTargetCfg();
    return true;
}

void RandomTargetCfg::initRandomWorldPosCfg()
{
    const std::string path = full("GameConfig/csv/Mission/RandomWorldPosition.csv");
    TableReader t;
    if (!t.open(path.c_str()))
    {
        GLOBAL_LOG_E("RandomTargetCfg::initRandomWorldPosCfg [%s]文件打开失败", path.c_str());
        return;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        RandomWorldPos p;
        p.id = t.getInt(row, 0);
        p.mapId = t.getInt(row, 1);
        readPoint(t.getString(row, 2), p.x, p.y);
        readPoint(t.getString(row, 3), p.x2, p.y2);
        p.inSet1 = t.getInt(row, 4) != 0 ? 1 : 0;
        m_positions[p.id] = p;
        (p.inSet1 ? m_set1ByMap : m_set0ByMap)[p.mapId].push_back(p);
    }
}

void RandomTargetCfg::initCareerRandomTargetCfg()
{
    loadTargets(full("GameConfig/csv/Mission/RandomCareerMission.csv"),
                "RandomTargetCfg::initCareerRandomTargetCfg [%s]文件打开失败", m_career,
                [](const TableReader& t, int row, CareerRandomTarget& r) {
                    itemBand(t, row, 3, r);
                    band29(t, row, 5, r);
                    r.chance31 = t.getInt(row, 7);
                    r.ids31 = intList(t.getString(row, 8));
                    monsterBand(t, row, 9, r);
                    r.chance33 = t.getInt(row, 12);
                    r.groups33 = listOfLists(t.getString(row, 13));
                    r.groupMapIds33 = intList(t.getString(row, 14));
                });
}

void RandomTargetCfg::initGhostKillRandomTargetCfg()
{
    loadTargets(full("GameConfig/csv/Mission/RandomGhostKill.csv"),
                "RandomTargetCfg::initGhostKillRandomTargetCfg [%s]文件打开失败", m_ghostKill,
                [](const TableReader& t, int row, GhostKillRandomTarget& r) {
                    r.monsterIds = intList(t.getString(row, 3));
                    r.mapIds = intList(t.getString(row, 4));
                    r.set1Chance = t.getInt(row, 5);
                });
}

void RandomTargetCfg::initTreasureRandomTargetCfg()
{
    loadTargets(full("GameConfig/csv/Mission/RandomTreasureFind.csv"),
                "RandomTargetCfg::initTreasureRandomTargetCfg [%s]文件打开失败", m_treasure,
                [](const TableReader& t, int row, TreasureRandomTarget& r) {
                    IntList* const lists[] = {&r.ids31,       &r.positions31,    &r.ids32,      &r.mapIds32,
                                              &r.ids32Second, &r.mapIds32Second, &r.ids32Third, &r.mapIds32Third};
                    for (int i = 0; i < 8; ++i)
                        *lists[i] = intList(t.getString(row, 3 + i));
                });
}

void RandomTargetCfg::initZhiYuanRandomTargetCfg()
{
    loadTargets(full("GameConfig/csv/Mission/RandomZhiYuan.csv"),
                "RandomTargetCfg::initZhiYuanRandomTargetCfg [%s]文件打开失败", m_zhiYuan,
                [](const TableReader& t, int row, ZhiYuanRandomTarget& r) {
                    r.monsterIds = intList(t.getString(row, 3));
                    r.mapIds = intList(t.getString(row, 4));
                });
}

void RandomTargetCfg::initRunExerciseRandomTargetCfg()
{
    loadTargets(full("GameConfig/csv/Mission/RandomRunExercise.csv"),
                "RandomTargetCfg::initRunExerciseRandomTargetCfg [%s]文件打开失败", m_runExercise,
                [](const TableReader& t, int row, RunExerciseRandomTarget& r) {
                    r.chance31 = t.getInt(row, 3);
                    r.ids31 = intList(t.getString(row, 4));
                    r.positions31 = intList(t.getString(row, 5));
                    monsterBand(t, row, 6, r);
                    itemBand(t, row, 9, r);
                    band29(t, row, 11, r);
                    r.chance33 = t.getInt(row, 13);
                    r.ids33 = intList(t.getString(row, 14));
                    r.mapIds33 = intList(t.getString(row, 15));
                });
}

void RandomTargetCfg::initBanPaiShangYeRandomTargetCfg()
{
    loadTargets(full("GameConfig/csv/Mission/RandomBanPaiShangYe.csv"),
                "RandomTargetCfg::initBanPaiShangYeRandomTargetCfg [%s]文件打开失败", m_banPaiShangYe,
                [](const TableReader& t, int row, BanPaiShangYeRandomTarget& r) {
                    itemBand(t, row, 3, r);
                    r.chance31 = t.getInt(row, 5);
                    r.ids31 = intList(t.getString(row, 6));
                    monsterBand(t, row, 7, r);
                });
}

void RandomTargetCfg::initBanPaiJianSheRandomTargetCfg()
{
    loadTargets(full("GameConfig/csv/Mission/RandomBanPaiJianShe.csv"),
                "RandomTargetCfg::initBanPaiJianSheRandomTargetCfg [%s]文件打开失败", m_banPaiJianShe,
                [](const TableReader& t, int row, BanPaiJianSheRandomTarget& r) {
                    itemBand(t, row, 3, r);
                    band29(t, row, 5, r);
                    monsterBand(t, row, 7, r);
                });
}

// ---- queries

const RandomMissionEntry* RandomTargetCfg::findRandomMission(std::int32_t id)
{
    auto it = m_missions.find(id);
    return it == m_missions.end() ? nullptr : &it->second;
}

const RandomMissionEntry* RandomTargetCfg::pickRandomMission(std::int32_t level, std::int32_t kind, bool flag)
{
    std::vector<const RandomMissionEntry*> fitting;
    for (const auto& entry : m_missions)
    {
        const RandomMissionEntry& e = entry.second;
        if (e.minLevel <= level && level <= e.maxLevel && e.kind == kind && (e.flag != 0) == flag)
            fitting.push_back(&e);
    }
    return fitting.empty() ? nullptr : pick(fitting);
}

const RandomWorldPos* RandomTargetCfg::getRandomWorldPos(std::int32_t mapId, bool inSet1)
{
    const auto& byMap = inSet1 ? m_set1ByMap : m_set0ByMap;
    auto it = byMap.find(mapId);
    if (it == byMap.end() || it->second.empty())
        return nullptr;
    return &pick(it->second);
}

const RandomWorldPos* RandomTargetCfg::findWorldPos(std::int32_t id)
{
    auto it = m_positions.find(id);
    return it == m_positions.end() ? nullptr : &it->second;
}

bool RandomTargetCfg::getWorldPositions(std::int32_t mapId, std::vector<RandomWorldPos>& out)
{
    out.clear();
    auto set1 = m_set1ByMap.find(mapId);
    if (set1 != m_set1ByMap.end())
        out.insert(out.end(), set1->second.begin(), set1->second.end());
    auto set0 = m_set0ByMap.find(mapId);
    if (set0 != m_set0ByMap.end())
        out.insert(out.end(), set0->second.begin(), set0->second.end());
    return !out.empty();
}

const CareerRandomTarget* RandomTargetCfg::findCareerTarget(std::uint32_t level) { return byLevel(m_career, level); }
const GhostKillRandomTarget* RandomTargetCfg::findGhostKillTarget(std::uint32_t level)
{
    return byLevel(m_ghostKill, level);
}
const TreasureRandomTarget* RandomTargetCfg::findTreasureTarget(std::uint32_t level)
{
    return byLevel(m_treasure, level);
}
const RunExerciseRandomTarget* RandomTargetCfg::findRunExerciseTarget(std::uint32_t level)
{
    return byLevel(m_runExercise, level);
}
const BanPaiShangYeRandomTarget* RandomTargetCfg::findBanPaiShangYeTarget(std::uint32_t level)
{
    return byLevel(m_banPaiShangYe, level);
}
const BanPaiJianSheRandomTarget* RandomTargetCfg::findBanPaiJianSheTarget(std::uint32_t level)
{
    return byLevel(m_banPaiJianShe, level);
}
const ZhiYuanRandomTarget* RandomTargetCfg::findZhiYuanTarget(std::uint32_t level) { return byLevel(m_zhiYuan, level); }

// ---- drawing

bool RandomTargetCfg::monsterKnown(std::int32_t id)
{
    return m_biology && m_biology->findMonster(id) != nullptr;
}

bool RandomTargetCfg::itemKnown(std::int32_t id)
{
    IItemManager* items = m_items ? m_items() : nullptr;
    return items && items->getItemCfg(id) != nullptr;
}

bool RandomTargetCfg::weightedDraw(const WeightedLists& lists, std::int32_t type, RandomTargetResult& out)
{
    const std::uint32_t r = draw(10000);
    std::uint32_t sum = 0;
    for (const WeightedIdList& entry : lists)
    {
        sum += static_cast<std::uint32_t>(entry.weight);
        if (r >= sum || entry.ids.empty())
            continue;
        out.targetType = type;
        out.targetId = pick(entry.ids);
        if (type != 30 || itemKnown(out.targetId))
            return true;
    }
    return false;
}

bool RandomTargetCfg::drawPlaced(const IntList& ids, const IntList& mapIds, std::int32_t type, bool checkMonster,
                                 RandomTargetResult& out)
{
    if (ids.empty() || mapIds.empty())
        return false;
    out.targetType = type;
    out.targetId = pick(ids);
    if (checkMonster && !monsterKnown(out.targetId))
        return false;
    const RandomWorldPos* pos = getRandomWorldPos(pick(mapIds), true);
    if (!pos)
        return false;
    out.position = static_cast<std::uint16_t>(pos->id);
    return true;
}

bool RandomTargetCfg::makeRandomTarget(std::uint32_t level, std::int32_t kind, RandomTargetResult& out,
                                       std::int32_t mapId)
{
    // The draw works on a copy: a draw that finds no target leaves the caller's result as it was.
    RandomTargetResult r = out;
    if (!drawTarget(level, kind, r, mapId))
        return false;
    out = r;
    return true;
}

bool RandomTargetCfg::drawTarget(std::uint32_t level, std::int32_t kind, RandomTargetResult& out, std::int32_t mapId)
{
    switch (kind)
    {
    case 105:
    {
        const CareerRandomTarget* rec = findCareerTarget(level);
        if (!rec)
            return false;
        out.recordId = rec->id;
        Bands bands{draw(10000)};
        if (bands.next(rec->itemChance) && weightedDraw(rec->itemLists, 30, out))
            return true;
        if (bands.next(rec->chance29) && weightedDraw(rec->lists29, 29, out))
            return true;
        if (bands.next(rec->chance31) && !rec->ids31.empty())
        {
            out.targetType = 31;
            out.targetId = pick(rec->ids31);
            out.position = static_cast<std::uint16_t>(mapId);
            return true;
        }
        if (bands.next(rec->monsterChance) && !rec->monsterIds.empty() && !rec->monsterMapIds.empty())
        {
            out.targetType = 32;
            out.targetId = pick(rec->monsterIds);
            if (monsterKnown(out.targetId))
            {
                if (const RandomWorldPos* pos = getRandomWorldPos(mapId, true))
                {
                    out.position = static_cast<std::uint16_t>(pos->id);
                    return true;
                }
            }
        }
        if (bands.next(rec->chance33) && !rec->groups33.empty() && rec->groups33.size() == rec->groupMapIds33.size())
        {
            out.targetType = 33;
            const std::size_t k = draw(static_cast<std::uint32_t>(rec->groups33.size()));
            if (rec->groups33[k].empty())
                return false;
            out.targetId = pick(rec->groups33[k]);
            // A target without a place to stand is no target.
            const RandomWorldPos* pos = getRandomWorldPos(rec->groupMapIds33[k], true);
            if (!pos)
                return false;
            out.position = static_cast<std::uint16_t>(pos->id);
            return true;
        }
        return false;
    }
    case 106:
    {
        const GhostKillRandomTarget* rec = findGhostKillTarget(level);
        if (!rec)
            return false;
        out.recordId = rec->id;
        out.targetType = 35;
        if (rec->monsterIds.empty() || rec->mapIds.empty())
            return false;
        out.targetId = pick(rec->monsterIds);
        if (!monsterKnown(out.targetId))
            return false;
        const std::int32_t map = pick(rec->mapIds);
        const bool set1 = draw(10000) < static_cast<std::uint32_t>(rec->set1Chance);
        const RandomWorldPos* pos = getRandomWorldPos(map, set1);
        if (!pos)
            return false;
        out.position = static_cast<std::uint16_t>(pos->id);
        return true;
    }
    case 107:
    {
        const RunExerciseRandomTarget* rec = findRunExerciseTarget(level);
        if (!rec)
            return false;
        out.recordId = rec->id;
        Bands bands{draw(10000)};
        if (bands.next(rec->chance31) && !rec->ids31.empty() && !rec->positions31.empty())
        {
            out.targetType = 31;
            out.targetId = pick(rec->ids31);
            out.position = static_cast<std::uint16_t>(pick(rec->positions31));
            return true;
        }
        if (bands.next(rec->monsterChance) && drawPlaced(rec->monsterIds, rec->monsterMapIds, 32, true, out))
            return true;
        if (bands.next(rec->itemChance) && weightedDraw(rec->itemLists, 30, out))
            return true;
        if (bands.next(rec->chance29) && weightedDraw(rec->lists29, 29, out))
            return true;
        if (bands.next(rec->chance33) && !rec->ids33.empty() && !rec->mapIds33.empty())
            return drawPlaced(rec->ids33, rec->mapIds33, 33, false, out);
        return false;
    }
    case 108:
    case 109:
    case 110:
    {
        const TreasureRandomTarget* rec = findTreasureTarget(level);
        if (!rec)
            return false;
        out.recordId = rec->id;
        if (kind == 109)
            return drawPlaced(rec->ids32Second, rec->mapIds32Second, 32, false, out);
        if (kind == 110)
            return drawPlaced(rec->ids32Third, rec->mapIds32Third, 32, false, out);
        if (draw(10000) < 5000 && !rec->ids31.empty() && !rec->positions31.empty())
        {
            out.targetType = 31;
            out.targetId = pick(rec->ids31);
            out.position = static_cast<std::uint16_t>(pick(rec->positions31));
            return true;
        }
        return drawPlaced(rec->ids32, rec->mapIds32, 32, false, out);
    }
    case 111:
    {
        const ZhiYuanRandomTarget* rec = findZhiYuanTarget(level);
        if (!rec)
            return false;
        out.recordId = rec->id;
        return drawPlaced(rec->monsterIds, rec->mapIds, 32, true, out);
    }
    case 112:
    {
        const BanPaiShangYeRandomTarget* rec = findBanPaiShangYeTarget(level);
        if (!rec)
            return false;
        out.recordId = rec->id;
        Bands bands{draw(10000)};
        if (bands.next(rec->itemChance) && weightedDraw(rec->itemLists, 30, out))
            return true;
        if (bands.next(rec->chance31) && !rec->ids31.empty())
        {
            out.targetType = 31;
            out.targetId = pick(rec->ids31);
            out.position = static_cast<std::uint16_t>(mapId);
            return true;
        }
        if (bands.next(rec->monsterChance) && !rec->monsterIds.empty() && !rec->monsterMapIds.empty())
            return drawPlaced(rec->monsterIds, rec->monsterMapIds, 32, true, out);
        return false;
    }
    case 113:
    {
        const BanPaiJianSheRandomTarget* rec = findBanPaiJianSheTarget(level);
        if (!rec)
            return false;
        out.recordId = rec->id;
        Bands bands{draw(10000)};
        if (bands.next(rec->itemChance) && weightedDraw(rec->itemLists, 30, out))
            return true;
        if (bands.next(rec->chance29) && weightedDraw(rec->lists29, 29, out))
            return true;
        if (bands.next(rec->monsterChance) && !rec->monsterIds.empty() && !rec->monsterMapIds.empty())
            return drawPlaced(rec->monsterIds, rec->monsterMapIds, 32, true, out);
        return false;
    }
    default: return false;
    }
}
