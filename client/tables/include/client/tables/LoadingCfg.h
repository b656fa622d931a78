#pragma once
#include "client/tables/ILoadingCfg.h"

#include <map>

// Header-name table: the entries of each level in file order.
class LoadingCfg : public ILoadingCfg
{
public:
    bool create() override;
    const LoadingEntry* pickEntry(std::int32_t level) override;
    bool createFrom(const char* path);

    const std::vector<LoadingEntry>* entriesOf(std::int32_t level) const;

private:
    std::map<std::int32_t, std::vector<LoadingEntry>> m_levels;
};
