#pragma once
#include "client/tables/IPayCfg.h"

#include <string>
#include <unordered_map>

// Payment options by id; a repeated id is logged and the first row kept.
class PayCfg : public IPayCfg
{
public:
    const PayCfgItem* getPayCfgItem(std::int32_t nID) override;
    bool create(const char* path) override;

    // "id#count;id#count": a piece of fewer than two parts gives (0, 0).
    static void parseCosts(const std::string& cell, std::vector<PayItemCost>& out);

private:
    std::unordered_map<std::int32_t, PayCfgItem> m_items;
};
