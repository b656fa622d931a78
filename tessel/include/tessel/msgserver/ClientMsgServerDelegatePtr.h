#pragma once
#include "tessel/event/DelegateHolder.h"
#include "tessel/msgserver/ClientMsgServerDelegateBase.h"

namespace Tessel
{
using ClientMsgServerDelegatePtr = DelegateHolder<ClientMsgServerDelegateBase>;
} // namespace Tessel
