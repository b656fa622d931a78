#pragma once
#include "engine/core/stream/DataStream.h"

#include <cstdint>
#include <cstdio>

namespace Ogre
{
// A read-only view of one region of a package file, unscrambled with the stream key.
// Positions are relative to the region start, which may lie beyond 4 GiB; reads and the
// end of file stay within the region. The stream owns its file handle.
class BigFileHandleDataStream : public Ext::DataStream
{
    OGRE_DECLARE_CLASS(BigFileHandleDataStream)

public:
    // The handle is positioned at the region start by the caller; the last word is
    // unused and passed as 0.
    BigFileHandleDataStream(const TOgreName& name, std::FILE* handle, std::uint64_t regionStart,
                            std::uint32_t length, std::uint32_t reserved = 0);
    ~BigFileHandleDataStream() override;

    std::size_t read(void* buffer, std::size_t count) override;
    std::size_t write(const void* buffer, std::size_t count) override;
    void skip(long count) override;
    void seek(std::size_t position) override;
    std::size_t tell() const override;
    bool eof() const override;
    void close() override;

private:
    void moveTo(std::int64_t position);

    std::FILE* mHandle;
    std::uint32_t mStartLow;
    std::uint32_t mStartHigh;
    std::uint32_t mLength;
    std::uint32_t mReserved;
};
} // namespace Ogre
