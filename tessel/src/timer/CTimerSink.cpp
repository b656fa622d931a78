#include "tessel/timer/CTimerSink.h"

#include "tessel/timer/ITimeAxis.h"

namespace Tessel
{
void CTimerSink::onEvent(std::int32_t)
{
    if (m_owner)
        m_owner->update();
}
} // namespace Tessel
