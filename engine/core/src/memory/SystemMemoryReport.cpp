#include "memory/SystemMemoryReport.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace Ogre
{
namespace
{
struct ProcessCounters
{
    long long pageFaults = 0;
    long long peakWorkingSet = 0;
    long long workingSet = 0;
    long long virtualSize = 0;
    long long swap = 0;
};

// Figures of /proc/self/status in bytes; false when the file cannot be read.
bool readProcessCounters(ProcessCounters& out)
{
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file)
        return false;
    char line[256];
    long long kb = 0;
    while (std::fgets(line, sizeof(line), file))
    {
        if (std::sscanf(line, "VmHWM: %lld", &kb) == 1)
            out.peakWorkingSet = kb * 1024;
        else if (std::sscanf(line, "VmRSS: %lld", &kb) == 1)
            out.workingSet = kb * 1024;
        else if (std::sscanf(line, "VmSize: %lld", &kb) == 1)
            out.virtualSize = kb * 1024;
        else if (std::sscanf(line, "VmSwap: %lld", &kb) == 1)
            out.swap = kb * 1024;
    }
    std::fclose(file);
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        out.pageFaults = usage.ru_minflt + usage.ru_majflt;
    return true;
}

// "cpu family", "model" and "stepping" of the first processor.
void readProcessor(long long& level, long long& revision)
{
    level = revision = 0;
    std::FILE* file = std::fopen("/proc/cpuinfo", "r");
    if (!file)
        return;
    char line[256];
    long long family = -1, model = -1, stepping = -1, value = 0;
    while (std::fgets(line, sizeof(line), file) && (family < 0 || model < 0 || stepping < 0))
    {
        if (std::sscanf(line, "cpu family : %lld", &value) == 1)
            family = value;
        else if (std::sscanf(line, "model : %lld", &value) == 1)
            model = value;
        else if (std::sscanf(line, "stepping : %lld", &value) == 1)
            stepping = value;
    }
    std::fclose(file);
    level = family < 0 ? 0 : family;
    revision = ((model < 0 ? 0 : model) << 8) | (stepping < 0 ? 0 : stepping);
}

long long readMinimumAddress()
{
    long long value = 65536;
    if (std::FILE* file = std::fopen("/proc/sys/vm/mmap_min_addr", "r"))
    {
        if (std::fscanf(file, "%lld", &value) != 1)
            value = 65536;
        std::fclose(file);
    }
    return value;
}
} // namespace

std::string SystemMemoryReport::outOfMemoryText(std::size_t size, std::size_t bytes, int errorCode)
{
    char text[1024];
    ProcessCounters counters;
    if (!readProcessCounters(counters))
    {
        std::snprintf(text, sizeof(text), "内存不足，无法分配大小：%lld", static_cast<long long>(size));
        return text;
    }

    struct sysinfo info
    {
    };
    sysinfo(&info);
    const long long unit = info.mem_unit ? info.mem_unit : 1;
    const long long totalPhys = static_cast<long long>(info.totalram) * unit;
    const long long availPhys = static_cast<long long>(info.freeram + info.bufferram) * unit;
    const long long load = totalPhys ? (totalPhys - availPhys) * 100 / totalPhys : 0;
    const long long maxAddress = 0x7FFFFFFFFFFFLL;
    rlimit limit{};
    long long totalVirtual = maxAddress + 1;
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        totalVirtual = static_cast<long long>(limit.rlim_cur);
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    long long mask = 0;
    if (sched_getaffinity(0, sizeof(cpus), &cpus) == 0)
    {
        for (int i = 0; i < 64; ++i)
            if (CPU_ISSET(i, &cpus))
                mask |= 1LL << i;
    }
    long long level = 0, revision = 0;
    readProcessor(level, revision);
    const long long processorType = 8664; // x86-64

    std::snprintf(
        text, sizeof(text),
        "内存不足，无法分配大小：Size:%lld,Bytes:%lld\n\tPageFaultCount: %lld\n\tPageFaultCount: %lld\n"
        "\tPeakWorkingSetSize: %lld\n\tWorkingSetSize: %lld\n\tQuotaPeakPagedPoolUsage: %lld\n"
        "\tQuotaPagedPoolUsage: %lld\n\tQuotaPeakNonPagedPoolUsage: %lld\n\tQuotaNonPagedPoolUsage: %lld\n"
        "\tPagefileUsage: %lld\n\tPeakPagefileUsage: %lld\n\tMemoryLoad: %lld\n\tTotalPhys: %lld\n"
        "\tAvailPhys: %lld\n\tTotalPageFile: %lld\n\tAvailPageFile: %lld\n\tTotalVirtual: %lld\n"
        "\tAvailVirtual: %lld\n\tPageSize: %lld\n\tMinimumApplicationAddress: %lld\n"
        "\tMaximumApplicationAddress: %lld\n\tActiveProcessorMask: %lld\n\tNumberOfProcessors: %lld\n"
        "\tProcessorType: %lld\n\tAllocationGranularity: %lld\n\tProcessorLevel: %lld\n"
        "\tProcessorRevision: %lld\n\tErrorCode:%d\n",
        static_cast<long long>(size), static_cast<long long>(bytes), counters.pageFaults, counters.pageFaults,
        counters.peakWorkingSet, counters.workingSet, 0LL, 0LL, 0LL, 0LL, counters.swap, counters.swap, load,
        totalPhys, availPhys, static_cast<long long>(info.totalswap) * unit,
        static_cast<long long>(info.freeswap) * unit, totalVirtual, totalVirtual - counters.virtualSize,
        static_cast<long long>(sysconf(_SC_PAGESIZE)), readMinimumAddress(), maxAddress, mask,
        static_cast<long long>(sysconf(_SC_NPROCESSORS_ONLN)), processorType, 65536LL, level, revision,
        errorCode);
    return text;
}
} // namespace Ogre
