#include "platform/process/NamedLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform
{
std::string NamedLock::runtimeDir()
{
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    return dir && *dir ? dir : "/tmp";
}

NamedLock::Result NamedLock::acquire(const char* name)
{
    close();
    if (!name || !*name)
        return Failed;
    const std::string path = runtimeDir() + "/" + name;
    // Read-only is enough for flock and lets other users' files be shared in
    // /tmp; no link is followed, and children never inherit the lock.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? AlreadyHeld : Failed;
    }
    m_fd = fd;
    return Acquired;
}

void NamedLock::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
} // namespace Platform
