#pragma once
#include "client/tables/IActiveSystemCfg.h"

// Reads "GameConfig/csv/Active/Active.csv" by position; every row in file order.
class ActiveSystemCfg : public IActiveSystemCfg
{
public:
    const std::vector<ActiveRecord>* getAll() override { return &m_records; }
    const ActiveRecord* findById(std::int32_t id) override;
    bool load();
    bool loadFrom(const char* path);

private:
    std::vector<ActiveRecord> m_records;
};
