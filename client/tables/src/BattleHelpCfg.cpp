#include "client/tables/BattleHelpCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

bool BattleHelpCfg::create(std::FILE* report)
{
    return createFrom("GameConfig/csv/BattleHelp.csv", report);
}

const BattleHelpCategory* BattleHelpCfg::findCategory(std::int32_t categoryId)
{
    for (const auto& c : m_categories)
        if (c.categoryId == categoryId)
            return &c;
    return nullptr;
}

const BattleHelpEntry* BattleHelpCfg::findEntry(std::int32_t categoryId, std::int32_t entryId)
{
    const BattleHelpCategory* category = findCategory(categoryId);
    if (!category)
        return nullptr;
    for (const auto& e : category->entries)
        if (e.entryId == entryId)
            return &e;
    return nullptr;
}

bool BattleHelpCfg::createFrom(const char* path, std::FILE* report)
{
    TableReader t;
    if (!t.open(path))
    {
        GLOBAL_LOG_E("[BattleHelp.csv]打开失败!");
        writeReport(report, "error:[BattleHelp.csv]打开失败!\n");
        return false;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        BattleHelpEntry entry;
        entry.entryId = t.getInt(row, 3);
        entry.title = t.getString(row, 4);
        entry.minLevel = t.getInt(row, 5);
        entry.text = t.getString(row, 6);
        const std::int32_t categoryId = t.getInt(row, 0);
        // The vector does not grow while the category is in hand.
        auto* category = const_cast<BattleHelpCategory*>(findCategory(categoryId));
        if (category)
        {
            if (entry.entryId != 0)
                category->entries.push_back(std::move(entry));
            continue;
        }
        BattleHelpCategory fresh;
        fresh.categoryId = categoryId;
        fresh.name = t.getString(row, 1);
        fresh.minLevel = t.getInt(row, 2);
        fresh.text = entry.text;
        if (entry.entryId != 0 && !entry.title.empty())
            fresh.entries.push_back(std::move(entry));
        m_categories.push_back(std::move(fresh));
    }
    return true;
}
