#pragma once
#include "tessel/msgserver/IMsgHandler.h"

// Module 19: mini-game messages, whole, to the mini-game system of the entity
// they name (sub ids 1 to 3, its handle at payload offset 4).
class CSmallGameHandler final : public Tessel::IMsgHandler
{
public:
    static const std::uint8_t ModuleId = 19;

    std::uint8_t getModuleId() override { return ModuleId; }
    std::int32_t handle(std::uint32_t ctx, std::uint8_t subId, const void* data,
                        std::int32_t length) override;
};
