#include "client/skill/menPaiDes.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

bool menPaiDes::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "menPaiDes"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        SectDescriptionRecord r;
        r.sectId = t.getInt(row, 0);
        r.branch = t.getInt(row, 1);
        r.column2Text = t.getString(row, 2);
        r.description = t.getString(row, 3);
        m_records.push_back(std::move(r));
    }
    return true;
}

SectDescriptionRecord menPaiDes::getSectDescription(std::int32_t sectId, std::int32_t branch)
{
    for (const auto& r : m_records)
        if (r.sectId == sectId && r.branch == branch)
            return r;
    return SectDescriptionRecord();
}
