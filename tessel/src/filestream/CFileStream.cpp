#include "tessel/filestream/CFileStream.h"

#include "tessel/filestream/NativePath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace Tessel
{
namespace
{
bool statPath(const char* path, struct stat* st)
{
    if (!path || !*path)
        return false;
    return ::stat(toNativePath(path).c_str(), st) == 0;
}
} // namespace

CFileStream::~CFileStream()
{
    close();
}

bool CFileStream::open(const char* mode)
{
    if (m_file || !m_path || !mode)
        return false;
    m_file = std::fopen(toNativePath(m_path).c_str(), mode);
    return m_file != nullptr;
}

bool CFileStream::close()
{
    if (!m_file)
        return true;
    // fclose releases the handle even when it reports an error; keeping it
    // would leave a dangling handle that a later close frees twice.
    bool ok = std::fclose(m_file) == 0;
    m_file = nullptr;
    return ok;
}

bool CFileStream::read(void* buffer, int count)
{
    if (!buffer || count <= 0)
        return true;
    if (!m_file)
        return false;
    std::size_t n = std::fread(buffer, 1, static_cast<std::size_t>(count), m_file);
    if (n == static_cast<std::size_t>(count))
        return true;
    return std::feof(m_file) != 0;
}

bool CFileStream::write(const void* data, int count)
{
    if (!data || count <= 0)
        return true;
    if (!m_file)
        return false;
    return std::fwrite(data, 1, static_cast<std::size_t>(count), m_file) == static_cast<std::size_t>(count);
}

int CFileStream::gets(char* buffer, int size)
{
    if (!m_file || !buffer || size <= 0)
        return 0;
    if (!std::fgets(buffer, size, m_file))
        return 0;
    return static_cast<int>(std::strlen(buffer));
}

bool CFileStream::puts(const char* text)
{
    if (!text || !*text)
        return true;
    if (!m_file)
        return false;
    return std::fputs(text, m_file) >= 0;
}

bool CFileStream::seek(int offset, int origin)
{
    if (!m_file)
        return false;
    return std::fseek(m_file, offset, origin) == 0;
}

bool CFileStream::rewind()
{
    return seek(0, Begin);
}

bool CFileStream::seekEnd()
{
    return seek(0, End);
}

int CFileStream::tell()
{
    if (!m_file)
        return 0;
    return static_cast<int>(std::ftell(m_file));
}

int CFileStream::length()
{
    struct stat st;
    if (m_file)
    {
        if (::fstat(::fileno(m_file), &st) != 0)
            return 0;
        return static_cast<int>(st.st_size);
    }
    if (!statPath(m_path, &st))
        return 0;
    return static_cast<int>(st.st_size);
}

bool CFileStream::truncate(int size)
{
    if (!m_file || size < 0)
        return false;
    std::fflush(m_file);
    return ::ftruncate(::fileno(m_file), size) == 0;
}

bool CFileStream::exists()
{
    if (m_file)
        return true;
    struct stat st;
    return statPath(m_path, &st);
}

bool CFileStream::isOpen()
{
    return m_file != nullptr;
}

bool CFileStream::remove()
{
    close();
    if (!m_path)
        return false;
    return std::remove(toNativePath(m_path).c_str()) == 0;
}

bool CFileStream::rename(const char* newPath)
{
    if (!m_path || !newPath)
        return false;
    bool wasOpen = m_file != nullptr;
    int position = wasOpen ? tell() : 0;
    close();
    if (std::rename(toNativePath(m_path).c_str(), toNativePath(newPath).c_str()) != 0)
        return false;
    m_path = newPath;
    if (!wasOpen)
        return true;
    return open("rb") && seek(position, Begin);
}

bool CFileStream::copyTo(const char* destination)
{
    if (!destination)
        return flush();
    std::FILE* out = std::fopen(toNativePath(destination).c_str(), "wb");
    if (!out)
        return false;
    bool wasOpen = m_file != nullptr;
    int position = 0;
    if (wasOpen)
    {
        flush();
        position = tell();
    }
    else if (!open("rb"))
    {
        std::fclose(out);
        return false;
    }
    bool ok = true;
    int len = length();
    if (len > 0)
    {
        std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(len)]);
        ok = seek(0, Begin) &&
             std::fread(buffer.get(), 1, static_cast<std::size_t>(len), m_file) == static_cast<std::size_t>(len) &&
             std::fwrite(buffer.get(), 1, static_cast<std::size_t>(len), out) == static_cast<std::size_t>(len);
    }
    if (std::fclose(out) != 0)
        ok = false;
    if (!wasOpen)
        close();
    else if (ok)
        seek(position, Begin);
    return ok;
}

bool CFileStream::eof()
{
    return !m_file || std::feof(m_file) != 0;
}

bool CFileStream::flush()
{
    return m_file && std::fflush(m_file) == 0;
}
} // namespace Tessel
