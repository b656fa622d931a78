#pragma once
#include "tessel/memory/AllocSite.h"

#include <map>
#include <mutex>
#include <vector>

namespace Tessel
{
// Per-class, per-site counts of the tracked allocations (poolNew/poolDelete).
// Classes are keyed by the address of their name literal; a class's sites keep
// the order in which they were first seen.
class MemoryTracker
{
public:
    MemoryTracker() = default;
    MemoryTracker(const MemoryTracker&) = delete;
    MemoryTracker& operator=(const MemoryTracker&) = delete;

    void onAlloc(std::uint32_t size, const char* typeName, const char* fileName, int line);
    void onFree(std::uint32_t size, const char* typeName, const char* fileName, int line);

    // A copy of one site's counts; false when the site was never seen.
    bool findSite(const char* typeName, const char* fileName, int line, AllocSite* out) const;
    // A copy of a class's sites in the order first seen.
    std::vector<AllocSite> getSites(const char* typeName) const;

    // Appends a usage report (every site, per-class sums, the object pool's pages)
    // to directory/fileName. An empty or missing fileName gets a new
    // "prefix-YYYYMMDD-HHMMSS.csv" name, stored back into the 260-char buffer.
    static void writeUsageReport(const char* directory, char* fileName, MemoryTracker* tracker,
                                 const char* prefix);
    // Appends the sites whose allocations and releases do not balance to
    // directory/name, or to a new time-stamped file when that one does not exist.
    static void writeLeakReport(const char* directory, const char* name, MemoryTracker* tracker);

private:
    using SiteMap = std::map<const char*, std::vector<AllocSite>>;

    mutable std::mutex m_lock;
    SiteMap m_sitesByType;
};
} // namespace Tessel
