#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <cstdio>
#include <vector>

struct BattleHelpEntry
{
    std::int32_t entryId = 0; // 1 to 99 within its category
    std::int32_t minLevel = 0;
    Tessel::String title;
    Tessel::String text;
};

struct BattleHelpCategory
{
    std::int32_t categoryId = 0;
    Tessel::String name;
    std::int32_t minLevel = 0;
    Tessel::String text;
    std::vector<BattleHelpEntry> entries;
};

// The in-game help pages.
class IBattleHelpUI
{
public:
    // Reads "GameConfig/csv/BattleHelp.csv"; false only when it does not open.
    virtual bool create(std::FILE* report) = 0;
    virtual const BattleHelpCategory* findCategory(std::int32_t categoryId) = 0;
    virtual const BattleHelpEntry* findEntry(std::int32_t categoryId, std::int32_t entryId) = 0;
    virtual const std::vector<BattleHelpCategory>& getCategoryList() = 0;

protected:
    ~IBattleHelpUI() = default;
};
