#include "client/tables/ArenaCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"
#include "tessel/memory/PoolNew.h"
#include "tessel/string/StringUtil.h"

#include <limits>

namespace
{
std::vector<std::int32_t> intList(const std::string& cell)
{
    std::vector<std::int32_t> out;
    for (const auto& piece : splitCell(cell, "#"))
        out.push_back(pieceInt(piece));
    return out;
}

// A float cell kept as an int: truncated, and clamped to the int range as int cells
// are (a value no int holds would be an undefined conversion; not a number gives 0).
std::int32_t truncatedFloat(float value)
{
    if (!(value == value))
        return 0;
    if (value <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// Opens a loader's file; its missing file is logged with the loader's own text.
bool openArena(TableReader& t, const std::string& path, const char* loader)
{
    if (t.open(path.c_str()))
        return true;
    GLOBAL_LOG_E("ArenaCfg::%s %s打开失败", loader, path.c_str());
    return false;
}

// A bad group of a list cell; the message holds the whole cell, however long.
void logBadGroup(const char* loader, int row, int column, const std::string& detail, int line)
{
    Tessel::LogSource& log = Tessel::GlobalLogSource::instance();
    if (!log.isEnabled(Tessel::LOG_E))
        return;
    const std::string text = std::string("ArenaCfg::") + loader + " " + std::to_string(row) + "行:" +
                             std::to_string(column) + "列|" + detail;
    log.log(Tessel::LOG_E, __FILE__, line, text.c_str());
}

// The entity property keys of the element names of a robot's natural attributes; -1 for another name.
std::int32_t elementKey(const Tessel::String& name)
{
    static const struct
    {
        const char* word;
        std::int32_t key;
    } kElements[] = {{"风", 26}, {"火", 27}, {"水", 28}, {"地", 29}};
    for (const auto& e : kElements)
        if (Tessel::StringUtil::compareNoCase(name.c_str(), e.word) == 0)
            return e.key;
    return -1;
}
} // namespace

IArenaCfg* createArenaCfg()
{
    return Tessel::poolCreate<ArenaCfg>(Tessel::GlobalData::getSharedPool(), "ArenaCfg", __FILE__, __LINE__);
}

void releaseArenaCfg(IArenaCfg* table)
{
    Tessel::poolDestroy(static_cast<ArenaCfg*>(table), Tessel::GlobalData::getSharedPool());
}

bool ArenaCfg::loadAll()
{
    loadFrom("GameConfig/csv/Arena/");
    return true;
}

void ArenaCfg::loadFrom(const std::string& folder)
{
    loadArenaLevelCfg(folder + "ArenaLevel.csv");
    loadArenaExpCfg(folder + "ArenaExp.csv");
    loadArenaRuleCfg(folder + "ArenaRule.csv");
    loadArenaActorCfg(folder + "ArenaActor.csv");
    loadArenaPetCfg(folder + "ArenaPet.csv");
    loadArenaRobotCfg(folder + "ArenaRobot.csv");
}

void ArenaCfg::loadArenaLevelCfg(const std::string& path)
{
    TableReader t;
    if (!openArena(t, path, "loadArenaLevelCfg"))
        return;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ArenaLevelRecord r;
        r.id = t.getInt(row, 0);
        r.name = t.getString(row, 1);
        r.value2 = t.getInt(row, 2);
        r.value3 = t.getInt(row, 3);
        r.value4 = t.getInt(row, 4);
        r.value5 = t.getFloat(row, 5);
        r.value6 = t.getInt(row, 6);
        r.value7 = t.getFloat(row, 7);
        r.value8 = t.getFloat(row, 8);
        r.value9 = t.getFloat(row, 9);
        r.value10 = t.getInt(row, 10);
        r.value11 = t.getInt(row, 11);
        r.value12 = t.getInt(row, 12);
        r.value13 = t.getInt(row, 13);
        m_levels[r.id] = std::move(r);
    }
}

void ArenaCfg::loadArenaExpCfg(const std::string& path)
{
    TableReader t;
    if (!openArena(t, path, "loadArenaExpCfg"))
        return;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ArenaExpRecord r;
        for (int col = 0; col < 8; ++col)
            r.values[col] = (col == 5 || col == 7) ? truncatedFloat(t.getFloat(row, col)) : t.getInt(row, col);
        m_exp[r.values[0]] = r;
    }
}

