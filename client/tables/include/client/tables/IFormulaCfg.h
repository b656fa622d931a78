#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

// A piece "a#b#c" of a formula's item cell, stored as b, c, a.
struct FormulaItem
{
    std::int32_t cellPart2 = 0;
    std::int32_t cellPart3 = 0;
    std::int32_t cellPart1 = 0;
};

// One formula (recipe) of a life skill.
struct FormulaRecord
{
    std::int32_t id = 0;
    Tessel::String name;
    std::int32_t lifeSkillId = 0;
    std::int32_t requiredLevel = 0;
    std::int32_t param4 = 0;
    std::int32_t param5 = 0;
    std::vector<std::int32_t> paramList;
    Tessel::String description;
    std::int32_t param8 = 0;
    std::int32_t param9 = 0;
    std::int32_t silverCost = 0;
    std::int32_t param11 = 0;
    std::int32_t param12 = 0;
    std::vector<FormulaItem> items;
};

class IFormulaCfg
{
public:
    virtual const FormulaRecord* findFormula(std::int32_t id) = 0;
    // Copies of the life skill's formulas in file order.
    virtual std::vector<FormulaRecord> getFormulasOfSkill(std::int32_t lifeSkillId) = 0;
    virtual bool create(const char* path) = 0;

protected:
    ~IFormulaCfg() = default;
};
