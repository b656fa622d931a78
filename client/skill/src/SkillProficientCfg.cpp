#include "client/skill/SkillProficientCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
bool validKind(std::int32_t kind)
{
    if (kind >= 1 && kind <= 4)
        return true;
    GLOBAL_LOG_E("SkillProficientCfg::getSkillProficientCfgItem invalid type [%d]", kind);
    return false;
}

template <class Map> const SkillProficientRecord* find(const Map& map, std::int32_t key)
{
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
} // namespace

const SkillProficientRecord* SkillProficientCfg::getSkillProficientCfgItem(std::int32_t id, std::int32_t kind)
{
    return validKind(kind) ? find(m_byId[kind - 1], id) : nullptr;
}

const SkillProficientRecord* SkillProficientCfg::getSkillProficientCfgItemByKey(std::int32_t key, std::int32_t kind)
{
    return validKind(kind) ? find(m_byKey[kind - 1], key) : nullptr;
}

bool SkillProficientCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "SkillProficientCfg"))
        return false;
    m_maxId = 0;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        SkillProficientRecord r;
        r.id = t.getInt(row, 0);
        r.kind = t.getInt(row, 1);
        r.key = t.getInt(row, 2);
        r.skillId = t.getInt(row, 3);
        r.value = t.getInt(row, 4);
        r.text = t.getString(row, 5);
        if (r.id > m_maxId)
            m_maxId = r.id;
        if (r.kind < 1 || r.kind > 4)
            continue;
        m_byKey[r.kind - 1][r.key] = r;
        m_byId[r.kind - 1][r.id] = r;
    }
    return true;
}
