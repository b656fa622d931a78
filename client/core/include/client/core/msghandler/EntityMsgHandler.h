#pragma once
#include "client/core/msghandler/EntityRoutedMsgHandler.h"

// Module 2: messages of one entity.
class EntityMsgHandler final : public EntityRoutedMsgHandler
{
public:
    static const std::uint8_t ModuleId = 2;
    std::uint8_t getModuleId() override { return ModuleId; }
};
