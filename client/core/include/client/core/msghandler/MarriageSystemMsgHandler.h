#pragma once
#include "tessel/msgserver/IMsgHandler.h"

class IGlobalProvider;

// Module 23: marriage messages, whole, to the main player's marriage system.
class MarriageSystemMsgHandler final : public Tessel::IMsgHandler
{
public:
    static const std::uint8_t ModuleId = 23;

    explicit MarriageSystemMsgHandler(IGlobalProvider& provider) : m_provider(provider) {}
    std::uint8_t getModuleId() override { return ModuleId; }
    std::int32_t handle(std::uint32_t ctx, std::uint8_t subId, const void* data,
                        std::int32_t length) override;

private:
    IGlobalProvider& m_provider;
};
