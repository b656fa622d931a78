#include "engine/core/stream/StreamSerialiser.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "stream/SuperFastHash.h"

#include <OgreAxisAlignedBox.h>
#include <OgreColourValue.h>
#include <OgreDataStream.h>
#include <OgreMatrix3.h>
#include <OgreMatrix4.h>
#include <OgrePlane.h>
#include <OgreQuaternion.h>
#include <OgreRay.h>
#include <OgreSphere.h>
#include <OgreVector.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Ogre
{
namespace Ext
{
namespace
{
// The header id as a stream of the other byte order shows it. The value 4096 is also
// taken as that mark, as older readers did.
constexpr std::uint32_t REVERSE_HEADER_ID = 0x01000000;
constexpr std::uint32_t LEGACY_REVERSE_HEADER_ID = 0x00001000;

void flipBytes(void* data, std::size_t size, std::size_t count)
{
    unsigned char* p = static_cast<unsigned char*>(data);
    for (std::size_t i = 0; i < count; ++i, p += size)
        std::reverse(p, p + size);
}

void putLittle(unsigned char* out, std::uint32_t value, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t getLittle(const unsigned char* in, std::size_t bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return value;
}
} // namespace

StreamSerialiser::StreamSerialiser(const Ogre::DataStreamPtr& stream, Endian endianMode, bool autoHeader,
                                   RealStorageFormat realFormat)
    : mStream(stream)
    , mEndian(endianMode)
    , mReadWriteHeader(autoHeader)
    , mRealFormat(realFormat)
{
    // The engine runs little-endian: only a big-endian stream is flipped.
    if (mEndian == ENDIAN_BIG)
        mFlipEndian = true;
    checkStream();
}

StreamSerialiser::~StreamSerialiser()
{
    if (!mChunkStack.empty())
    {
        engineLog(ENGINE_LOG_NORMAL, "Warning: stream " + getStreamName() + " was not fully read / written; " +
                                         std::to_string(mChunkStack.size()) + " chunks remain unterminated.");
    }
}

const std::string& StreamSerialiser::getStreamName() const
{
    static const std::string none;
    return mStream ? mStream->getName() : none;
}

std::uint32_t StreamSerialiser::calculateChecksum(const Chunk& chunk)
{
    unsigned char id[4];
    unsigned char version[2];
    unsigned char length[4];
    putLittle(id, chunk.id, 4);
    putLittle(version, chunk.version, 2);
    putLittle(length, chunk.length, 4);
    std::uint32_t hash = superFastHash(id, sizeof(id), 0);
    hash = superFastHash(version, sizeof(version), hash);
    return superFastHash(length, sizeof(length), hash);
}

void StreamSerialiser::checkStream(bool failOnEof, bool validateReadable, bool validateWriteable) const
{
    if (!mStream)
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE, "Invalid operation, stream is null",
                      "StreamSerialiser::checkStream");
    }
    if (failOnEof && mStream->eof())
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "Invalid operation, end of file on stream:" + getStreamName(), "StreamSerialiser::checkStream");
    }
    if (validateReadable && !mStream->isReadable())
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "Invalid operation, file is not readable:" + getStreamName(), "StreamSerialiser::checkStream");
    }
    if (validateWriteable && !mStream->isWriteable())
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "Invalid operation, file is not writeable:" + getStreamName(), "StreamSerialiser::checkStream");
    }
}

void StreamSerialiser::determineEndianness()
{
    mEndian = mFlipEndian ? ENDIAN_BIG : ENDIAN_LITTLE;
}

void StreamSerialiser::throwCorruptChunk() const
{
    throwCorrupt(mChunkStack.empty() ? mStream->tell() : mChunkStack.back().offset);
}

void StreamSerialiser::throwCorrupt(std::size_t offset) const
{
    ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                  "Corrupt chunk detected in stream " + getStreamName() + " at byte " + std::to_string(offset),
                  "StreamSerialiser::readChunkImpl");
}

