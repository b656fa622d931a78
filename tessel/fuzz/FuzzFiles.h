#pragma once
// Shared by the table fuzz targets: a private folder for the input file and a
// logger that formats every message and drops it.
#include "tessel/log/ILogger.h"
#include "tessel/log/LogManager.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace FuzzFiles
{
struct DropLogger : Tessel::ILogger
{
    void write(int, const char*) override {}
    bool accepts(const char*) override { return true; }
};

inline const std::string& folder()
{
    // Memory-backed when the machine has it: a run rewrites its files thousands of times.
    static const std::string dir = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::filesystem::path p = base / ("korv-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        static DropLogger logger;
        Tessel::LogManager::instance().registerLogger(&logger, 1, false);
        return p.string();
    }();
    static const struct Cleanup
    {
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup;
    return dir;
}

// Writes the bytes to name inside the folder; the full path.
inline std::string write(const char* name, const std::uint8_t* data, std::size_t size)
{
    std::string path = folder() + "/" + name;
    if (std::FILE* f = std::fopen(path.c_str(), "wb"))
    {
        if (size)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}
} // namespace FuzzFiles
