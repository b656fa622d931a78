#include "LogFileState.h"

#include "platform/time/Clock.h"
#include "tessel/filestream/NativePath.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace Tessel
{
std::string LogFileState::join(const std::string& dir, const std::string& name)
{
    std::string d = toNativePath(dir.c_str());
    if (d.empty())
        return name;
    if (d.back() != '/')
        d.push_back('/');
    return d + name;
}

std::string LogFileState::stamp()
{
    Platform::LocalTime t = Platform::Clock::localNow();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d-%02d", t.tm.tm_year + 1900 - 2000, t.tm.tm_mon + 1,
                  t.tm.tm_mday, t.tm.tm_hour, t.tm.tm_min, t.tm.tm_sec);
    return buf;
}

void LogFileState::createDirChain(const std::string& dir)
{
    std::string d = toNativePath(dir.substr(0, 259).c_str());
    if (d.empty())
        return;
    // Failures show up as the failed open that follows.
    std::error_code ec;
    std::filesystem::create_directories(d, ec);
}

bool LogFileState::openPath(const std::string& path, const char* mode)
{
    fileName = path.substr(0, 255);
    file = std::fopen(fileName.c_str(), mode);
    written = 0;
    return file != nullptr;
}

void LogFileState::close()
{
    if (!file)
        return;
    std::fclose(file);
    file = nullptr;
    fileName.clear();
}

void LogFileState::write(const char* text, int interval, Reopen reopen, void* owner)
{
    if (!file)
        return;
    if (++lineCount >= interval)
    {
        lineCount = 0;
        if (written >= sizeLimit)
        {
            std::FILE* old = file;
            std::string oldName = fileName;
            const std::uint64_t oldWritten = written;
            file = nullptr;
            if (reopen(owner))
            {
                std::fprintf(old, "**** 日志文件过大, 另起新文件[%s] ****\n", fileName.c_str());
                std::fflush(old);
                std::fclose(old);
            }
            else
            {
                // Keep writing the old file; the line being written follows the notice there.
                if (file)
                    std::fclose(file);
                const int n = std::fprintf(old, "**** 日志文件过大, 另起新文件失败, 还是接着写老文件吧 ****\n");
                std::fflush(old); // lines go to the descriptor directly
                file = old;
                fileName = oldName;
                written = oldWritten + static_cast<std::uint64_t>(n > 0 ? n : 0);
                lineCount = -9900;
            }
        }
    }
    const char* line = text ? text : "";
    writeBytes(line, std::strlen(line));
}

bool LogFileState::writeBytes(const void* data, std::size_t length)
{
    // Every line is flushed at once, so the stream never holds bytes: the line goes
    // straight to the descriptor in one call instead of through the stream's buffer.
    const char* at = static_cast<const char*>(data);
    const int fd = ::fileno(file);
    while (length > 0)
    {
        const ssize_t n = ::write(fd, at, length);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false; // a full disk loses the line, as the stream would
        }
        at += n;
        length -= static_cast<std::size_t>(n);
        written += static_cast<std::uint64_t>(n);
    }
    return true;
}
} // namespace Tessel
