#pragma once
// Shared by the table benchmarks: a scratch folder removed at exit, and a
// logger that takes every line so the loads' sources stay quiet.
#include "tessel/log/ILogger.h"
#include "tessel/log/LogManager.h"

#include <unistd.h>

#include <filesystem>
#include <string>

inline const std::filesystem::path& benchFolder()
{
    static const std::filesystem::path dir = [] {
        std::filesystem::path p =
            std::filesystem::temp_directory_path() / ("korv-bench-tables-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    static const struct Cleanup
    {
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup;
    return dir;
}

struct QuietLogs : Tessel::ILogger
{
    QuietLogs() { Tessel::LogManager::instance().registerLogger(this, 6, false); }
    ~QuietLogs() override { Tessel::LogManager::instance().unregisterLogger(this); }
    void write(int, const char*) override {}
    bool accepts(const char*) override { return true; }
};
