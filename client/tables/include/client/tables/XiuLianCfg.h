#pragma once
#include "client/tables/IXiuLianCfg.h"

#include <unordered_map>

// Cultivation experience by level; a repeated level takes the later row.
class XiuLianCfg : public IXiuLianCfg
{
public:
    bool create(const char* path) override;
    const XiuLianExpRecord* findLevel(std::int32_t level) override;

private:
    std::unordered_map<std::int32_t, XiuLianExpRecord> m_levels;
};
