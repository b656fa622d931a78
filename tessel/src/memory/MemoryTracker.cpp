#include "tessel/memory/MemoryTracker.h"

#include "platform/time/Clock.h"
#include "tessel/log/LogMacros.h"
#include "tessel/memory/GlobalData.h"
#include "tessel/memory/MemPool_M.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <sys/stat.h>

namespace Tessel
{
namespace
{
const std::size_t PathBufferSize = 260;

// The reports keep the original's stored line ends (text mode on its platform).
const char* const UsageHeader =
    "时间\t数据类型名字\talloc次数\tfree次数\t当前占用内存(KB)\t所在文件\t所在文件行\r\n";
const char* const LeakHeader =
    "时间\t数据类型名字\talloc次数\tfree次数\t泄漏内存(BYTE)\t所在文件\t所在行\r\n";
const char* const PoolTotalLabel = "总内存池已分配大小(BYTE)";

bool fileExists(const char* path)
{
    struct stat st;
    return ::stat(path, &st) == 0;
}

// Formats a path into a 260-char buffer; false (logged) when it does not fit.
bool buildPath(char* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool buildPath(char* out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(out, PathBufferSize, format, args);
    va_end(args);
    if (n < 0 || std::size_t(n) >= PathBufferSize)
    {
        FCL_LOG_E("MemoryTracker: report path too long (%s)", format);
        return false;
    }
    return true;
}

// Opens for appending and writes the header when the file is (nearly) empty.
std::FILE* openReport(const char* path, const char* header)
{
    std::FILE* file = std::fopen(path, "ab");
    if (!file)
        return nullptr;
    std::fseek(file, 0, SEEK_END);
    if (std::ftell(file) <= 10)
        std::fputs(header, file);
    return file;
}

void writeSiteLine(std::FILE* file, const char* stamp, const AllocSite& site)
{
    std::fprintf(file, "%s\t%s\t%" PRIu64 "\t%" PRIu64 "\t%.3f\t%s\t%d\r\n", stamp, site.typeName,
                 site.allocCount, site.freeCount, double(site.bytes) / 1024.0, site.fileName, site.line);
}

void formatStamp(char* out, std::size_t size, const std::tm& tm)
{
    std::snprintf(out, size, "%04d%02d%02d-%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
}
} // namespace

void MemoryTracker::onAlloc(std::uint32_t size, const char* typeName, const char* fileName, int line)
{
    if (!typeName)
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<AllocSite>& sites = m_sitesByType[typeName];
    for (AllocSite& site : sites)
    {
        if (site.fileName == fileName && site.line == line)
        {
            ++site.allocCount;
            site.bytes += size;
            return;
        }
    }
    AllocSite site;
    site.allocCount = 1;
    site.bytes = size;
    site.typeName = typeName;
    site.fileName = fileName;
    site.line = line;
    sites.push_back(site);
}

void MemoryTracker::onFree(std::uint32_t size, const char* typeName, const char* fileName, int line)
{
    if (!typeName)
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_sitesByType.find(typeName);
    if (it == m_sitesByType.end())
        return;
    for (AllocSite& site : it->second)
    {
        if (site.fileName == fileName && site.line == line)
        {
            ++site.freeCount;
            site.bytes -= size;
            return;
        }
    }
}

bool MemoryTracker::findSite(const char* typeName, const char* fileName, int line, AllocSite* out) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_sitesByType.find(typeName);
    if (it == m_sitesByType.end())
        return false;
    for (const AllocSite& site : it->second)
    {
        if (site.fileName == fileName && site.line == line)
        {
            if (out)
                *out = site;
            return true;
        }
    }
    return false;
}

std::vector<AllocSite> MemoryTracker::getSites(const char* typeName) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_sitesByType.find(typeName);
    return it == m_sitesByType.end() ? std::vector<AllocSite>() : it->second;
}

void MemoryTracker::writeUsageReport(const char* directory, char* fileName, MemoryTracker* tracker,
                                     const char* prefix)
{
    if (!directory || !fileName || !tracker || !prefix)
    {
        FCL_LOG_E("MemoryTracker::writeUsageReport: null argument");
        return;
    }
    char path[PathBufferSize];
    if (!buildPath(path, "%s/%s", directory, fileName))
        return;
    if (fileName[0] == 0 || !fileExists(path))
    {
        const std::tm now = Platform::Clock::localNow().tm;
        char name[PathBufferSize];
        if (!buildPath(name, "%s-%04d%02d%02d-%02d%02d%02d.csv", prefix, now.tm_year + 1900, now.tm_mon + 1,
                       now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec))
            return;
        if (!buildPath(path, "%s/%s", directory, name))
            return;
        std::snprintf(fileName, PathBufferSize, "%s", name);
    }
    std::lock_guard<std::mutex> guard(tracker->m_lock);
    std::FILE* file = openReport(path, UsageHeader);
    if (!file)
        return;
    char stamp[32];
    formatStamp(stamp, sizeof(stamp), Platform::Clock::localNow().tm);
    for (const auto& entry : tracker->m_sitesByType)
    {
        std::uint64_t allocs = 0;
        std::uint64_t frees = 0;
        std::int64_t bytes = 0;
        for (const AllocSite& site : entry.second)
        {
            writeSiteLine(file, stamp, site);
            allocs += site.allocCount;
            frees += site.freeCount;
            bytes += site.bytes;
        }
        if (entry.second.size() > 1)
            std::fprintf(file, "%s\t%s\t%" PRIu64 "\t%" PRIu64 "\t%.3f\t-\t-\r\n", stamp, entry.first, allocs,
                         frees, double(bytes) / 1024.0);
    }
    MemPool_M* objectPool = GlobalData::getObjectPool();
    const std::uint32_t poolBytes = objectPool ? objectPool->getTotalPageBytes() : 0;
    std::fprintf(file, "%s\t%s\t-\t-\t%.3f\t-\t-\r\n", stamp, PoolTotalLabel, double(poolBytes) / 1024.0);
    std::fclose(file);
}

void MemoryTracker::writeLeakReport(const char* directory, const char* name, MemoryTracker* tracker)
{
    if (!directory || !name || !tracker)
    {
        FCL_LOG_E("MemoryTracker::writeLeakReport: null argument");
        return;
    }
    char path[PathBufferSize];
    if (!buildPath(path, "%s/%s", directory, name))
        return;
    if (!fileExists(path))
    {
        const std::tm now = Platform::Clock::localNow().tm;
        if (!buildPath(path, "%s/%s-%04d%02d%02d-%02d%02d%02d.csv", directory, name, now.tm_year + 1900,
                       now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec))
            return;
    }
    char stamp[32];
    formatStamp(stamp, sizeof(stamp), Platform::Clock::localNow().tm);
    std::lock_guard<std::mutex> guard(tracker->m_lock);
    std::FILE* file = openReport(path, LeakHeader);
    if (!file)
        return;
    for (const auto& entry : tracker->m_sitesByType)
    {
        for (const AllocSite& site : entry.second)
        {
            if (site.allocCount != site.freeCount)
                writeSiteLine(file, stamp, site);
        }
    }
    std::fclose(file);
}
} // namespace Tessel
