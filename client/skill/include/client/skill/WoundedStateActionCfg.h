#pragma once
#include "client/skill/IWoundedStateActionCfg.h"

#include <unordered_map>

// Reads "GameConfig/csv/WoundedStateAction.csv": an id, then its actions joined by "#".
class WoundedStateActionCfg : public IWoundedStateActionCfg
{
public:
    const WoundedStateActionRecord* getWoundedStateAction(std::int32_t id) override;
    bool create(const char* path);

private:
    std::unordered_map<std::int32_t, WoundedStateActionRecord> m_records;
};
