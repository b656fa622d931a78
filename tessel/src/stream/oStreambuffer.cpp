#include "tessel/stream/oStreambuffer.h"

#include "tessel/log/LogMacros.h"

namespace Tessel
{
void oStreambuffer::logOverflow(std::uint32_t size, std::uint32_t pos, std::uint32_t length)
{
    FCL_LOG_E("oStreambuffer << overflow _bufSize = %u  _pos =%u inPutLen = %u\n", size, pos, length);
}
} // namespace Tessel
