#pragma once
#include "engine/core/stream/MemoryDataStream.h"

#include <cstddef>
#include <cstdint>

namespace Ogre
{
// A memory stream that grows as it is written or sought past its end: the buffer is
// reallocated to one and a half times the size needed, keeping its bytes.
class DynamicMemoryDataStream : public Ext::MemoryDataStream
{
    OGRE_DECLARE_CLASS(DynamicMemoryDataStream)

public:
    // An empty read-write stream (size 0) with room for that many bytes.
    explicit DynamicMemoryDataStream(std::size_t initialCapacity);

    // Grows the buffer when the bytes reach past its size; 0 when nothing is written
    // (not writable, or the buffer cannot grow).
    std::size_t write(const void* buffer, std::size_t count) override;
    // Past the size, a writable stream grows to the position (the new bytes are not
    // initialised); a read-only one stops at its end.
    void seek(std::size_t position) override;

    // Gives back the room beyond the size; the position stays.
    void shrinkToSize();

    std::size_t getCapacity() const { return mCapacity; }

private:
    // Moves the data into a buffer of the given capacity; false when it cannot be had.
    bool reallocate(std::size_t capacity);

    std::size_t mCapacity = 0;
};
} // namespace Ogre