std::size_t StreamSerialiser::remainingData() const
{
    std::size_t position = mStream->tell();
    std::size_t limit = mStream->size() ? mStream->size() : std::numeric_limits<std::size_t>::max();
    if (!mChunkStack.empty())
    {
        const Chunk& chunk = mChunkStack.back();
        std::size_t dataStart = std::size_t(chunk.offset) + CHUNK_HEADER_SIZE;
        std::size_t end = dataStart + chunk.length;
        if (position >= dataStart && position <= end)
            limit = std::min(limit, end);
    }
    return limit > position ? limit - position : 0;
}

void StreamSerialiser::checkCount(std::uint64_t count, std::size_t elementSize)
{
    if (elementSize && count > remainingData() / elementSize)
        throwCorruptChunk();
}

void StreamSerialiser::readExact(void* buffer, std::size_t count)
{
    if (count == 0)
        return;
    if (mStream->read(buffer, count) != count)
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "Invalid operation, end of file on stream:" + getStreamName(), "StreamSerialiser::checkStream");
    }
}

// ---------------------------------------------------------------------------------------
// Header and chunks

void StreamSerialiser::writeHeader()
{
    if (mEndian == ENDIAN_AUTO)
        determineEndianness();
    writeChunkImpl(HEADER_ID, 1);
    bool realIsDouble = mRealFormat == REAL_DOUBLE;
    write(&realIsDouble);
    writeChunkEnd(HEADER_ID);
    mReadWriteHeader = false;
}

void StreamSerialiser::readHeader()
{
    std::uint32_t headerId = 0;
    std::size_t got = mStream->read(&headerId, sizeof(headerId));
    mStream->skip(-static_cast<long>(got));
    if (got == sizeof(headerId) && headerId == HEADER_ID)
        mFlipEndian = false;
    else if (got == sizeof(headerId) && (headerId == REVERSE_HEADER_ID || headerId == LEGACY_REVERSE_HEADER_ID))
        mFlipEndian = true;
    else
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "Cannot determine endian mode because header is missing:" + getStreamName(),
                      "StreamSerialiser::readHeader");
    }
    determineEndianness();
    mReadWriteHeader = false;
    const Chunk* chunk = readChunkBegin();
    if (chunk->id != HEADER_ID)
        throwCorrupt(chunk->offset);
    bool realIsDouble = false;
    read(&realIsDouble);
    mRealFormat = realIsDouble ? REAL_DOUBLE : REAL_FLOAT;
    readChunkEnd(HEADER_ID);
}

StreamSerialiser::Chunk StreamSerialiser::readChunkImpl()
{
    Chunk chunk;
    chunk.offset = static_cast<std::uint32_t>(mStream->tell());
    unsigned char header[CHUNK_HEADER_SIZE];
    readExact(header, sizeof(header));
    if (mFlipEndian)
    {
        std::reverse(header, header + 4);
        std::reverse(header + 4, header + 6);
        std::reverse(header + 6, header + 10);
        std::reverse(header + 10, header + 14);
    }
    chunk.id = getLittle(header, 4);
    chunk.version = static_cast<std::uint16_t>(getLittle(header + 4, 2));
    chunk.length = getLittle(header + 6, 4);
    std::uint32_t checksum = getLittle(header + 10, 4);
    if (checksum != calculateChecksum(chunk))
        throwCorrupt(chunk.offset);

    // The chunk must fit the stream and, when it starts inside the innermost open
    // chunk's data, that chunk too.
    std::uint64_t end = std::uint64_t(chunk.offset) + CHUNK_HEADER_SIZE + chunk.length;
    if (mStream->size() && end > mStream->size())
        throwCorrupt(chunk.offset);
    if (!mChunkStack.empty())
    {
        const Chunk& parent = mChunkStack.back();
        std::uint64_t dataStart = std::uint64_t(parent.offset) + CHUNK_HEADER_SIZE;
        std::uint64_t parentEnd = dataStart + parent.length;
        if (chunk.offset >= dataStart && chunk.offset < parentEnd && end > parentEnd)
            throwCorrupt(chunk.offset);
    }
    return chunk;
}

