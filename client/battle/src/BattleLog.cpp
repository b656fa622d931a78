#include "BattleLog.h"

#include "tessel/log/GlobalLogSource.h"

#include <cstdarg>
#include <cstdio>

void logBattleError(const char* sourceFile, int line, const char* format, ...)
{
    Tessel::LogSource& log = Tessel::GlobalLogSource::instance();
    if (!log.isEnabled(Tessel::LOG_E))
        return;
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log.log(Tessel::LOG_E, sourceFile, line, text);
}
