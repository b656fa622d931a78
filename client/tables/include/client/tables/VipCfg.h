#pragma once
#include "client/tables/IVipCfg.h"

// Header-name table, every row in file order.
class VipCfg : public IVipCfg
{
public:
    bool create(std::FILE* report) override;
    const VipRecord* getVipAt(std::int32_t position) override;
    const std::vector<VipRecord>& getVipList() override { return m_grades; }
    bool createFrom(const char* path, std::FILE* report);

private:
    std::vector<VipRecord> m_grades;
};
