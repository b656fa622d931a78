#include "client/battle/FormationCfg.h"

#include "client/tables/TableReader.h"

const FormationInfo* FormationCfg::find(std::int32_t formationId)
{
    auto it = m_formations.find(formationId);
    return it == m_formations.end() ? nullptr : &it->second;
}

const FormationInfo* FormationCfg::findDefault(std::int32_t kind)
{
    for (std::int32_t id : m_fileOrder)
    {
        const FormationInfo& f = m_formations.at(id);
        if (f.kind == kind && f.isDefault == 1)
            return &f;
    }
    return nullptr;
}

void FormationCfg::load(const char* path)
{
    TableReader t;
    if (!t.open(path))
        return;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        FormationInfo f;
        f.id = t.getInt(row, 0);
        f.name = t.getString(row, 1);
        f.kind = t.getInt(row, 2);
        f.isDefault = t.getInt(row, 3);
        f.minMembers = t.getInt(row, 4);
        f.int5 = t.getInt(row, 5);
        f.lineupEffect = t.getString(row, 6);
        for (int i = 0; i < 6; ++i)
        {
            f.points[i].x = t.getFloat(row, 7 + 3 * i);
            f.points[i].y = t.getFloat(row, 8 + 3 * i);
            f.points[i].value = t.getInt(row, 9 + 3 * i);
        }
        f.description = t.getString(row, 25);
        if (m_formations.find(f.id) == m_formations.end())
            m_fileOrder.push_back(f.id);
        m_formations[f.id] = std::move(f);
    }
}
