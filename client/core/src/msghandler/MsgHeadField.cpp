#include "client/core/msghandler/MsgHeadField.h"

#include "client/core/msghandler/MsgLengthCheck.h"

bool skipMsgHeadField(const void* data, std::int32_t length, const std::uint8_t*& rest,
                      std::int32_t& restLength)
{
    const std::int32_t fieldSize = 4;
    if (!data || !checkMsgLengthAtLeast(fieldSize, length))
        return false;
    rest = static_cast<const std::uint8_t*>(data) + fieldSize;
    restLength = length - fieldSize;
    return true;
}
