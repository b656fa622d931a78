#include "ProcessMaps.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace Tessel
{
bool safeRead(std::uint64_t address, void* out, std::size_t n)
{
    struct iovec local = {out, n};
    struct iovec remote = {reinterpret_cast<void*>(address), n};
    return ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0) == static_cast<ssize_t>(n);
}

std::size_t readSmallFile(const char* path, char* buf, std::size_t capacity)
{
    if (capacity == 0)
        return 0;
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    std::size_t len = 0;
    if (fd >= 0)
    {
        ssize_t n;
        while (len + 1 < capacity && (n = ::read(fd, buf + len, capacity - 1 - len)) > 0)
            len += static_cast<std::size_t>(n);
        ::close(fd);
    }
    buf[len] = '\0';
    return len;
}

bool ProcessMaps::load()
{
    m_mappingCount = 0;
    m_moduleCount = 0;
    if (readSmallFile("/proc/self/maps", m_text, sizeof(m_text)) == 0)
        return false;
    char* line = m_text;
    while (*line && m_mappingCount < MaxMappings)
    {
        char* next = std::strchr(line, '\n');
        if (next)
            *next++ = '\0';
        else
            next = line + std::strlen(line);
        // start-end perms offset dev inode path
        char* p = line;
        std::uint64_t start = std::strtoull(p, &p, 16);
        std::uint64_t end = std::strtoull(p + 1, &p, 16);
        const char* path = nullptr;
        for (int field = 0; field < 4 && p; ++field)
        {
            while (*p == ' ')
                ++p;
            p = std::strchr(p, ' ');
        }
        if (p)
        {
            while (*p == ' ')
                ++p;
            if (*p == '/')
                path = p;
        }
        int module = -1;
        if (path)
        {
            for (int m = m_moduleCount - 1; m >= 0 && module < 0; --m)
                if (std::strcmp(m_modules[m].path, path) == 0)
                    module = m;
            if (module < 0 && m_moduleCount < MaxModules)
            {
                module = m_moduleCount++;
                m_modules[module] = Module{path, start, end};
            }
            if (module >= 0 && end > m_modules[module].end)
                m_modules[module].end = end;
        }
        m_mappings[m_mappingCount++] = Mapping{start, end, module};
        line = next;
    }
    return true;
}

const ProcessMaps::Mapping* ProcessMaps::findMapping(std::uint64_t address) const
{
    for (int i = 0; i < m_mappingCount; ++i)
        if (address >= m_mappings[i].start && address < m_mappings[i].end)
            return &m_mappings[i];
    return nullptr;
}

int ProcessMaps::findModule(std::uint64_t address) const
{
    const Mapping* m = findMapping(address);
    return m ? m->module : -1;
}

bool ProcessMaps::findSegment(std::uint64_t address, int* number, std::uint64_t* start) const
{
    const Mapping* hit = findMapping(address);
    if (!hit || hit->module < 0)
        return false;
    int n = 0;
    for (const Mapping* m = m_mappings; m <= hit; ++m)
        n += m->module == hit->module;
    *number = n;
    *start = hit->start;
    return true;
}
} // namespace Tessel
