#include "client/battle/LineupCfg.h"

#include "BattleLog.h"
#include "client/tables/TableReader.h"
#include "tessel/string/StringUtil.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
const char* const SourceFile = "Common/Lineup/LineupCfg";

#define LOG_ERROR(...) logBattleError(SourceFile, __LINE__, __VA_ARGS__)
} // namespace

const LineupRecord* LineupCfg::getLineup(std::int32_t id)
{
    if (id < 0 || id > 255)
        return nullptr;
    auto it = m_lineups.find(static_cast<std::uint8_t>(id));
    return it == m_lineups.end() ? nullptr : &it->second;
}

const LineupPosition* LineupCfg::findPosition(std::int32_t id, std::int32_t row, std::int32_t column)
{
    const LineupRecord* lineup = getLineup(id);
    if (!lineup)
        return nullptr;
    for (const LineupPosition& p : lineup->positions)
        if (p.row == row && p.column == column)
            return &p;
    return nullptr;
}

bool LineupCfg::rowsDisjoint(std::int32_t idA, std::int32_t idB)
{
    const LineupRecord* a = getLineup(idA);
    const LineupRecord* b = getLineup(idB);
    if (!a || !b)
        return false;
    for (std::int32_t ra : {a->firstRow, a->secondRow})
        for (std::int32_t rb : {b->firstRow, b->secondRow})
            if (ra == rb)
                return false;
    return true;
}

bool LineupCfg::create(const char* path)
{
    TableReader t;
    if (!t.openForCreate(path, "LineupCfg", SourceFile, __LINE__))
        return false;
    for (int r = 0; r < t.rowCount(); ++r)
    {
        LineupRecord lineup;
        lineup.id = static_cast<std::uint8_t>(t.getInt(r, 0));
        lineup.name = t.getString(r, 1);
        bool parsed = true;
        for (int p = 0; p < 12 && parsed; ++p)
            parsed = parasePos(t.getString(r, 2 + p).c_str(), lineup.positions[p]);
        if (!parsed)
        {
            LOG_ERROR("LineupCfg::create id:%d位置配置错误", lineup.id);
            continue;
        }
        int rows = 0;
        for (const LineupPosition& p : lineup.positions)
        {
            if (rows > 0 && p.row == lineup.firstRow)
                continue;
            if (rows > 1 && p.row == lineup.secondRow)
                continue;
            if (rows == 0)
                lineup.firstRow = p.row;
            else if (rows == 1)
                lineup.secondRow = p.row;
            ++rows;
        }
        // One row, or a third one, is no line-up.
        if (rows == 2)
            m_lineups[lineup.id] = std::move(lineup);
    }
    return true;
}

bool LineupCfg::parasePos(const char* text, LineupPosition& position)
{
    const char* cell = text ? text : "";
    std::vector<Tessel::String> pieces;
    Tessel::splitString(cell, ",", pieces);
    if (pieces.size() != 6)
    {
        LOG_ERROR("LineupCfg::parasePos 位置配置错误,%s", cell);
        return false;
    }
    LineupPosition p;
    p.screenX = std::max(0, std::atoi(pieces[0].c_str()));
    p.screenY = std::max(0, std::atoi(pieces[1].c_str()));
    p.facing = std::atoi(pieces[2].c_str());
    p.row = std::atoi(pieces[3].c_str());
    p.column = std::atoi(pieces[4].c_str());
    p.serverDirection = std::atoi(pieces[5].c_str());
    if (p.row < 1 || p.row > 4)
    {
        LOG_ERROR("LineupCfg::parasePos 位置配置错误，所在排配置错误,%s", cell);
        return false;
    }
    if (p.column < 1 || p.column > 6)
    {
        LOG_ERROR("LineupCfg::parasePos 位置配置错误，所在列配置错误,%s", cell);
        return false;
    }
    if (p.serverDirection < 1 || p.serverDirection > 4 || p.serverDirection == p.row)
    {
        LOG_ERROR("LineupCfg::parasePos 位置配置错误，服务器初始方向配置错误,%s", cell);
        return false;
    }
    --p.row;
    --p.column;
    --p.serverDirection;
    position = p;
    return true;
}
