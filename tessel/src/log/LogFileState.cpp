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

void LogFileState::write(const char* text, int interval, const std::function<bool()>& reopen)
{
    if (!file)
        return;
    if (++lineCount >= interval)
    {
        lineCount = 0;
        // The descriptor's position: lines bypass the stream's bookkeeping (below).
        const off_t pos = ::lseek(::fileno(file), 0, SEEK_CUR);
        if (pos >= 0 && static_cast<std::uint64_t>(pos) >= sizeLimit)
        {
            std::FILE* old = file;
            std::string oldName = fileName;
            file = nullptr;
            if (reopen())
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
                std::fprintf(old, "**** 日志文件过大, 另起新文件失败, 还是接着写老文件吧 ****\n");
                std::fflush(old); // lines go to the descriptor directly
                file = old;
                fileName = oldName;
                lineCount = -9900;
            }
        }
    }
    // Every line is flushed at once, so the stream never holds bytes: the line goes
    // straight to the descriptor in one call instead of through the stream's buffer.
    const char* line = text ? text : "";
    std::size_t left = std::strlen(line);
    const int fd = ::fileno(file);
    while (left > 0)
    {
        const ssize_t n = ::write(fd, line, left);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return; // a full disk loses the line, as the stream would
        }
        line += n;
        left -= static_cast<std::size_t>(n);
    }
}
} // namespace Tessel
