#include "tessel/stream/iStreambuffer.h"

#include "tessel/log/LogMacros.h"

namespace Tessel
{
void iStreambuffer::logOverflow(std::uint32_t size, std::uint32_t pos, std::uint32_t length)
{
    FCL_LOG_E("iStreambuffer >> overflow _bufSize = %u  _pos =%u inPutLen = %u\n", size, pos, length);
}
} // namespace Tessel
