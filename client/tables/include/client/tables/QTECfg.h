#pragma once
#include "client/tables/IQTECfg.h"

#include <unordered_map>

// Reads "GameConfig/csv/Nuqi.csv": key and value; a repeated key takes the later row.
class QTECfg : public IQTECfg
{
public:
    static const std::int32_t AbsentValue = 5;

    std::int32_t getValue(std::int32_t key) override;
    bool create(const char* path);

private:
    std::unordered_map<std::int32_t, std::int32_t> m_values;
};
