#include "client/tables/FirstPunchCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

#include <algorithm>

namespace
{
// The "#"-pieces of the first groups of a ";"-cell.
std::vector<std::vector<Tessel::String>> groups(const std::string& cell, std::size_t most)
{
    std::vector<Tessel::String> all = splitCell(cell, ";");
    std::vector<std::vector<Tessel::String>> out;
    for (std::size_t i = 0; i < std::min(most, all.size()); ++i)
        out.push_back(splitCell(all[i].str(), "#"));
    return out;
}
} // namespace

bool FirstPunchCfg::create(std::FILE* report)
{
    return createFrom("GameConfig/csv/FirstPunch/FirstPunch.csv", report);
}

const FirstPunchRecord* FirstPunchCfg::findPackage(std::int32_t packageId)
{
    for (const auto& p : m_packages)
        if (p.packageId == packageId)
            return &p;
    return nullptr;
}

bool FirstPunchCfg::createFrom(const char* path, std::FILE* report)
{
    TableReader t;
    if (!TABLE_OPEN_OR_REPORT(t, path, "[%s]打开失败!", report))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        FirstPunchRecord r;
        r.packageId = t.getInt(row, 0);
        for (const auto& g : groups(t.getString(row, 1), 3))
            if (g.size() == 2)
                r.mainItems.push_back(TableIntPair{pieceInt(g[0]), pieceInt(g[1])});
        for (const auto& g : groups(t.getString(row, 2), 1))
            if (g.size() == 2)
                r.featuredAward = TableIntPair{pieceInt(g[0]), pieceInt(g[1])};
        for (const auto& g : groups(t.getString(row, 3), 7))
        {
            if (g.size() == 1)
                r.extraItems.push_back(TableIntPair{pieceInt(g[0]), 1});
            else if (g.size() == 2)
                r.extraItems.push_back(TableIntPair{pieceInt(g[0]), pieceInt(g[1])});
        }
        r.extraValue = t.getInt(row, 4);
        m_packages.push_back(std::move(r));
    }
    return true;
}
