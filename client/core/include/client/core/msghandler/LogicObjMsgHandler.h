#pragma once
#include "client/core/msghandler/EntityRoutedMsgHandler.h"

// Module 8: messages of one interactive logic object.
class LogicObjMsgHandler final : public EntityRoutedMsgHandler
{
public:
    static const std::uint8_t ModuleId = 8;
    std::uint8_t getModuleId() override { return ModuleId; }
};
