#include "client/core/msghandler/MsgLengthCheck.h"

#include "tessel/log/LogMacros.h"

#include <limits>

namespace
{
int clampToInt(std::int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
} // namespace

void logMsgLength(std::int64_t required, std::int64_t actual)
{
    FCL_LOG_E("数据长度不正确，需求长度=%d，实际长度=%d.\n", clampToInt(required), clampToInt(actual));
}

bool checkMsgLength(std::int64_t required, std::int64_t actual)
{
    if (required == actual)
        return true;
    logMsgLength(required, actual);
    return false;
}

bool checkMsgLengthAtLeast(std::int64_t required, std::int64_t actual)
{
    if (actual >= required)
        return true;
    logMsgLength(required, actual);
    return false;
}
