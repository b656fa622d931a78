#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/core/object/ChunkId.h"

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Ogre
{
class AxisAlignedBox2D;

namespace Ext
{
// The engine's chunked binary reader and writer: typed values inside nested, versioned
// chunks, each headed by id (u32), version (u16), length (u32) and a checksum (u32) of
// those three. OGRE 1.12 has a StreamSerialiser of the same shape but another checksum,
// so the engine's files are read and written here.
//
// Everything read is checked against the stream and the chunk it lies in: a chunk that
// does not fit its parent or the stream, a length or count larger than the data left,
// and a short read are refused before anything is allocated or copied.
class StreamSerialiser
{
public:
    enum Endian
    {
        ENDIAN_AUTO = 0,
        ENDIAN_BIG = 1,
        ENDIAN_LITTLE = 2,
    };

    enum RealStorageFormat
    {
        REAL_FLOAT = 0,
        REAL_DOUBLE = 1,
    };

    struct Chunk
    {
        std::uint32_t id = 0;
        std::uint16_t version = 1;
        std::uint32_t length = 0; // data bytes after the header, nested chunks included
        std::uint32_t offset = 0; // stream position of the header
    };

    using NameVector = std::vector<TOgreName>;
    using StringVector = std::vector<std::string>;
    using StringMap = std::map<std::string, std::string>;

    static constexpr std::uint32_t HEADER_ID = 0x0001;
    static constexpr std::size_t CHUNK_HEADER_SIZE = 14;

    StreamSerialiser(const Ogre::DataStreamPtr& stream, Endian endianMode = ENDIAN_AUTO, bool autoHeader = true,
                     RealStorageFormat realFormat = REAL_FLOAT);
    // Warns when chunks are still open.
    virtual ~StreamSerialiser();

    StreamSerialiser(const StreamSerialiser&) = delete;
    StreamSerialiser& operator=(const StreamSerialiser&) = delete;

    static constexpr std::uint32_t makeIdentifier(const char* code) { return Ogre::makeIdentifier(code); }
    // The checksum of a chunk header: SuperFastHash over the little-endian id, version
    // and length in turn, each step seeded with the previous hash.
    static std::uint32_t calculateChecksum(const Chunk& chunk);

    Endian getEndian() const { return mEndian; }
    RealStorageFormat getRealFormat() const { return mRealFormat; }
    const Ogre::DataStreamPtr& getStream() const { return mStream; }
    const std::string& getStreamName() const;

    // Reads the next chunk header (and the stream header first when due).
    const Chunk* readChunkBegin();
    // The next chunk when it has this id and at most this version; another id is put
    // back (null), a newer version is logged and skipped (null).
    const Chunk* readChunkBegin(std::uint32_t id, std::uint16_t maxVersion, const std::string& message = "");
    void undoReadChunk(std::uint32_t id);
    // 0 at the end of the stream; otherwise the next 32-bit word, read ahead.
    std::uint32_t peekNextChunkID();
    // Closes the chunk and skips what its reader left.
    void readChunkEnd(std::uint32_t id);
    // The size of the next whole chunk (header included); 0 at the end of the stream.
    std::uint32_t peekNextChunkSize();
    // Copies the next whole chunk (header included) when it has this id; 0 otherwise.
    std::size_t readNextWholeChunk(void* buffer, std::size_t bufferSize, std::uint32_t id);
    bool isEndOfChunk(std::uint32_t id);
    bool eof() const;
    const Chunk* getCurrentChunk() const;
    std::size_t getCurrentChunkDepth() const { return mChunkStack.size(); }
    std::uint32_t getCurrentChunkID() const;
    // Position minus the current chunk's data start; 0 before it.
    std::size_t getOffsetFromChunkStart() const;

    void writeChunkBegin(std::uint32_t id, std::uint16_t version = 1);
    void writeChunkEnd(std::uint32_t id);

    // Raw elements as they lie in memory, each byte-reversed when the stream's order is
    // not the machine's.
    virtual void writeData(const void* buffer, std::size_t size, std::size_t count);
    virtual void readData(void* buffer, std::size_t size, std::size_t count);

    template <typename T>
    void write(const T* values, std::size_t count = 1)
    {
        writeData(values, sizeof(T), count);
    }
    template <typename T>
    void read(T* values, std::size_t count = 1)
    {
        readData(values, sizeof(T), count);
    }
    // Names are pool entries of this process: they travel as text (writeName).
    void write(const TOgreName*, std::size_t = 1) = delete;
    void read(TOgreName*, std::size_t = 1) = delete;

    void write(const bool* values, std::size_t count = 1);
    void write(const Real* values, std::size_t count = 1);
    void write(const Vector2* values, std::size_t count = 1);
    void write(const Vector3* values, std::size_t count = 1);
    void write(const Vector4* values, std::size_t count = 1);
    void write(const Quaternion* values, std::size_t count = 1);
    void write(const ColourValue* values, std::size_t count = 1);
    void write(const Matrix3* values, std::size_t count = 1);
    void write(const Matrix4* values, std::size_t count = 1);
    void write(const Radian* values, std::size_t count = 1);
    void write(const Plane* values, std::size_t count = 1);
    void write(const Sphere* values, std::size_t count = 1);
    void write(const Ray* values, std::size_t count = 1);
    void write(const AxisAlignedBox* values, std::size_t count = 1);
    // Defined with AxisAlignedBox2D (the 2D scene types).
    void write(const AxisAlignedBox2D* values, std::size_t count = 1);
    void write(const std::string* value);
    void write(const std::u16string* value);

    // Only the byte value 1 reads as true.
    void read(bool* values, std::size_t count = 1);
    void read(Real* values, std::size_t count = 1);
    void read(Vector2* values, std::size_t count = 1);
    void read(Vector3* values, std::size_t count = 1);
    void read(Vector4* values, std::size_t count = 1);
    void read(Quaternion* values, std::size_t count = 1);
    void read(ColourValue* values, std::size_t count = 1);
    void read(Matrix3* values, std::size_t count = 1);
    void read(Matrix4* values, std::size_t count = 1);
    void read(Radian* values, std::size_t count = 1);
    void read(Plane* values, std::size_t count = 1);
    void read(Sphere* values, std::size_t count = 1);
    void read(Ray* values, std::size_t count = 1);
    void read(AxisAlignedBox* values, std::size_t count = 1);
    void read(AxisAlignedBox2D* values, std::size_t count = 1);
    void read(std::string* value);
    void read(std::u16string* value);

    // Engine names travel as their text.
    void writeName(const TOgreName& name);
    void readName(TOgreName& name);
    void writeVector(const NameVector& names);
    void readVector(NameVector& names);
    void writeVector(const StringVector& strings);
    void readVector(StringVector& strings);
    void writeMap(const StringMap& map);
    void readMap(StringMap& map);

    // Refuses a count of elements of at least elementSize bytes each that cannot fit
    // in the data left in the current chunk (or the stream).
    void checkCount(std::uint64_t count, std::size_t elementSize);
    // Refuses the data being read as damaged: "Corrupt chunk detected in stream X at
    // byte N", N being the innermost open chunk's offset (else the position).
    [[noreturn]] void throwCorruptChunk() const;

protected:
    Chunk readChunkImpl();
    void writeChunkImpl(std::uint32_t id, std::uint16_t version);
    void readHeader();
    void writeHeader();
    void checkStream(bool failOnEof = false, bool validateReadable = false, bool validateWriteable = false) const;
    void determineEndianness();
    Chunk popChunk(std::uint32_t id);

private:
    // Reads the stream header when it is due and makes sure the byte order is known.
    void prepareReading(const char* source);
    void writeFloatsAsDoubles(const float* values, std::size_t count);
    void readDoublesAsFloats(float* values, std::size_t count);
    // Reads exactly count bytes, refusing a short read.
    void readExact(void* buffer, std::size_t count);
    // Bytes left to read in the innermost chunk that holds the position, else in the
    // stream (unbounded when the stream's size is unknown).
    std::size_t remainingData() const;
    [[noreturn]] void throwCorrupt(std::size_t offset) const;

    Ogre::DataStreamPtr mStream;
    Endian mEndian;
    bool mFlipEndian = false;
    bool mReadWriteHeader;
    RealStorageFormat mRealFormat;
    std::deque<Chunk> mChunkStack;
};
} // namespace Ext
} // namespace Ogre
