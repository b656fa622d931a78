#pragma once
#include "client/tables/IFormulaCfg.h"

#include <unordered_map>

// Formulas by id (a repeated id takes the later row) and every row in file order.
class FormulaCfg : public IFormulaCfg
{
public:
    const FormulaRecord* findFormula(std::int32_t id) override;
    std::vector<FormulaRecord> getFormulasOfSkill(std::int32_t lifeSkillId) override;
    bool create(const char* path) override;

    // "a#b#c": three pieces set all, two set a and b, none clears all; else logged, false.
    static bool paraseIntValue(const char* text, std::int32_t& a, std::int32_t& b, std::int32_t& c);

private:
    std::unordered_map<std::int32_t, FormulaRecord> m_formulas;
    std::vector<FormulaRecord> m_inFileOrder;
};
