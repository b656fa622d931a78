#include "platform/sharedmem/SharedMemory.h"

#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{
namespace
{
// POSIX names are "/" and one path segment.
bool objectName(const char* name, std::string& out)
{
    if (!name || !*name || std::strchr(name, '/'))
        return false;
    out = std::string("/") + name;
    return true;
}
} // namespace

bool SharedMemory::create(const char* name, std::size_t size)
{
    close();
    std::string path;
    if (!objectName(name, path) || size == 0)
        return false;
    const int fd = ::shm_open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0)
    {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool SharedMemory::open(const char* name)
{
    close();
    std::string path;
    if (!objectName(name, path))
        return false;
    const int fd = ::shm_open(path.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    m_fd = fd;
    return true;
}

std::size_t SharedMemory::size() const
{
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || st.st_size < 0)
        return 0;
    return static_cast<std::size_t>(st.st_size);
}

void* SharedMemory::map()
{
    unmap();
    const std::size_t length = size();
    if (length == 0)
        return nullptr;
    void* view = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    if (view == MAP_FAILED)
        return nullptr;
    m_view = view;
    m_viewSize = length;
    return m_view;
}

void SharedMemory::unmap()
{
    if (m_view)
        ::munmap(m_view, m_viewSize);
    m_view = nullptr;
    m_viewSize = 0;
}

void SharedMemory::close()
{
    unmap();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool SharedMemory::remove(const char* name)
{
    std::string path;
    return objectName(name, path) && ::shm_unlink(path.c_str()) == 0;
}
} // namespace Platform