void StreamSerialiser::prepareReading(const char* source)
{
    if (mReadWriteHeader)
        readHeader();
    if (mEndian == ENDIAN_AUTO)
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "Endian mode has not been determined, did you disable header without setting?:" +
                          getStreamName(),
                      source);
    }
}

const StreamSerialiser::Chunk* StreamSerialiser::readChunkBegin()
{
    checkStream(false, true, false);
    prepareReading("StreamSerialiser::readChunkBegin");
    mChunkStack.push_back(readChunkImpl());
    return &mChunkStack.back();
}

const StreamSerialiser::Chunk* StreamSerialiser::readChunkBegin(std::uint32_t id, std::uint16_t maxVersion,
                                                                const std::string& message)
{
    const Chunk* chunk = readChunkBegin();
    if (chunk->id != id)
    {
        undoReadChunk(chunk->id);
        return nullptr;
    }
    if (chunk->version > maxVersion)
    {
        engineLog(ENGINE_LOG_CRITICAL, "Error: " + message + " : File " + getStreamName() + " Data version is " +
                                           std::to_string(chunk->version) + " but this software can only read " +
                                           "up to version " + std::to_string(maxVersion));
        readChunkEnd(chunk->id);
        return nullptr;
    }
    return chunk;
}

void StreamSerialiser::undoReadChunk(std::uint32_t id)
{
    Chunk chunk = popChunk(id);
    checkStream();
    mStream->seek(chunk.offset);
}

std::uint32_t StreamSerialiser::peekNextChunkID()
{
    checkStream();
    if (mStream->eof())
        return 0;
    prepareReading("StreamSerialiser::peekNextChunkID");
    std::size_t home = mStream->tell();
    std::uint32_t id = 0;
    std::size_t got = mStream->read(&id, sizeof(id));
    mStream->seek(home);
    if (got != sizeof(id))
        return 0;
    if (mFlipEndian)
        flipBytes(&id, sizeof(id), 1);
    return id;
}

std::uint32_t StreamSerialiser::peekNextChunkSize()
{
    checkStream();
    if (mStream->eof())
        return 0;
    prepareReading("StreamSerialiser::peekNextChunkID");
    if (mStream->eof())
        return 0;
    std::size_t home = mStream->tell();
    Chunk chunk = readChunkImpl();
    mStream->seek(home);
    return static_cast<std::uint32_t>(CHUNK_HEADER_SIZE + chunk.length);
}

std::size_t StreamSerialiser::readNextWholeChunk(void* buffer, std::size_t bufferSize, std::uint32_t id)
{
    checkStream(false, true, false);
    prepareReading("StreamSerialiser::readChunkBegin");
    std::size_t home = mStream->tell();
    Chunk chunk = readChunkImpl();
    mStream->seek(home);
    if (chunk.id != id)
        return 0;
    std::size_t whole = CHUNK_HEADER_SIZE + chunk.length;
    if (bufferSize < whole)
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "buf的大小小于需要读取的数据大小:" + getStreamName(), "StreamSerialiser::readNextWholeChunk");
    }
    readExact(buffer, whole);
    return whole;
}

void StreamSerialiser::readChunkEnd(std::uint32_t id)
{
    Chunk chunk = popChunk(id);
    checkStream();
    std::size_t end = std::size_t(chunk.offset) + CHUNK_HEADER_SIZE + chunk.length;
    if (mStream->tell() < end)
        mStream->seek(end);
}

bool StreamSerialiser::isEndOfChunk(std::uint32_t /*id*/)
{
    checkStream();
    const Chunk* chunk = getCurrentChunk();
    if (!chunk)
        return true;
    return mStream->tell() == std::size_t(chunk->offset) + CHUNK_HEADER_SIZE + chunk->length;
}

