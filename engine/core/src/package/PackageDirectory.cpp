#include "engine/core/package/PackageDirectory.h"

#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/digest/MD5.h"
#include "engine/core/name/OgreNameGlobalData.h"

#include <cstring>

namespace Ogre
{
namespace
{
// Little-endian reads that refuse to pass the end.
class Cursor
{
public:
    Cursor(const std::uint8_t* data, std::size_t length) : mData(data), mLength(length) {}

    std::size_t left() const { return mLength - mPosition; }

    template <class T>
    bool read(T& value)
    {
        if (left() < sizeof(T))
            return false;
        value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value = static_cast<T>(value | static_cast<T>(static_cast<T>(mData[mPosition + i]) << (8 * i)));
        mPosition += sizeof(T);
        return true;
    }

    bool bytes(void* target, std::size_t count)
    {
        if (left() < count)
            return false;
        std::memcpy(target, mData + mPosition, count);
        mPosition += count;
        return true;
    }

    const char* take(std::size_t count)
    {
        const char* at = reinterpret_cast<const char*>(mData + mPosition);
        mPosition += count;
        return at;
    }

private:
    const std::uint8_t* mData;
    std::size_t mLength;
    std::size_t mPosition = 0;
};

template <class T>
void put(std::vector<std::uint8_t>& out, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
}
} // namespace

bool PackageDirectory::parse(const std::uint8_t* data, std::size_t length, std::vector<PackageFileInfo>& entries,
                             std::string& reason)
{
    entries.clear();
    Cursor cursor(data, length);
    std::uint32_t count = 0;
    if (!cursor.read(count))
    {
        reason = "directory shorter than its count";
        return false;
    }
    // Every entry takes its fixed bytes at least, so the count cannot exceed this.
    if (count > cursor.left() / ENTRY_FIXED_SIZE)
    {
        reason = "count " + std::to_string(count) + " larger than the directory holds";
        return false;
    }
    entries.resize(count);
    for (PackageFileInfo& entry : entries)
    {
        std::uint32_t nameLength = 0;
        if (!cursor.read(nameLength) || cursor.left() < ENTRY_FIXED_SIZE - 4 ||
            nameLength > cursor.left() - (ENTRY_FIXED_SIZE - 4))
        {
            reason = "name length " + std::to_string(nameLength) + " beyond the directory";
            entries.clear();
            return false;
        }
        if (nameLength > OgreNameGlobalData::maxTextLength())
        {
            reason = "name of " + std::to_string(nameLength) + " bytes";
            entries.clear();
            return false;
        }
        const char* name = cursor.take(nameLength);
        entry.name = TOgreName(name, nameLength, TOgreName::NO_NUMBER, FNAME_Add, true);
        if (entry.name.getIndex() < 0)
        {
            reason = "name refused by the name pool";
            entries.clear();
            return false;
        }
        cursor.read(entry.offset);
        cursor.read(entry.compressedSize);
        cursor.read(entry.uncompressedSize);
        cursor.read(entry.compressionType);
        cursor.bytes(entry.digest, sizeof(entry.digest));
    }
    return true;
}

bool PackageDirectory::parseStored(std::vector<std::uint8_t>& stored, const std::uint8_t storedDigest[16],
                                   std::vector<PackageFileInfo>& entries, std::string& reason)
{
    std::uint8_t digest[16];
    std::memcpy(digest, storedDigest, sizeof(digest));
    FalmoreCodec::unscramble(digest, sizeof(digest));
    MD5 md5;
    md5.update(stored.data(), stored.size());
    md5.finalize();
    if (std::memcmp(md5.rawDigest(), digest, sizeof(digest)) != 0)
    {
        entries.clear();
        reason = "文件列表数据MD5校验失败";
        return false;
    }
    FalmoreCodec::unscramble(stored.data(), stored.size());
    return parse(stored.data(), stored.size(), entries, reason);
}

std::vector<std::uint8_t> PackageDirectory::write(const std::vector<PackageFileInfo>& entries,
                                                  const std::vector<std::string>& names)
{
    std::vector<std::uint8_t> out;
    put(out, static_cast<std::uint32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const PackageFileInfo& entry = entries[i];
        const std::string& name = names[i];
        put(out, static_cast<std::uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        put(out, entry.offset);
        put(out, entry.compressedSize);
        put(out, entry.uncompressedSize);
        put(out, entry.compressionType);
        out.insert(out.end(), entry.digest, entry.digest + sizeof(entry.digest));
    }
    return out;
}
} // namespace Ogre
