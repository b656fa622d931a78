#pragma once
#include "engine/core/stream/DataStream.h"

#include <cstdio>
#include <memory>

namespace Ogre
{
namespace Ext
{
// A stream over a C file handle, which it closes. The operations are OGRE's own.
class FileHandleDataStream : public DataStream
{
    OGRE_DECLARE_CLASS(FileHandleDataStream)

public:
    // Read access.
    FileHandleDataStream(const TOgreName& name, std::FILE* handle);
    FileHandleDataStream(std::FILE* handle, std::uint16_t accessMode);
    ~FileHandleDataStream() override;

    std::size_t read(void* buffer, std::size_t count) override;
    std::size_t write(const void* buffer, std::size_t count) override;
    void skip(long count) override;
    void seek(std::size_t position) override;
    std::size_t tell() const override;
    bool eof() const override;
    void close() override;

private:
    std::unique_ptr<Ogre::FileHandleDataStream> mInner;
};
} // namespace Ext
} // namespace Ogre
