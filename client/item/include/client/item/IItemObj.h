#pragma once
#include <cstdint>

// One item the server announced, by its item handle.
class IItemObj
{
public:
    virtual std::uint32_t getHandle() = 0;
    virtual void setBound(std::uint8_t bound) = 0;
    // The expiry time or target id of the item.
    virtual void setValue(std::int32_t value) = 0;
    virtual void setUsesLeft(std::int32_t usesLeft) = 0;
    virtual void setPrice(std::int32_t price) = 0;

protected:
    ~IItemObj() = default;
};
