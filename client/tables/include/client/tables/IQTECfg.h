#pragma once
#include <cstdint>

// The rage table: one number by key.
class IQTECfg
{
public:
    // The stored value; 5 when the key is absent.
    virtual std::int32_t getValue(std::int32_t key) = 0;

protected:
    ~IQTECfg() = default;
};
