#include "client/tables/EntityPropertyCfg.h"

#include "client/tables/ActorProNameValue.h"
#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

#include <cstring>

EntityPropertyCfg::EntityPropertyCfg()
{
    std::memset(m_editable, 1, sizeof m_editable);
    // Identity, place, owner and server values the GM editor must not change.
    static const int kFixed[] = {0, 1, 2, 3, 4, 9, 12, 150, 151, 152, 153, 156, 212, 230, 231, 232, 236};
    for (int key : kFixed)
        m_editable[key] = 0;
}

std::int32_t EntityPropertyCfg::getKeyByName(const char* name)
{
    auto it = m_keyByName.find(name ? name : "");
    return it == m_keyByName.end() ? -1 : it->second;
}

Tessel::String EntityPropertyCfg::getPropertyText(std::int32_t key)
{
    auto it = m_textByKey.find(key);
    return it == m_textByKey.end() ? Tessel::String() : it->second;
}

std::uint8_t EntityPropertyCfg::isEditable(std::int32_t key)
{
    return static_cast<std::uint32_t>(key) < static_cast<std::uint32_t>(EditableCount) ? m_editable[key] : 0;
}

bool EntityPropertyCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "EntityPropertyCfg"))
        return false;
    ActorProNameValue& names = ActorProNameValue::instance();
    names.registerPropertyNames();
    for (int row = 0; row < t.rowCount(); ++row)
    {
        const std::string& name = t.getString(row, 0);
        std::int32_t key = 0;
        if (!names.findValue(name, key))
        {
            GLOBAL_LOG_E("EntityPropertyCfg::create [%s] can not find indexString[%s]", path, name.c_str());
            continue;
        }
        m_keyByName[name] = key;
        m_textByKey[key] = t.getString(row, 1);
    }
    return true;
}