bool StreamSerialiser::eof() const
{
    checkStream();
    return mStream->eof();
}

const StreamSerialiser::Chunk* StreamSerialiser::getCurrentChunk() const
{
    return mChunkStack.empty() ? nullptr : &mChunkStack.back();
}

std::uint32_t StreamSerialiser::getCurrentChunkID() const
{
    return mChunkStack.empty() ? 0 : mChunkStack.back().id;
}

std::size_t StreamSerialiser::getOffsetFromChunkStart() const
{
    checkStream();
    if (mChunkStack.empty())
        return 0;
    std::size_t dataStart = std::size_t(mChunkStack.back().offset) + CHUNK_HEADER_SIZE;
    std::size_t position = mStream->tell();
    return position > dataStart ? position - dataStart : 0;
}

void StreamSerialiser::writeChunkBegin(std::uint32_t id, std::uint16_t version)
{
    checkStream(false, false, true);
    if (mReadWriteHeader)
        writeHeader();
    if (mEndian == ENDIAN_AUTO)
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "Endian mode has not been determined, did you disable header without setting?:" +
                          getStreamName(),
                      "StreamSerialiser::writeChunkBegin");
    }
    writeChunkImpl(id, version);
}

void StreamSerialiser::writeChunkImpl(std::uint32_t id, std::uint16_t version)
{
    Chunk chunk;
    chunk.id = id;
    chunk.version = version;
    chunk.offset = static_cast<std::uint32_t>(mStream->tell());
    mChunkStack.push_back(chunk);
    write(&chunk.id);
    write(&chunk.version);
    write(&chunk.length);
    // The checksum's place, filled when the chunk ends.
    write(&chunk.length);
}

void StreamSerialiser::writeChunkEnd(std::uint32_t id)
{
    checkStream(false, false, true);
    Chunk chunk = popChunk(id);
    std::size_t position = mStream->tell();
    chunk.length = static_cast<std::uint32_t>(position - chunk.offset - CHUNK_HEADER_SIZE);
    mStream->seek(chunk.offset + sizeof(std::uint32_t) + sizeof(std::uint16_t));
    write(&chunk.length);
    std::uint32_t checksum = calculateChecksum(chunk);
    write(&checksum);
    mStream->seek(position);
}

StreamSerialiser::Chunk StreamSerialiser::popChunk(std::uint32_t id)
{
    if (mChunkStack.empty())
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE, "No active chunk!:" + getStreamName(),
                      "StreamSerialiser::popChunk");
    }
    if (mChunkStack.back().id != id)
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE, "Incorrect chunk id!:" + getStreamName(),
                      "StreamSerialiser::popChunk");
    }
    Chunk chunk = mChunkStack.back();
    mChunkStack.pop_back();
    return chunk;
}

// ---------------------------------------------------------------------------------------
// Raw data

void StreamSerialiser::writeData(const void* buffer, std::size_t size, std::size_t count)
{
    checkStream(false, false, true);
    std::size_t total = size * count;
    if (total == 0)
        return;
    if (mFlipEndian)
    {
        std::vector<unsigned char> copy(static_cast<const unsigned char*>(buffer),
                                        static_cast<const unsigned char*>(buffer) + total);
        flipBytes(copy.data(), size, count);
        mStream->write(copy.data(), total);
    }
    else
        mStream->write(buffer, total);
}

void StreamSerialiser::readData(void* buffer, std::size_t size, std::size_t count)
{
    checkStream(true, true, false);
    if (size && count > std::numeric_limits<std::size_t>::max() / size)
        throwCorruptChunk();
    std::size_t total = size * count;
    if (total > remainingData())
        throwCorruptChunk();
    readExact(buffer, total);
    if (mFlipEndian)
        flipBytes(buffer, size, count);
}

// ---------------------------------------------------------------------------------------
// Typed values

