#pragma once
#include "tessel/log/FclLogSource.h"
#include "tessel/log/GlobalLogSource.h"
#include "tessel/log/LogSource.h"
#include "tessel/string/String.h"

// Format and log only when the source wants the level.
#define TESSEL_LOG(source, level, ...)                                                              \
    do                                                                                              \
    {                                                                                               \
        ::Tessel::LogSource& tesselLogSrc_ = (source);                                              \
        if (tesselLogSrc_.isEnabled(level))                                                         \
            tesselLogSrc_.log((level), __FILE__, __LINE__,                                          \
                              ::Tessel::String(::Tessel::String::fmt, __VA_ARGS__).c_str());        \
    } while (0)

// The common case: a level-5 line on the base library's source.
#define FCL_LOG_E(...) TESSEL_LOG(::Tessel::FclLogSource::instance(), ::Tessel::LOG_E, __VA_ARGS__)
#define GLOBAL_LOG_E(...) TESSEL_LOG(::Tessel::GlobalLogSource::instance(), ::Tessel::LOG_E, __VA_ARGS__)
