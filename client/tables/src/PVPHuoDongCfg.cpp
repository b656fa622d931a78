#include "client/tables/PVPHuoDongCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
const char* const kSettings = "GameConfig/csv/PVPHuoDong.csv";
const char* const kAwards = "GameConfig/csv/PVPHuoDongJiangLi.csv";

// Two numbers joined by ":"; any other count leaves the pair as it is.
void colonPair(const std::string& cell, TableIntPair& out)
{
    std::vector<Tessel::String> p = splitCell(cell, ":");
    if (p.size() == 2)
        out = TableIntPair{pieceInt(p[0]), pieceInt(p[1])};
}
} // namespace

const PvpAwardRow* PVPHuoDongCfg::findAward(std::int32_t value)
{
    for (const auto& row : m_config.awards)
        if (row.columns[0] <= value && value <= row.columns[1])
            return &row;
    return nullptr;
}

bool PVPHuoDongCfg::load()
{
    return loadFrom(kSettings, kAwards);
}

void PVPHuoDongCfg::loadAwards()
{
    loadAwardsFrom(kAwards);
}

bool PVPHuoDongCfg::loadFrom(const char* settingsPath, const char* awardsPath)
{
    TableReader t;
    // The text names another reader; stored logs match it as it stands.
    if (!TABLE_OPEN_OR_LOG(t, settingsPath, "XiuLianCfg::create [%s]文件打开失败"))
        return false;
    PvpActivityConfig& c = m_config;
    for (const auto& entry : splitCell(t.getString(0, 0), ";"))
    {
        std::vector<Tessel::String> p = splitCell(entry.str(), "#");
        if (p.size() == 3)
            c.entries.push_back(PvpActivityEntry{pieceInt(p[0]), pieceInt(p[1]), pieceInt(p[2])});
    }
    for (const auto& piece : splitCell(t.getString(0, 1), "#"))
        c.numbers.push_back(pieceInt(piece));
    colonPair(t.getString(0, 2), c.pair1);
    colonPair(t.getString(0, 3), c.pair2);
    colonPair(t.getString(0, 4), c.pair3);
    std::vector<Tessel::String> quad = splitCell(t.getString(0, 5), "#");
    if (quad.size() == 4)
        for (int i = 0; i < 4; ++i)
            c.quad[i] = pieceInt(quad[i]);
    c.single = t.getInt(0, 6);
    for (const auto& item : splitCell(t.getString(0, 7), "#"))
    {
        std::vector<Tessel::String> p = splitCell(item.str(), ":");
        if (p.size() == 2)
            c.pairs.push_back(TableIntPair{pieceInt(p[0]), pieceInt(p[1])});
    }
    loadAwardsFrom(awardsPath);
    return true;
}

void PVPHuoDongCfg::loadAwardsFrom(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_OR_LOG(t, path, "XiuLianCfg::create [%s]文件打开失败"))
        return;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        PvpAwardRow award;
        for (int col = 0; col < 17; ++col)
            award.columns[col] = t.getInt(row, col);
        m_config.awards.push_back(award);
    }
}
