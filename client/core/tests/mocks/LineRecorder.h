#pragma once
#include "tessel/log/ILogger.h"
#include "tessel/log/LogManager.h"

#include <string>
#include <vector>

// Keeps every log line written while it lives.
class LineRecorder : public Tessel::ILogger
{
public:
    LineRecorder() { Tessel::LogManager::instance().registerLogger(this, 1, false); }
    ~LineRecorder() override { Tessel::LogManager::instance().unregisterLogger(this); }
    void write(int, const char* line) override { lines.push_back(line); }
    bool accepts(const char*) override { return true; }
    bool saw(const std::string& text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};
