#pragma once

namespace Tessel
{
// A file-like stream: a path plus operations that all report failure here;
// CFileStream gives them meaning. The path is borrowed, never copied.
class CStream
{
public:
    // Origins of seek, as the runtime library numbers them.
    enum Origin
    {
        Begin = 0,
        Current = 1,
        End = 2,
    };

    CStream() = default;
    explicit CStream(const char* path) : m_path(path) {}
    virtual ~CStream() = default;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    virtual bool open(const char* mode);
    virtual bool close();
    virtual bool read(void* buffer, int count);
    virtual bool write(const void* data, int count);
    virtual int gets(char* buffer, int size);
    virtual bool puts(const char* text);
    virtual bool seek(int offset, int origin);
    virtual bool rewind();
    virtual bool seekEnd();
    virtual int tell();
    virtual bool reservedQuery();
    virtual int length();
    virtual bool truncate(int size);
    virtual const char** getPath();
    virtual bool setPath(const char* path);
    virtual bool exists();
    virtual bool isOpen();
    virtual bool remove();
    virtual bool rename(const char* newPath);
    virtual bool copyTo(const char* destination);
    virtual bool eof();
    // Closes the stream and deletes the object.
    virtual void destroy();

protected:
    const char* m_path = nullptr;
};
} // namespace Tessel
