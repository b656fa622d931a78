#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Tessel
{
class ILogger;
class LogManager;

// A source's state as the log manager maintains it.
struct LogSourceData
{
    int threshold = 7;
    std::string name;
    std::vector<std::pair<ILogger*, int>> loggers; // per-source loggers, not owned
    LogManager* manager = nullptr;
};
} // namespace Tessel
