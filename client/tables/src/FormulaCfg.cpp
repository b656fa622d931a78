#include "client/tables/FormulaCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const FormulaRecord* FormulaCfg::findFormula(std::int32_t id)
{
    auto it = m_formulas.find(id);
    return it == m_formulas.end() ? nullptr : &it->second;
}

std::vector<FormulaRecord> FormulaCfg::getFormulasOfSkill(std::int32_t lifeSkillId)
{
    std::vector<FormulaRecord> out;
    for (const auto& r : m_inFileOrder)
        if (r.lifeSkillId == lifeSkillId)
            out.push_back(r);
    return out;
}

bool FormulaCfg::paraseIntValue(const char* text, std::int32_t& a, std::int32_t& b, std::int32_t& c)
{
    if (!text)
    {
        a = b = c = 0;
        return false;
    }
    std::vector<Tessel::String> p = splitCell(text, "#");
    switch (p.size())
    {
    case 0:
        a = b = c = 0;
        return true;
    case 2:
        a = pieceInt(p[0]);
        b = pieceInt(p[1]);
        return true;
    case 3:
        a = pieceInt(p[0]);
        b = pieceInt(p[1]);
        c = pieceInt(p[2]);
        return true;
    default:
        GLOBAL_LOG_E("FormulaCfg::paraseIntValue :[%s],", text);
        return false;
    }
}

bool FormulaCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "FormulaCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        FormulaRecord r;
        r.id = t.getInt(row, 0);
        r.name = t.getString(row, 1);
        r.lifeSkillId = t.getInt(row, 2);
        r.requiredLevel = t.getInt(row, 3);
        r.param4 = t.getInt(row, 4);
        r.param5 = t.getInt(row, 5);
        for (const auto& piece : splitCell(t.getString(row, 6), "#"))
            r.paramList.push_back(pieceInt(piece));
        r.description = t.getString(row, 7);
        r.param8 = t.getInt(row, 8);
        r.param9 = t.getInt(row, 9);
        r.silverCost = t.getInt(row, 10);
        r.param11 = t.getInt(row, 11);
        r.param12 = t.getInt(row, 12);
        for (const auto& piece : splitCell(t.getString(row, 15), ";"))
        {
            std::vector<Tessel::String> p = splitCell(piece.str(), "#");
            if (p.size() == 3)
                r.items.push_back(FormulaItem{pieceInt(p[1]), pieceInt(p[2]), pieceInt(p[0])});
        }
        m_formulas[r.id] = r;
        m_inFileOrder.push_back(std::move(r));
    }
    return true;
}
