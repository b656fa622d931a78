#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgreDataStream.h>

#include <cstdint>
#include <memory>

namespace Ogre
{
namespace Ext
{
// The engine's data stream: OGRE's DataStream (so OGRE can read it) that is also a
// reflected object whose name is the stream name, with two more operations. OGRE 1.12's
// DataStream cannot derive from OgreObject, so the engine's stream kinds derive from
// this class.
class DataStream : public Ogre::DataStream, public OgreObject
{
    OGRE_DECLARE_CLASS(DataStream)

public:
    explicit DataStream(std::uint16_t accessMode = READ);
    DataStream(const TOgreName& name, std::uint16_t accessMode = READ);
    ~DataStream() override;

    // Both bases bring allocation operators; engine streams use the engine allocator.
    static void* operator new(std::size_t size) { return OgreObject::operator new(size); }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* block) noexcept { OgreObject::operator delete(block); }
    static void operator delete(void*, void*) noexcept {}

    // The reflected name; OGRE's text name (Ogre::DataStream::getName) follows it.
    const TOgreName& getName() const { return OgreObject::getName(); }
    void setName(const TOgreName& name) override;

    // Reads the whole stream from the start: size bytes in one read.
    Ogre::String getAsString() override;

    // True only for memory streams once their buffer holds the data.
    virtual bool isInMemory() const { return mInMemory; }
    // The start of a memory stream's buffer; null for the other kinds.
    virtual std::uint8_t* getMemoryPtr() { return nullptr; }

protected:
    bool mInMemory = false;
};

using DataStreamPtr = std::shared_ptr<DataStream>;
} // namespace Ext
} // namespace Ogre
