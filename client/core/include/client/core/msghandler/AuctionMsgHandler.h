#pragma once
#include "tessel/msgserver/IMsgHandler.h"

class IGlobalProvider;

// Module 11: auction messages, to the auction system without their 4-byte head field.
class AuctionMsgHandler final : public Tessel::IMsgHandler
{
public:
    static const std::uint8_t ModuleId = 11;

    explicit AuctionMsgHandler(IGlobalProvider& provider) : m_provider(provider) {}
    std::uint8_t getModuleId() override { return ModuleId; }
    std::int32_t handle(std::uint32_t ctx, std::uint8_t subId, const void* data,
                        std::int32_t length) override;

private:
    IGlobalProvider& m_provider;
};
