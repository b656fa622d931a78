#include "client/tables/PayCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const PayCfgItem* PayCfg::getPayCfgItem(std::int32_t nID)
{
    auto it = m_items.find(nID);
    if (it != m_items.end())
        return &it->second;
    GLOBAL_LOG_E("PayCfg::getPayCfgItem nID:%d 不存在", nID);
    return nullptr;
}

void PayCfg::parseCosts(const std::string& cell, std::vector<PayItemCost>& out)
{
    for (const auto& piece : splitCell(cell, ";"))
    {
        std::vector<Tessel::String> p = splitCell(piece.str(), "#");
        PayItemCost cost;
        if (p.size() >= 2)
        {
            cost.itemId = pieceInt(p[0]);
            cost.count = pieceInt(p[1]);
        }
        out.push_back(cost);
    }
}

bool PayCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_OR_LOG(t, path, "PayCfg::create [%s]文件打开失败"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        PayCfgItem r;
        r.id = t.getInt(row, 0);
        r.name = t.getString(row, 1);
        r.diamondPrice = t.getInt(row, 2);
        r.value3 = t.getInt(row, 3);
        parseCosts(t.getString(row, 4), r.itemCosts);
        r.value5 = t.getInt(row, 5);
        parseCosts(t.getString(row, 6), r.altItemCosts);
        r.value7 = t.getInt(row, 7);
        r.value8 = t.getInt(row, 8);
        if (m_items.count(r.id))
        {
            GLOBAL_LOG_E("PayCfg::create nID:%d 重复", r.id);
            continue;
        }
        m_items.emplace(r.id, std::move(r));
    }
    return true;
}
