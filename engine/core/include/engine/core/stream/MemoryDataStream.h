#pragma once
#include "engine/core/stream/DataStream.h"

#include <cstddef>
#include <cstdint>

namespace Ogre
{
namespace Ext
{
// A stream over a block of memory from the engine allocator. Positions stay inside the
// block: seeks and skips beyond either end stop there.
class MemoryDataStream : public DataStream
{
    OGRE_DECLARE_CLASS(MemoryDataStream)

public:
    // Over a caller's block; freed through the engine allocator on close when asked.
    MemoryDataStream(void* block, std::size_t size, bool freeOnClose = false, bool readOnly = false);
    MemoryDataStream(const TOgreName& name, void* block, std::size_t size, bool freeOnClose = false,
                     bool readOnly = false);
    // A fresh read-write buffer of that size, freed on close. When the buffer cannot be
    // allocated the stream is empty and getMemoryPtr answers null.
    explicit MemoryDataStream(std::size_t size);
    MemoryDataStream(const TOgreName& name, std::size_t size);
    // A copy of a whole source stream: a buffer of the source's size filled by one read.
    explicit MemoryDataStream(Ogre::DataStream& source);
    MemoryDataStream(const TOgreName& name, Ogre::DataStream& source);
    explicit MemoryDataStream(const Ogre::DataStreamPtr& source);
    MemoryDataStream(const TOgreName& name, const Ogre::DataStreamPtr& source);
    ~MemoryDataStream() override;

    std::size_t read(void* buffer, std::size_t count) override;
    // Writes within the buffer only; never grows it.
    std::size_t write(const void* buffer, std::size_t count) override;
    std::size_t readLine(char* buffer, std::size_t maxCount, const Ogre::String& delimiter = "\n") override;
    std::size_t skipLine(const Ogre::String& delimiter = "\n") override;
    void skip(long count) override;
    void seek(std::size_t position) override;
    std::size_t tell() const override;
    bool eof() const override;
    void close() override;

    std::uint8_t* getMemoryPtr() override { return mData; }

protected:
    // For subclasses that set up their own buffer.
    struct NoBuffer
    {
    };
    MemoryDataStream(NoBuffer, const TOgreName& name, std::uint16_t access);
    // Places pos at the offset, kept inside the data.
    void setPosition(std::size_t offset);

    std::uint8_t* mData = nullptr;
    std::uint8_t* mPos = nullptr;
    std::uint8_t* mEnd = nullptr;
    bool mFreeOnClose = false;

private:
    void initBlock(void* block, std::size_t size, bool freeOnClose, bool readOnly);
    void initFresh(std::size_t size);
    void initCopy(Ogre::DataStream& source);
};
} // namespace Ext
} // namespace Ogre
