#pragma once
#include "tessel/log/LogMacros.h"

// A line about a piece missing for the whole run: written the first time only.
inline void logOnce(Tessel::LogSource& source, bool& logged, const char* text)
{
    if (logged)
        return;
    logged = true;
    TESSEL_LOG(source, ::Tessel::LOG_E, "%s", text);
}
