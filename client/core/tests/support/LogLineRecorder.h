#pragma once
#include "tessel/log/ILogger.h"
#include "tessel/log/LogManager.h"

#include <string>
#include <utility>
#include <vector>

// Keeps every log line of the process while it exists.
class LogLineRecorder : public Tessel::ILogger
{
public:
    LogLineRecorder() { Tessel::LogManager::instance().registerLogger(this, 1, false); }
    ~LogLineRecorder() override { Tessel::LogManager::instance().unregisterLogger(this); }
    LogLineRecorder(const LogLineRecorder&) = delete;
    LogLineRecorder& operator=(const LogLineRecorder&) = delete;

    void write(int level, const char* line) override { lines.emplace_back(level, line); }
    bool accepts(const char*) override { return true; }

    // The first line holding text, or an empty string.
    std::string find(const std::string& text) const
    {
        for (const auto& l : lines)
            if (l.second.find(text) != std::string::npos)
                return l.second;
        return std::string();
    }
    bool saw(const std::string& text) const { return !find(text).empty(); }
    int levelOf(const std::string& text) const
    {
        for (const auto& l : lines)
            if (l.second.find(text) != std::string::npos)
                return l.first;
        return -1;
    }

    std::vector<std::pair<int, std::string>> lines;
};
