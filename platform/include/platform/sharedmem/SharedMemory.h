#pragma once
#include <cstddef>

namespace Platform
{
// A named block of memory shared between processes (the stand-in for named
// file mappings): the POSIX shared-memory object "/<name>". Objects this side
// creates are readable and writable by their owner only. The object outlives
// its handles until it is removed.
class SharedMemory
{
public:
    SharedMemory() = default;
    ~SharedMemory() { close(); }
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    // Creates the object, or opens the existing one, and sizes it to size bytes.
    bool create(const char* name, std::size_t size);
    // Opens an existing object for reading and writing; false when there is none.
    bool open(const char* name);
    bool isOpen() const { return m_fd >= 0; }
    // Size of the object now; 0 when nothing is open.
    std::size_t size() const;

    // Maps the whole object for reading and writing; null on failure.
    void* map();
    void unmap();
    std::size_t viewSize() const { return m_viewSize; }
    // Unmaps and closes the handle; the object itself stays.
    void close();

    static bool remove(const char* name);

private:
    int m_fd = -1;
    void* m_view = nullptr;
    std::size_t m_viewSize = 0;
};
} // namespace Platform
