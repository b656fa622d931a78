#include "client/battle/LineupMgr.h"

#include "tessel/log/LogMacros.h"

LineupMgr::LineupMgr(ResolutionMode mode, ScreenToGround toGround)
    : m_mode(std::move(mode)), m_toGround(std::move(toGround))
{
}

LineupScreenPos LineupMgr::getLineupPos(std::int32_t lineupId, std::int32_t row, std::int32_t column)
{
    const int mode = m_mode ? m_mode() : 0;
    const LineupPosition* place = nullptr;
    if (mode >= 0 && mode <= 2)
        place = m_tables[mode].findPosition(lineupId, row, column);
    LineupScreenPos pos;
    float sx = 512.0f;
    float sy = 384.0f;
    if (place)
    {
        sx = static_cast<float>(place->screenX);
        sy = static_cast<float>(place->screenY);
        pos.direction = place->facing;
    }
    if (!m_toGround || !m_toGround(sx, sy, pos.x, pos.y))
        GLOBAL_LOG_E("LineupMgr::getLineupPos 没有游戏世界, 位置无法换算");
    return pos;
}

bool LineupMgr::load(const char* path1, const char* path2, const char* path3)
{
    bool ok = m_tables[0].create(path1);
    ok = m_tables[1].create(path2) && ok;
    ok = m_tables[2].create(path3) && ok;
    return ok;
}
