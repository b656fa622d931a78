#include "client/tables/DiscoveringTreasureCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const TreasureSpotRecord* DiscoveringTreasureCfg::findFirstByFlag(bool column1IsZero)
{
    for (const auto& spot : m_spots)
        if (spot.column1IsZero == column1IsZero)
            return &spot;
    return nullptr;
}

bool DiscoveringTreasureCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_OR_LOG(t, path, "DiscoveringTreasureCfg::create [%s]文件打开失败"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        TreasureSpotRecord r;
        r.m_nMapID = t.getInt(row, 0);
        r.column1IsZero = t.getInt(row, 1) == 0;
        r.param2 = t.getInt(row, 2);
        const std::string& position = t.getString(row, 3);
        std::vector<Tessel::String> p = splitCell(position, "#");
        if (p.size() != 2)
        {
            GLOBAL_LOG_E("DiscoveringTreasureCfg::create m_nMapID[%d] strPos[%s] error", r.m_nMapID, position.c_str());
            return false;
        }
        r.posX = pieceInt(p[0]);
        r.posY = pieceInt(p[1]);
        r.param4 = t.getInt(row, 4);
        r.param5 = t.getInt(row, 5);
        r.param6 = t.getInt(row, 6);
        r.param7 = t.getInt(row, 7);
        r.param8 = t.getInt(row, 8);
        m_spots.push_back(r);
    }
    return true;
}
