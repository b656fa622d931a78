#include "client/tables/WeatherCfg.h"

#include "tessel/cfgreader/TDBCFile.h"
#include "tessel/log/LogMacros.h"
#include "tessel/string/StringUtil.h"

#include <map>

namespace
{
std::map<std::string, std::int32_t>& names()
{
    static std::map<std::string, std::int32_t> table;
    return table;
}

std::map<std::int32_t, std::string>& effects()
{
    static std::map<std::int32_t, std::string> table;
    return table;
}

Tessel::LogSource& missionLog()
{
    static Tessel::TraceLogSource source("<MissionSystemLog>");
    return source;
}
} // namespace

bool WeatherCfg::Init()
{
    return InitFrom("GameConfig/csv/Weather.dbc");
}

bool WeatherCfg::InitFrom(const char* path)
{
    names() = {{"小雨", 1}, {"大雨", 2}, {"冰雹", 3}, {"小雪", 4}, {"大雪", 5}, {"风沙", 6}};
    effects().clear();
    Tessel::TDBCFile file;
    if (!path || !file.openFile(path))
    {
        TESSEL_LOG(missionLog(), Tessel::LOG_E, "WeatherCfg::Init [%s]文件打开失败", path ? path : "");
        return false;
    }
    for (unsigned record = 0; record < file.getRecordCount(); ++record)
    {
        std::int32_t type = 0;
        std::string effect;
        for (unsigned field = 0; field < file.getFieldCount(); ++field)
        {
            const char* name = file.getFieldName(field);
            if (!name)
                continue;
            if (Tessel::StringUtil::compareNoCase(name, "天气类型") == 0)
                type = file.getInt32(record, field, 0);
            else if (Tessel::StringUtil::compareNoCase(name, "天气资源") == 0)
                effect = file.getString(record, field, std::string());
        }
        // The first record of a type wins.
        effects().emplace(type, effect);
    }
    return true;
}

std::int32_t WeatherCfg::getWeatherType(const std::string& name)
{
    auto it = names().find(name);
    return it == names().end() ? 0 : it->second;
}

const char* WeatherCfg::getWeatherResource(std::int32_t type)
{
    auto it = effects().find(type);
    return it == effects().end() ? nullptr : it->second.c_str();
}
