#pragma once
#include "tessel/log/ILogger.h"
#include "tessel/log/ITraceSink.h"
#include "tessel/log/TraceItem.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

// Records what a logger or sink receives.
struct RecordingLogger : Tessel::ILogger
{
    explicit RecordingLogger(std::string accepted = "") : acceptedName(std::move(accepted)) {}
    void write(int level, const char* line) override
    {
        std::lock_guard<std::mutex> g(m);
        lines.emplace_back(level, line);
    }
    bool accepts(const char* sourceName) override { return acceptedName.empty() || acceptedName == sourceName; }
    std::string acceptedName;
    std::mutex m;
    std::vector<std::pair<int, std::string>> lines;
};

struct RecordingSink : Tessel::ITraceSink
{
    void write(const Tessel::TraceItem& item, const char* text) override { items.emplace_back(item.level, text); }
    void onModule(int id, const char* name) override { modules.emplace_back(id, name); }
    std::vector<std::pair<int, std::string>> items;
    std::vector<std::pair<int, std::string>> modules;
};

// A fresh temporary folder, removed afterwards.
struct TempDir
{
    TempDir()
    {
        path = std::filesystem::temp_directory_path() /
               ("korv-log-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    static int& counter()
    {
        static int c = 0;
        return c;
    }
    std::filesystem::path path;
};

// Runs in another working folder while it lives.
struct CwdGuard
{
    explicit CwdGuard(const std::filesystem::path& p) : old(std::filesystem::current_path())
    {
        std::filesystem::current_path(p);
    }
    ~CwdGuard() { std::filesystem::current_path(old); }
    std::filesystem::path old;
};

inline std::vector<std::string> readLines(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

inline std::string readAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