void StreamSerialiser::write(const bool* values, std::size_t count)
{
    // One byte each, 1 for true, in runs through a small buffer.
    unsigned char bytes[64];
    while (count)
    {
        std::size_t run = std::min(count, sizeof(bytes));
        for (std::size_t i = 0; i < run; ++i)
            bytes[i] = values[i] ? 1 : 0;
        writeData(bytes, 1, run);
        values += run;
        count -= run;
    }
}

void StreamSerialiser::read(bool* values, std::size_t count)
{
    checkCount(count, 1);
    unsigned char bytes[64];
    while (count)
    {
        std::size_t run = std::min(count, sizeof(bytes));
        readData(bytes, 1, run);
        // Only the byte value 1 is true.
        for (std::size_t i = 0; i < run; ++i)
            values[i] = bytes[i] == 1;
        values += run;
        count -= run;
    }
}

void StreamSerialiser::writeFloatsAsDoubles(const float* values, std::size_t count)
{
    std::vector<double> doubles(values, values + count);
    writeData(doubles.data(), sizeof(double), count);
}

void StreamSerialiser::readDoublesAsFloats(float* values, std::size_t count)
{
    checkCount(count, sizeof(double));
    std::vector<double> doubles(count);
    readData(doubles.data(), sizeof(double), count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = static_cast<float>(doubles[i]);
}

void StreamSerialiser::write(const Real* values, std::size_t count)
{
    if (mRealFormat == REAL_DOUBLE)
        writeFloatsAsDoubles(values, count);
    else
        writeData(values, sizeof(Real), count);
}

void StreamSerialiser::read(Real* values, std::size_t count)
{
    if (mRealFormat == REAL_DOUBLE)
        readDoublesAsFloats(values, count);
    else
        readData(values, sizeof(Real), count);
}

// The vector, quaternion, colour and matrix types are runs of reals in member order
// (matrices row after row).
namespace
{
template <class T>
Real* realsOf(T& value)
{
    return value.ptr();
}
template <class T>
const Real* realsOf(const T& value)
{
    return value.ptr();
}
Real* realsOf(Matrix3& value) { return value[0]; }
const Real* realsOf(const Matrix3& value) { return value[0]; }
Real* realsOf(Matrix4& value) { return value[0]; }
const Real* realsOf(const Matrix4& value) { return value[0]; }
} // namespace

#define KORV_SERIALISE_REALS(Type, Reals)                                                                      \
    void StreamSerialiser::write(const Type* values, std::size_t count)                                          \
    {                                                                                                          \
        for (std::size_t i = 0; i < count; ++i)                                                                \
            write(realsOf(values[i]), Reals);                                                                  \
    }                                                                                                          \
    void StreamSerialiser::read(Type* values, std::size_t count)                                                 \
    {                                                                                                          \
        for (std::size_t i = 0; i < count; ++i)                                                                \
            read(realsOf(values[i]), Reals);                                                                   \
    }

KORV_SERIALISE_REALS(Vector2, 2)
KORV_SERIALISE_REALS(Vector3, 3)
KORV_SERIALISE_REALS(Vector4, 4)
KORV_SERIALISE_REALS(Quaternion, 4)
KORV_SERIALISE_REALS(ColourValue, 4)
KORV_SERIALISE_REALS(Matrix3, 9)
KORV_SERIALISE_REALS(Matrix4, 16)
#undef KORV_SERIALISE_REALS

void StreamSerialiser::write(const Radian* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        Real radians = values[i].valueRadians();
        write(&radians);
    }
}

void StreamSerialiser::read(Radian* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        Real radians = 0;
        read(&radians);
        values[i] = Radian(radians);
    }
}

void StreamSerialiser::write(const Plane* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        write(&values[i].normal);
        write(&values[i].d);
    }
}

void StreamSerialiser::read(Plane* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        read(&values[i].normal);
        read(&values[i].d);
    }
}

void StreamSerialiser::write(const Sphere* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        write(&values[i].getCenter());
        Real radius = values[i].getRadius();
        write(&radius);
    }
}

