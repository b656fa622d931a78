#pragma once
#include "client/tables/IBattleHelpUI.h"

// Help categories in order of first appearance, each row adding at most one entry.
class BattleHelpCfg : public IBattleHelpUI
{
public:
    bool create(std::FILE* report) override;
    const BattleHelpCategory* findCategory(std::int32_t categoryId) override;
    const BattleHelpEntry* findEntry(std::int32_t categoryId, std::int32_t entryId) override;
    const std::vector<BattleHelpCategory>& getCategoryList() override { return m_categories; }
    bool createFrom(const char* path, std::FILE* report);

private:
    std::vector<BattleHelpCategory> m_categories;
};
