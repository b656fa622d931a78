#pragma once
#include "tessel/filestream/CStream.h"

#include <cstdio>

namespace Tessel
{
// CStream over a runtime-library file handle. '\' in paths is taken as '/'.
class CFileStream : public CStream
{
public:
    CFileStream() = default;
    explicit CFileStream(const char* path) : CStream(path) {}
    ~CFileStream() override;

    bool open(const char* mode) override;
    bool close() override;
    bool read(void* buffer, int count) override;
    bool write(const void* data, int count) override;
    int gets(char* buffer, int size) override;
    bool puts(const char* text) override;
    bool seek(int offset, int origin) override;
    bool rewind() override;
    bool seekEnd() override;
    int tell() override;
    int length() override;
    bool truncate(int size) override;
    bool exists() override;
    bool isOpen() override;
    bool remove() override;
    bool rename(const char* newPath) override;
    bool copyTo(const char* destination) override;
    bool eof() override;
    virtual bool flush();

private:
    std::FILE* m_file = nullptr;
};
} // namespace Tessel
