#pragma once
#include "tessel/filestream/IResourceInputStream.h"

#include <cstdio>
#include <memory>
#include <string>

namespace Tessel
{
class IResourceGroups;

// Opens a file through the engine's resource locations first, from disk
// otherwise. An instance of this class is the disk stream; streams of the
// resource locations come from the registered IResourceGroups.
class ResourceInputStream : public IResourceInputStream
{
public:
    // A non-null group asks the resource locations first (the group's name plays
    // no part in the lookup). Null when the file is missing; nothing is logged.
    static IResourceInputStream* open(const char* path, const char* group);

    // The engine's resource-group manager, or null before the engine starts.
    static void setResourceGroups(IResourceGroups* groups);
    static IResourceGroups* resourceGroups();
    // A stream over bytes already read (a file of a package, say).
    static IResourceInputStream* fromMemory(std::string bytes);

    ~ResourceInputStream() override;
    ResourceInputStream(const ResourceInputStream&) = delete;
    ResourceInputStream& operator=(const ResourceInputStream&) = delete;

    std::size_t read(void* buffer, std::size_t count) override;
    std::size_t readLine(char* buffer, std::size_t maxCount, const char* delimiters) override;
    bool eof() override;
    std::size_t size() override;
    void close() override;
    std::size_t tell() override;
    void seek(std::size_t position) override;

private:
    static constexpr std::size_t BufferSize = 64 * 1024;

    ResourceInputStream(std::FILE* file, std::size_t size);
    explicit ResourceInputStream(std::string bytes);
    bool fill();
    bool isOpen() const { return m_file || m_inMemory; }

    std::FILE* m_file;
    std::string m_bytes;   // the whole content of a memory stream
    bool m_inMemory = false;
    std::size_t m_size;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_bufferPos = 0;
    std::size_t m_bufferLen = 0;
    std::size_t m_filePos = 0; // file position just after the buffered bytes
};
} // namespace Tessel
