#pragma once
#include "tessel/msgserver/IMsgHandler.h"

class IGlobalProvider;

// Module 33: pet trade messages, whole, to the main player's pet trade centre.
class PetTradeMsgHandler final : public Tessel::IMsgHandler
{
public:
    static const std::uint8_t ModuleId = 33;

    explicit PetTradeMsgHandler(IGlobalProvider& provider) : m_provider(provider) {}
    std::uint8_t getModuleId() override { return ModuleId; }
    std::int32_t handle(std::uint32_t ctx, std::uint8_t subId, const void* data,
                        std::int32_t length) override;

private:
    IGlobalProvider& m_provider;
};
