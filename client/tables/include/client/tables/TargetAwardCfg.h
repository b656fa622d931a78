#pragma once
#include "client/tables/ITargetAwardCfg.h"

// Level targets by position, every row in file order.
class TargetAwardCfg : public ITargetAwardCfg
{
public:
    bool create(std::FILE* report) override;
    const TargetAwardRecord* findTarget(std::int32_t targetId) override;
    const std::vector<TargetAwardRecord>& getTargetList() override { return m_targets; }
    bool createFrom(const char* path, std::FILE* report);

private:
    std::vector<TargetAwardRecord> m_targets;
};
