#include "client/tables/LineDataCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
enum Field { LineId, Pk, Level, ExpRatio, Description };
const char* const kNames[] = {"分线", "pk环境", "等级", "经验奖惩比例（万分比）", "描述"};
} // namespace

bool LineDataCfg::create(std::FILE* report)
{
    return createFrom("GameConfig/csv/Line/Line.csv", report);
}

const LineRecord* LineDataCfg::findLine(std::int32_t lineId)
{
    auto it = m_lines.find(lineId);
    return it == m_lines.end() ? nullptr : &it->second;
}

bool LineDataCfg::createFrom(const char* path, std::FILE* report)
{
    TableReader t;
    if (!TABLE_OPEN_OR_REPORT(t, path, "%s 打开失败!", report))
        return false;
    const std::vector<int> fields = t.matchColumns(kNames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        // Every row starts from the defaults: nothing is carried over from the row before.
        LineRecord r;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            switch (fields[col])
            {
            case LineId: r.lineId = t.getInt(row, col); break;
            case Pk:
            {
                const int pk = t.getInt(row, col);
                if (pk == 0 || pk == 1)
                    r.pkEnvironment = pk;
                break;
            }
            case Level:
            {
                const std::string& cell = t.getString(row, col);
                std::vector<Tessel::String> p = splitCell(cell, "#");
                if (p.size() == 2)
                {
                    r.minLevel = pieceInt(p[0]);
                    r.maxLevel = pieceInt(p[1]);
                }
                else
                {
                    GLOBAL_LOG_E("%s 配置错误", cell.c_str());
                }
                break;
            }
            case ExpRatio:
                r.expRatio = t.getInt(row, col);
                r.expFactor = static_cast<float>(r.expRatio / 10000.0);
                break;
            case Description: r.description = t.getString(row, col); break;
            default: break;
            }
        }
        m_lines[r.lineId] = r;
    }
    return true;
}
