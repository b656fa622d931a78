#pragma once
#include "client/tables/IFirstPunchCfg.h"

// Gift packages by position, every row in file order.
class FirstPunchCfg : public IFirstPunchCfg
{
public:
    bool create(std::FILE* report) override;
    const FirstPunchRecord* findPackage(std::int32_t packageId) override;
    const std::vector<FirstPunchRecord>& getPackageList() override { return m_packages; }
    bool createFrom(const char* path, std::FILE* report);

private:
    std::vector<FirstPunchRecord> m_packages;
};
