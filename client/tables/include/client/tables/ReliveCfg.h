#pragma once
#include "client/tables/IReliveCfg.h"

#include <unordered_map>

// The battle relive table by id; a repeated id takes the later row.
class ReliveCfg : public IReliveCfg
{
public:
    const ReliveRecord* findRelive(std::int32_t reliveId) override;
    bool create(const char* path) override;

private:
    std::unordered_map<std::int32_t, ReliveRecord> m_records;
};
