#pragma once
#include <cstdint>

namespace Tessel
{
// The handler of one module id of network messages.
class IMsgHandler
{
public:
    virtual std::uint8_t getModuleId() = 0;
    // ctx: a context word (the client passes 0); data/len: the payload after the two id bytes.
    virtual std::int32_t handle(std::uint32_t ctx, std::uint8_t subId, const void* data,
                                std::int32_t len) = 0;

protected:
    ~IMsgHandler() = default;
};
} // namespace Tessel
