#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <map>

class IEntityPropertyCfg
{
public:
    // The key of a property name Property.csv lists, or -1.
    virtual std::int32_t getKeyByName(const char* name) = 0;
    // The display text of a key; empty when absent.
    virtual Tessel::String getPropertyText(std::int32_t key) = 0;
    virtual const std::map<std::int32_t, Tessel::String>& getAllPropertyTexts() = 0;
    // 1 when the GM property editor may change the key; 0 outside 0..349.
    virtual std::uint8_t isEditable(std::int32_t key) = 0;

protected:
    ~IEntityPropertyCfg() = default;
};
