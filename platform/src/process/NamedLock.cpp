#include "platform/process/NamedLock.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{
std::string NamedLock::runtimeDir()
{
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    if (dir && *dir)
        return dir;
    // A folder of this user's own: shared names in /tmp could be taken or planted by
    // anyone. It must be a real folder owned by us that nobody else can enter.
    const uid_t uid = ::getuid();
    const std::string own = "/tmp/korvellin-" + std::to_string(uid);
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    struct stat st;
    if (::lstat(own.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid || (st.st_mode & 077) != 0)
        return std::string();
    return own;
}

NamedLock::Result NamedLock::acquire(const char* name)
{
    close();
    if (!name || !*name)
        return Failed;
    const std::string dir = runtimeDir();
    if (dir.empty())
        return Failed;
    const std::string path = dir + "/" + name;
    // Read-only is enough for flock; no link is followed, and children never inherit
    // the lock.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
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
