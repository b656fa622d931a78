#include "client/battle/LineupSystemCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/GlobalLogSource.h"
#include "tessel/string/StringUtil.h"

#include <cstdlib>

namespace
{
const char* const SourceFile = "Common/Lineup/LineupSystemCfg";

void readList(const std::string& cell, std::vector<std::int32_t>& out)
{
    std::vector<Tessel::String> pieces;
    Tessel::splitString(cell, ",", pieces);
    for (const Tessel::String& piece : pieces)
        out.push_back(std::atoi(piece.c_str()));
}
} // namespace

const LineupSystemInfo* LineupSystemCfg::find(std::int32_t id)
{
    auto it = m_rows.find(id);
    return it == m_rows.end() ? nullptr : &it->second;
}

bool LineupSystemCfg::create(const char* path)
{
    TableReader t;
    if (!t.openForCreate(path, "LineupSystemCfg", SourceFile, __LINE__))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        LineupSystemInfo info;
        info.id = static_cast<std::uint8_t>(t.getInt(row, 0));
        info.text1 = t.getString(row, 1);
        info.byte2 = static_cast<std::uint8_t>(t.getInt(row, 2));
        info.int3 = t.getInt(row, 3);
        info.byte4 = static_cast<std::uint8_t>(t.getInt(row, 4));
        info.byte5 = static_cast<std::uint8_t>(t.getInt(row, 5));
        readList(t.getString(row, 6), info.list6);
        readList(t.getString(row, 7), info.list7);
        readList(t.getString(row, 8), info.list8);
        readList(t.getString(row, 9), info.list9);
        readList(t.getString(row, 10), info.list10);
        if (find(info.id))
        {
            Tessel::LogSource& log = Tessel::GlobalLogSource::instance();
            if (log.isEnabled(Tessel::LOG_E))
                log.log(Tessel::LOG_E, SourceFile, __LINE__,
                        Tessel::String(Tessel::String::fmt, "LineupSystemCfg::create [%s] id配置重复:%d", path, info.id)
                            .c_str());
            continue;
        }
        m_rows[info.id] = std::move(info);
    }
    return true;
}
