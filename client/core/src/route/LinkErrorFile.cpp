#include "client/core/route/LinkErrorFile.h"

#include "platform/thread/ThreadId.h"
#include "platform/time/Clock.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

const char* const LinkErrorFile::DefaultPath = "Log/ClientErr.txt";

namespace
{
std::mutex& pathMutex()
{
    static std::mutex m;
    return m;
}

std::string& pathValue()
{
    static std::string path = LinkErrorFile::DefaultPath;
    return path;
}
} // namespace

void LinkErrorFile::setPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(pathMutex());
    pathValue() = path;
}

std::string LinkErrorFile::getPath()
{
    std::lock_guard<std::mutex> lock(pathMutex());
    return pathValue();
}

void LinkErrorFile::write(const char* format, ...)
{
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format ? format : "", args);
    va_end(args);

    Platform::LocalTime now = Platform::Clock::localNow();
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &now.tm);

    // One line per call; the lock keeps lines of several threads apart.
    std::lock_guard<std::mutex> lock(pathMutex());
    std::FILE* f = std::fopen(pathValue().c_str(), "a");
    if (!f)
    {
        // A fresh client folder has no "Log" yet: the folder is made on the first line.
        std::error_code ignored;
        const std::filesystem::path parent = std::filesystem::path(pathValue()).parent_path();
        if (!parent.empty())
            std::filesystem::create_directories(parent, ignored);
        f = std::fopen(pathValue().c_str(), "a");
    }
    if (!f)
    {
        std::fprintf(stderr, "LinkErrorFile: cannot open %s: %s\n", pathValue().c_str(), std::strerror(errno));
        return;
    }
    std::fprintf(f, "[%s(#%u)]:%s\n", stamp, Platform::ThreadId::current(), message);
    std::fclose(f);
}
