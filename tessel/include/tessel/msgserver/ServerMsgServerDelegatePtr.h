#pragma once
#include "tessel/event/DelegateHolder.h"
#include "tessel/msgserver/ServerMsgServerDelegateBase.h"

namespace Tessel
{
using ServerMsgServerDelegatePtr = DelegateHolder<ServerMsgServerDelegateBase>;
} // namespace Tessel
