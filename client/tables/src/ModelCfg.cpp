#include "client/tables/ModelCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
// "x#y#z": present only with exactly three parts.
ModelCfgTriple tripleOf(const std::string& cell)
{
    ModelCfgTriple triple;
    const std::vector<Tessel::String> parts = splitCell(cell, "#");
    if (parts.size() != 3)
        return triple;
    triple.present = 1;
    triple.x = pieceFloat(parts[0]);
    triple.y = pieceFloat(parts[1]);
    triple.z = pieceFloat(parts[2]);
    return triple;
}
} // namespace

bool ModelCfg::load(const char* path)
{
    TableReader t;
    if (!t.open(path))
    {
        // The line names the usual file whatever path was given.
        GLOBAL_LOG_E("GameConfig/csv/Model.csv open error!");
        return false;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ModelCfgRecord r;
        r.id = t.getInt(row, 0);
        for (int i = 0; i < 12; ++i)
            r.texts[i] = t.getString(row, 1 + i).c_str();
        r.tripleA = tripleOf(t.getString(row, 13));
        r.tripleB = tripleOf(t.getString(row, 14));
        for (int i = 0; i < 3; ++i)
            r.lateTexts[i] = t.getString(row, 15 + i).c_str();
        // A later row of the same id wins.
        m_rows[r.id] = std::move(r);
    }
    return true;
}

ModelCfgRecord ModelCfg::query(std::int32_t id)
{
    auto it = m_rows.find(id);
    if (it != m_rows.end())
        return it->second;
    if (!m_rows.empty())
        return m_rows.begin()->second;
    ModelCfgRecord empty;
    empty.id = id;
    return empty;
}
