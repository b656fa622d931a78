#pragma once
#include <cstdint>

// The experience each cultivation kind needs at one level; kind k comes from
// column k + 1, read by name, never by position.
struct XiuLianExpRecord
{
    std::int32_t kind0Exp = 0;
    std::int32_t kind2Exp = 0;
    std::int32_t kind1Exp = 0;
    std::int32_t kind3Exp = 0;
    std::int32_t kind5Exp = 0;
    std::int32_t kind4Exp = 0;
};

class IXiuLianCfg
{
public:
    virtual bool create(const char* path) = 0;
    virtual const XiuLianExpRecord* findLevel(std::int32_t level) = 0;

protected:
    ~IXiuLianCfg() = default;
};
