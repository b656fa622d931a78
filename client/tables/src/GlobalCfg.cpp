#include "client/tables/GlobalCfg.h"

#include "tessel/cfgreader/Csv.h"
#include "tessel/log/LogMacros.h"

#include <cstdlib>
#include <string>

bool GlobalCfg::create(const char* path)
{
    Tessel::Csv csv(',');
    if (!csv.open(path))
    {
        GLOBAL_LOG_E("GlobalCfg::create [%s]文件打开失败", path);
        return false;
    }
    const std::string empty;
    for (int row = 0; row < csv.getRowCount(); ++row)
    {
        int key = csv.getInt(row, 0, 0);
        int type = csv.getInt(row, 2, 0);
        const std::string& text = csv.getString(row, 3, empty);
        switch (type)
        {
        case Tessel::TFT_INT:
            m_properties.setInt(static_cast<unsigned>(key), std::atoi(text.c_str()));
            break;
        case Tessel::TFT_FLOAT:
            m_properties.setFloat(static_cast<unsigned>(key), static_cast<float>(std::atof(text.c_str())));
            break;
        case Tessel::TFT_STRING:
            m_properties.setString(static_cast<unsigned>(key), text.c_str());
            break;
        default:
            break;
        }
    }
    return true;
}
