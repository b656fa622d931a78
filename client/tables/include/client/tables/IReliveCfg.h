#pragma once
#include <cstdint>

struct ReliveRecord
{
    std::int32_t reliveId = 0;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
};

class IReliveCfg
{
public:
    virtual const ReliveRecord* findRelive(std::int32_t reliveId) = 0;
    virtual bool create(const char* path) = 0;

protected:
    ~IReliveCfg() = default;
};
