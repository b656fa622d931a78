#pragma once
#include "tessel/event/DelegateHolder.h"
#include "tessel/event/EventServerDelegateBase.h"

namespace Tessel
{
using EventServerDelegatePtr = DelegateHolder<EventServerDelegateBase>;
} // namespace Tessel
