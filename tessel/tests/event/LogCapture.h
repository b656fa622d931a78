#pragma once
// Collects the lines the process's log sources write while it lives.
#include "../log/LogTestSupport.h"
#include "tessel/log/LogManager.h"

#include <string>

struct LogCapture
{
    LogCapture() { Tessel::LogManager::instance().registerLogger(&logger, 0, false); }
    ~LogCapture() { Tessel::LogManager::instance().unregisterLogger(&logger); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines that contain text (GBK, as the sources write it).
    int count(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(logger.m);
        int n = 0;
        for (const auto& line : logger.lines)
            n += line.second.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    int total()
    {
        std::lock_guard<std::mutex> guard(logger.m);
        return static_cast<int>(logger.lines.size());
    }
    // Level of the last line.
    int lastLevel()
    {
        std::lock_guard<std::mutex> guard(logger.m);
        return logger.lines.empty() ? -1 : logger.lines.back().first;
    }

    RecordingLogger logger;
};
