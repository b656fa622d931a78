#pragma once
#include "tessel/msgserver/IMsgHandler.h"

// Messages addressed to one entity: a 32-bit entity handle, then the bytes
// that the entity's own message server gets under the sub id.
class EntityRoutedMsgHandler : public Tessel::IMsgHandler
{
public:
    std::int32_t handle(std::uint32_t ctx, std::uint8_t subId, const void* data,
                        std::int32_t length) override;

protected:
    ~EntityRoutedMsgHandler() = default;
};
