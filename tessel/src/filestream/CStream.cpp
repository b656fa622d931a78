#include "tessel/filestream/CStream.h"

namespace Tessel
{
bool CStream::open(const char*) { return false; }
bool CStream::close() { return false; }
bool CStream::read(void*, int) { return false; }
bool CStream::write(const void*, int) { return false; }
int CStream::gets(char*, int) { return 0; }
bool CStream::puts(const char*) { return false; }
bool CStream::seek(int, int) { return false; }
bool CStream::rewind() { return false; }
bool CStream::seekEnd() { return false; }
int CStream::tell() { return 0; }
bool CStream::reservedQuery() { return false; }
int CStream::length() { return 0; }
bool CStream::truncate(int) { return false; }
const char** CStream::getPath() { return &m_path; }

bool CStream::setPath(const char* path)
{
    if (isOpen())
        close();
    if (path)
        m_path = path;
    return true;
}

bool CStream::exists() { return false; }
bool CStream::isOpen() { return false; }
bool CStream::remove() { return false; }
bool CStream::rename(const char*) { return false; }
bool CStream::copyTo(const char*) { return false; }
bool CStream::eof() { return false; }

void CStream::destroy()
{
    close();
    delete this;
}
} // namespace Tessel