void ArenaCfg::loadArenaRuleCfg(const std::string& path)
{
    TableReader t;
    if (!openArena(t, path, "loadArenaRuleCfg"))
        return;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ArenaRuleRecord r;
        r.id = t.getInt(row, 0);
        r.value1 = t.getInt(row, 1);
        r.value7 = t.getInt(row, 7);
        r.value8 = t.getInt(row, 8);
        r.value2 = t.getInt(row, 2);
        r.value3 = t.getInt(row, 3);
        r.value4 = t.getInt(row, 4);
        r.value5 = t.getFloat(row, 5);
        const std::string& buffs = t.getString(row, 6);
        bool good = true;
        for (const auto& group : splitCell(buffs, ";"))
        {
            std::vector<Tessel::String> p = splitCell(group.str(), "#");
            if (p.size() != 2)
            {
                good = false;
                break;
            }
            r.additionalBuffs.push_back(TableIntPair{pieceInt(p[1]), pieceInt(p[0])});
        }
        if (!good)
        {
            // Only the bad row is left out; the rows after it still load.
            logBadGroup("loadArenaRuleCfg", row, 7, "附加buff【" + buffs + "】配置错误，格式应该为x#x;x#x", __LINE__);
            continue;
        }
        m_rules[r.id] = std::move(r);
    }
}

void ArenaCfg::loadArenaActorCfg(const std::string& path)
{
    TableReader t;
    if (!openArena(t, path, "loadArenaActorCfg"))
        return;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ArenaActorRecord r;
        for (int col = 0; col < 12; ++col)
            r.values[col] = t.getInt(row, col);
        r.value13 = t.getInt(row, 13);
        r.value12 = t.getInt(row, 12);
        r.list14 = intList(t.getString(row, 14));
        r.list15 = intList(t.getString(row, 15));
        m_actors[r.values[0]] = std::move(r);
    }
}

void ArenaCfg::loadArenaPetCfg(const std::string& path)
{
    TableReader t;
    if (!openArena(t, path, "loadArenaPetCfg"))
        return;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ArenaPetRecord r;
        r.id = t.getInt(row, 0);
        r.value2 = t.getInt(row, 2);
        r.value4 = t.getInt(row, 4);
        r.text1 = t.getString(row, 1);
        r.text3 = t.getString(row, 3);
        r.list5 = intList(t.getString(row, 5));
        m_pets[r.id] = std::move(r);
    }
}

void ArenaCfg::loadArenaRobotCfg(const std::string& path)
{
    TableReader t;
    if (!openArena(t, path, "loadArenaRobotCfg"))
        return;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ArenaRobotRecord r;
        r.id = t.getInt(row, 0);
        r.value1 = t.getInt(row, 1);
        r.name = t.getString(row, 2);
        r.value3 = t.getInt(row, 3);
        r.value4 = t.getInt(row, 4);
        r.value6 = t.getInt(row, 6);
        r.value5 = t.getInt(row, 5);
        const std::string& attributes = t.getString(row, 7);
        std::int32_t key = -1;
        bool good = true;
        for (const auto& group : splitCell(attributes, ";"))
        {
            std::vector<Tessel::String> p = splitCell(group.str(), "#");
            if (p.size() != 2)
            {
                good = false;
                break;
            }
            const std::int32_t named = elementKey(p[0]);
            if (named >= 0)
                key = named;
            if (key < 0)
            {
                // Another name keeps the key of the group before it; with none before, the group is left out.
                logBadGroup("loadArenaRobotCfg", row, 8, "自然属性【" + attributes + "】元素【" + p[0].str() + "】未知",
                            __LINE__);
                continue;
            }
            r.naturalAttributes.push_back(TableIntPair{key, pieceInt(p[1])});
        }
        if (!good)
        {
            logBadGroup("loadArenaRobotCfg", row, 8, "自然属性【" + attributes + "】配置错误，格式应该为x#x;x#x",
                        __LINE__);
            continue;
        }
        r.value8 = t.getInt(row, 8);
        r.value9 = t.getInt(row, 9);
        r.list10 = intList(t.getString(row, 10));
        r.list11 = intList(t.getString(row, 11));
        r.value12 = t.getInt(row, 12);
        m_robots[r.id] = std::move(r);
    }
}
