#include "tessel/filestream/ResourceInputStream.h"

#include "tessel/filestream/IResourceGroups.h"
#include "tessel/filestream/NativePath.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Tessel
{
namespace
{
std::atomic<IResourceGroups*> s_groups{nullptr};
} // namespace

IResourceInputStream* ResourceInputStream::open(const char* path, const char* group)
{
    if (!path)
        return nullptr;
    IResourceGroups* groups = s_groups.load();
    if (group && groups && groups->resourceExists(path))
        return groups->openResource(path);

    std::FILE* file = std::fopen(toNativePath(path).c_str(), "rb");
    if (!file)
        return nullptr;
    struct stat st;
    if (::fstat(::fileno(file), &st) != 0 || !S_ISREG(st.st_mode))
    {
        std::fclose(file);
        return nullptr;
    }
    return new ResourceInputStream(file, static_cast<std::size_t>(st.st_size));
}

void ResourceInputStream::setResourceGroups(IResourceGroups* groups)
{
    s_groups.store(groups);
}

IResourceGroups* ResourceInputStream::resourceGroups()
{
    return s_groups.load();
}

IResourceInputStream* ResourceInputStream::fromMemory(std::string bytes)
{
    return new ResourceInputStream(std::move(bytes));
}

ResourceInputStream::ResourceInputStream(std::FILE* file, std::size_t size)
    : m_file(file), m_size(size), m_buffer(new char[BufferSize])
{
}

ResourceInputStream::ResourceInputStream(std::string bytes)
    : m_file(nullptr), m_bytes(std::move(bytes)), m_inMemory(true), m_size(m_bytes.size()),
      m_buffer(new char[BufferSize])
{
}

ResourceInputStream::~ResourceInputStream()
{
    close();
}

bool ResourceInputStream::fill()
{
    if (!isOpen())
        return false;
    m_bufferPos = 0;
    if (m_inMemory)
    {
        m_bufferLen = std::min(BufferSize, m_bytes.size() - std::min(m_filePos, m_bytes.size()));
        if (m_bufferLen)
            std::memcpy(m_buffer.get(), m_bytes.data() + m_filePos, m_bufferLen);
    }
    else
        m_bufferLen = std::fread(m_buffer.get(), 1, BufferSize, m_file);
    m_filePos += m_bufferLen;
    return m_bufferLen > 0;
}

std::size_t ResourceInputStream::read(void* buffer, std::size_t count)
{
    char* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count)
    {
        if (m_bufferPos == m_bufferLen && !fill())
            break;
        std::size_t n = std::min(count - done, m_bufferLen - m_bufferPos);
        std::memcpy(out + done, m_buffer.get() + m_bufferPos, n);
        m_bufferPos += n;
        done += n;
    }
    return done;
}

std::size_t ResourceInputStream::readLine(char* buffer, std::size_t maxCount, const char* delimiters)
{
    if (!buffer)
        return 0;
    const char* delims = delimiters ? delimiters : "\n";
    bool single = delims[0] != '\0' && delims[1] == '\0';
    bool stripCr = std::strchr(delims, '\n') != nullptr;
    std::size_t stored = 0;
    bool delimited = false;
    while (stored < maxCount)
    {
        if (m_bufferPos == m_bufferLen && !fill())
            break;
        const char* start = m_buffer.get() + m_bufferPos;
        std::size_t avail = std::min(m_bufferLen - m_bufferPos, maxCount - stored);
        const char* hit = nullptr;
        if (single)
            hit = static_cast<const char*>(std::memchr(start, delims[0], avail));
        else
            for (std::size_t i = 0; i < avail && !hit; ++i)
                if (start[i] != '\0' && std::strchr(delims, start[i]))
                    hit = start + i;
        std::size_t n = hit ? static_cast<std::size_t>(hit - start) : avail;
        std::memcpy(buffer + stored, start, n);
        stored += n;
        m_bufferPos += n;
        if (hit)
        {
            ++m_bufferPos;
            delimited = true;
            break;
        }
    }
    // A line that fills the buffer exactly still consumes its delimiter.
    if (!delimited && stored == maxCount && (m_bufferPos < m_bufferLen || fill()))
    {
        char c = m_buffer[m_bufferPos];
        if (c != '\0' && std::strchr(delims, c))
        {
            ++m_bufferPos;
            delimited = true;
        }
    }
    if (delimited && stripCr && stored > 0 && buffer[stored - 1] == '\r')
        --stored;
    buffer[stored] = '\0';
    return stored;
}

bool ResourceInputStream::eof()
{
    return !isOpen() || tell() >= m_size;
}

std::size_t ResourceInputStream::size()
{
    return m_size;
}

void ResourceInputStream::close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_inMemory = false;
    m_bytes.clear();
    m_bufferPos = m_bufferLen = 0;
}

std::size_t ResourceInputStream::tell()
{
    return m_filePos - (m_bufferLen - m_bufferPos);
}

void ResourceInputStream::seek(std::size_t position)
{
    if (!isOpen())
        return;
    if (m_inMemory)
        position = std::min(position, m_bytes.size());
    else if (std::fseek(m_file, static_cast<long>(position), SEEK_SET) != 0)
        return;
    m_filePos = position;
    m_bufferPos = m_bufferLen = 0;
}
} // namespace Tessel
