#include "client/tables/RaceCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const RaceRecord* RaceCfg::findRace(std::int32_t raceId)
{
    for (const auto& r : m_races)
        if (r.raceId == raceId)
            return &r;
    return m_races.empty() ? nullptr : &m_races.front();
}

bool RaceCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "RaceCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        RaceRecord r;
        r.raceId = t.getInt(row, 0);
        r.headImage = t.getString(row, 1);
        r.listGroup = t.getInt(row, 2);
        r.createHeadImage = t.getString(row, 3);
        r.column4Text = t.getString(row, 4);
        r.column5Text = t.getString(row, 5);
        r.column6Text = t.getString(row, 6);
        r.createPictureFile = t.getString(row, 7);
        r.propertyHeadFile = t.getString(row, 8);
        m_races.push_back(std::move(r));
    }
    return true;
}
