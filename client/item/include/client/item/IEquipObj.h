#pragma once
#include "client/item/IItemObj.h"

struct EquipGem;
struct EquipProperty;

// An item of an equipment type.
class IEquipObj : public IItemObj
{
public:
    // Capped at the maximum durability.
    virtual void setDurability(std::uint16_t durability) = 0;
    virtual void setDurabilityLimit(std::uint16_t limit) = 0;
    // At most 5 entries are taken.
    virtual void setGems(const EquipGem* entries, std::int32_t count) = 0;
    // All nine entries.
    virtual void setProperties(const EquipProperty* entries) = 0;
    virtual void setStateWord(std::uint32_t state) = 0;
    virtual void setExtraFlag(std::uint8_t flag) = 0;

protected:
    ~IEquipObj() = default;
};