void StreamSerialiser::read(Sphere* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        Vector3 centre;
        Real radius = 0;
        read(&centre);
        read(&radius);
        values[i].setCenter(centre);
        values[i].setRadius(radius);
    }
}

void StreamSerialiser::write(const Ray* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        write(&values[i].getOrigin());
        write(&values[i].getDirection());
    }
}

void StreamSerialiser::read(Ray* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        Vector3 origin;
        Vector3 direction;
        read(&origin);
        read(&direction);
        values[i].setOrigin(origin);
        values[i].setDirection(direction);
    }
}

void StreamSerialiser::write(const AxisAlignedBox* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        bool infinite = values[i].isInfinite();
        write(&infinite);
        write(&values[i].getMinimum());
        write(&values[i].getMaximum());
    }
}

void StreamSerialiser::read(AxisAlignedBox* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        bool infinite = false;
        Vector3 corner;
        read(&infinite);
        // Corner by corner: a damaged file may hold a minimum above the maximum.
        read(&corner);
        values[i].setMinimum(corner);
        read(&corner);
        values[i].setMaximum(corner);
        if (infinite)
            values[i].setInfinite();
    }
}

void StreamSerialiser::write(const std::string* value)
{
    std::uint32_t length = static_cast<std::uint32_t>(value->size());
    write(&length);
    writeData(value->data(), 1, length);
}

void StreamSerialiser::read(std::string* value)
{
    std::uint32_t length = 0;
    read(&length);
    checkCount(length, 1);
    value->resize(length);
    if (length)
        readData(&(*value)[0], 1, length);
}

void StreamSerialiser::write(const std::u16string* value)
{
    std::uint32_t length = static_cast<std::uint32_t>(value->size());
    write(&length);
    writeData(value->data(), sizeof(char16_t), length);
}

void StreamSerialiser::read(std::u16string* value)
{
    std::uint32_t length = 0;
    read(&length);
    checkCount(length, sizeof(char16_t));
    value->resize(length);
    if (length)
        readData(&(*value)[0], sizeof(char16_t), length);
}

// ---------------------------------------------------------------------------------------
// Engine names and their containers

void StreamSerialiser::writeName(const TOgreName& name)
{
    std::string text = name.toString();
    write(&text);
}

void StreamSerialiser::readName(TOgreName& name)
{
    std::string text;
    read(&text);
    name = text.empty() ? TOgreName() : TOgreName(text);
}

void StreamSerialiser::writeVector(const NameVector& names)
{
    std::uint32_t count = static_cast<std::uint32_t>(names.size());
    write(&count);
    for (const TOgreName& name : names)
        writeName(name);
}

void StreamSerialiser::readVector(NameVector& names)
{
    std::uint32_t count = 0;
    read(&count);
    checkCount(count, sizeof(std::uint32_t));
    names.clear();
    names.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        TOgreName name;
        readName(name);
        names.push_back(name);
    }
}

void StreamSerialiser::writeVector(const StringVector& strings)
{
    std::uint32_t count = static_cast<std::uint32_t>(strings.size());
    write(&count);
    for (const std::string& text : strings)
        write(&text);
}

void StreamSerialiser::readVector(StringVector& strings)
{
    std::uint32_t count = 0;
    read(&count);
    checkCount(count, sizeof(std::uint32_t));
    strings.clear();
    strings.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::string text;
        read(&text);
        strings.push_back(std::move(text));
    }
}

void StreamSerialiser::writeMap(const StringMap& map)
{
    std::uint32_t count = static_cast<std::uint32_t>(map.size());
    write(&count);
    for (const auto& entry : map)
    {
        write(&entry.first);
        write(&entry.second);
    }
}

void StreamSerialiser::readMap(StringMap& map)
{
    std::uint32_t count = 0;
    read(&count);
    checkCount(count, 2 * sizeof(std::uint32_t));
    map.clear();
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::string key;
        std::string value;
        read(&key);
        read(&value);
        map[key] = std::move(value);
    }
}
} // namespace Ext
} // namespace Ogre
