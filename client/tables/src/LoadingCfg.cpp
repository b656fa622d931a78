#include "client/tables/LoadingCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"
#include "tessel/string/StringUtil.h"

#include <cstdlib>

namespace
{
enum Field { Level, Picture, Tips };
const char* const kNames[] = {"等级", "图片名称", "小提示"};
} // namespace

bool LoadingCfg::create()
{
    return createFrom("GameConfig/csv/Loading.csv");
}

const std::vector<LoadingEntry>* LoadingCfg::entriesOf(std::int32_t level) const
{
    auto it = m_levels.find(level);
    return it == m_levels.end() ? nullptr : &it->second;
}

const LoadingEntry* LoadingCfg::pickEntry(std::int32_t level)
{
    auto it = m_levels.find(level);
    if (it == m_levels.end() || it->second.empty())
        return nullptr;
    return &it->second[static_cast<std::size_t>(std::rand()) % it->second.size()];
}

bool LoadingCfg::createFrom(const char* path)
{
    TableReader t;
    // The text names another reader; stored logs match it as it stands.
    if (!TABLE_OPEN_OR_LOG(t, path, "LoadingCfgUnit::Init [%s]文件打开失败"))
        return false;
    const std::vector<int> fields = t.matchColumns(kNames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        // A row without a level belongs to level 0, not to the level of the row before.
        LoadingEntry e;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            switch (fields[col])
            {
            case Level: e.level = t.getInt(row, col); break;
            case Picture: e.pictureName = t.getString(row, col); break;
            case Tips: Tessel::splitString(t.getString(row, col), "#", e.tips); break;
            default: break;
            }
        }
        m_levels[e.level].push_back(std::move(e));
    }
    return true;
}
