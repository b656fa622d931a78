#pragma once
#include <string>

namespace Platform
{
// A machine-wide named lock held by at most one process (the stand-in for
// named mutexes): an exclusive flock on a file of that name in the user's
// runtime folder. The system drops it when the holder closes it or exits.
class NamedLock
{
public:
    enum Result
    {
        Acquired,    // this object holds the lock now
        AlreadyHeld, // another holder has it
        Failed,      // the lock file could not be opened
    };

    NamedLock() = default;
    ~NamedLock() { close(); }
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;

    Result acquire(const char* name);
    void close();
    bool isHeld() const { return m_fd >= 0; }

    // $XDG_RUNTIME_DIR, or when it is not set the user's own "/tmp/korvellin-<uid>"
    // (made owner-only); empty when that folder is not safely ours.
    static std::string runtimeDir();

private:
    int m_fd = -1;
};
} // namespace Platform
