#pragma once

namespace Platform
{
// Something a thread can wait on (the stand-in for waitable kernel handles):
// a non-blocking file descriptor that polls readable while signalled.
// Waiting consumes the signal, as with auto-reset objects.
class WaitHandle
{
public:
    virtual ~WaitHandle();
    WaitHandle(const WaitHandle&) = delete;
    WaitHandle& operator=(const WaitHandle&) = delete;

    int fd() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    // Takes the pending signal; false when there was none.
    virtual bool consume();
    // Closes the descriptor early; waits on it then fail.
    void close();

protected:
    explicit WaitHandle(int fd) : m_fd(fd) {}

private:
    int m_fd;
};
} // namespace Platform
