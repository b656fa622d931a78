#include "engine/core/name/OgreNameGlobalData.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/string/StringUtil.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

namespace Ogre
{
namespace
{
const char* const PREDEFINED_NAMES[OgreNameGlobalData::PREDEFINED_COUNT] = {"None",
                                                                            "Entity",
                                                                            "ParticleSystem",
                                                                            "SimpleRenderable",
                                                                            "Default",
                                                                            "Unnamed_",
                                                                            "ComputeNode",
                                                                            "BaseWhite",
                                                                            "DeviceRestored",
                                                                            "DeviceLost",
                                                                            "DDBACKBUFFER",
                                                                            "D3DDEVICE",
                                                                            "WINDOW",
                                                                            "GBUFFER",
                                                                            "isTexture",
                                                                            "D3DZBUFFER",
                                                                            "DDFRONTBUFFER",
                                                                            "HWND",
                                                                            "BUFFER",
                                                                            "Internal",
                                                                            "_unique_",
                                                                            "_AutoDecal_",
                                                                            "col",
                                                                            "shader_pipe_line",
                                                                            "fixed_pipe_line",
                                                                            "shadow_shader",
                                                                            "NotAssigned",
                                                                            "dds",
                                                                            "Prefab_Plane",
                                                                            "Prefab_Cube",
                                                                            "Prefab_Sphere",
                                                                            "spot_shadow_fade_png",
                                                                            "arbvp1",
                                                                            "SHADOWS",
                                                                            "LocalBoneMatrices",
                                                                            "Body_camera",
                                                                            "upper",
                                                                            "bottom",
                                                                            "Display",
                                                                            "Death_Ground",
                                                                            "MoveSpeed",
                                                                            "_Auto_AniTrack_"};

constexpr std::size_t ENTRY_HEADER = offsetof(OgreNameGlobalData::NameEntry, text);

struct CrcTable
{
    std::uint32_t entries[256];
    CrcTable()
    {
        for (std::uint32_t i = 0; i < 256; ++i)
        {
            std::uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) ? (value << 1) ^ 0x04C11DB7u : value << 1;
            entries[i] = value;
        }
    }
};

inline unsigned char upperAscii(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

bool equalNoCase(const char* a, const char* b, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
    {
        if (upperAscii(static_cast<unsigned char>(a[i])) != upperAscii(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::size_t entrySize(std::size_t length)
{
    return (ENTRY_HEADER + length + 1 + 7) & ~std::size_t(7);
}
} // namespace

std::uint32_t OgreNameGlobalData::hashText(const char* text, std::size_t length)
{
    static const CrcTable table;
    std::uint32_t hash = 0;
    for (std::size_t i = 0; i < length; ++i)
    {
        const unsigned char c = upperAscii(static_cast<unsigned char>(text[i]));
        hash = table.entries[(c ^ hash) & 0xFF] ^ (hash >> 8);
    }
    return hash;
}

std::size_t OgreNameGlobalData::maxTextLength()
{
    static_assert((ENTRY_HEADER + MAX_TEXT_LENGTH + 1 + 7) / 8 * 8 <= POOL_BLOCK_SIZE, "the longest name fits a block");
    return MAX_TEXT_LENGTH;
}

OgreNameGlobalData& OgreNameGlobalData::getSingleton()
{
    static OgreNameGlobalData* const pool = getInitialized();
    return *pool;
}

OgreNameGlobalData* OgreNameGlobalData::getInitialized()
{
    static std::atomic<bool> made{false};
    const bool again = made.exchange(true);
    assert(!again && "getInitialized() == false");
    (void)again;
    return new OgreNameGlobalData;
}

OgreNameGlobalData::OgreNameGlobalData()
{
    std::memset(mBuckets, 0, sizeof(mBuckets));
    // Registered in order, so their indices are 0 to 41.
    for (const char* text : PREDEFINED_NAMES)
        findIndex(text, std::strlen(text), FNAME_Add);
}

OgreNameGlobalData::~OgreNameGlobalData() = default;

OgreNameGlobalData::NameEntry* OgreNameGlobalData::makeEntry(const char* text, std::size_t length,
                                                             std::uint32_t bucket)
{
    const std::size_t size = entrySize(length);
    if (static_cast<std::size_t>(mPoolEnd - mPoolStart) < size)
    {
        // The rest of the current block stays unused.
        char* block = static_cast<char*>(engineMalloc(POOL_BLOCK_SIZE));
        if (!block)
            return nullptr;
        mPoolBlocks.fetch_add(1, std::memory_order_relaxed);
        mPoolStart = block;
        mPoolEnd = block + POOL_BLOCK_SIZE;
    }
    NameEntry* entry = reinterpret_cast<NameEntry*>(mPoolStart);
    mPoolStart += size;
    entry->length = static_cast<std::uint32_t>(length);
    entry->next = mBuckets[bucket];
    std::memcpy(entry->text, text, length);
    entry->text[length] = '\0';
    mEntryBytes += size;
    return entry;
}

std::int32_t OgreNameGlobalData::findIndex(const char* text, std::size_t length, NameFindType findType)
{
    if (length == 0)
        return 0;
    if (length > maxTextLength())
    {
        if (findType != FNAME_Find)
            engineLog(ENGINE_LOG_CRITICAL, "OgreName: a name of " + std::to_string(length) +
                                               " characters is longer than the name pool allows (" +
                                               std::to_string(maxTextLength()) + "), refused");
        return -1;
    }
    const std::uint32_t bucket = hashText(text, length) & 0xFFFF;
    Platform::CriticalSectionGuard guard(mLock);
    for (NameEntry* entry = mBuckets[bucket]; entry; entry = entry->next)
    {
        if (entry->length == length && equalNoCase(entry->text, text, length))
        {
            // Readers may be copying this text without the lock; the length stays the
            // same, so they read one spelling or the other.
            if (findType == FNAME_Replace)
                std::memcpy(entry->text, text, length);
            return entry->index;
        }
    }
    if (findType == FNAME_Find)
        return -1;

    const std::size_t next = mNames.size();
    if (next >= static_cast<std::size_t>(INT32_MAX) || next >= mNames.capacityLimit())
    {
        engineLog(ENGINE_LOG_CRITICAL, "OgreName: the name pool is full, name refused");
        return -1;
    }
    NameEntry* entry = makeEntry(text, length, bucket);
    if (!entry)
    {
        engineLog(ENGINE_LOG_CRITICAL, "OgreName: no memory for a new name, refused");
        return -1;
    }
    entry->index = static_cast<std::int32_t>(next);
    std::size_t slot = 0;
    if (!mNames.pushBack(entry, slot))
    {
        engineLog(ENGINE_LOG_CRITICAL, "OgreName: the name table cannot grow, name refused");
        return -1;
    }
    mBuckets[bucket] = entry;
    return entry->index;
}

const OgreNameGlobalData::NameEntry* OgreNameGlobalData::getEntry(std::int32_t index) const
{
    if (index < 0)
        return nullptr;
    return mNames.get(static_cast<std::size_t>(index));
}

std::int32_t OgreNameGlobalData::getNameCount() const
{
    return static_cast<std::int32_t>(mNames.size());
}

std::uint64_t OgreNameGlobalData::getEntryBytes() const
{
    Platform::CriticalSectionGuard guard(mLock);
    return mEntryBytes;
}

void OgreNameGlobalData::dumpNames() const
{
    const std::string path = Ext::StringUtil::toLongPath("log\\OgreNames.csv");
    std::FILE* file = std::fopen(path.c_str(), "w+");
    if (!file)
        return;
    std::fputs("index,length,name\n", file);
    const std::int32_t count = getNameCount();
    for (std::int32_t i = 0; i < count; ++i)
    {
        const NameEntry* entry = getEntry(i);
        if (entry)
            std::fprintf(file, "%d,%d,\"%s\"\n", entry->index, static_cast<int>(entry->length), entry->text);
    }
    std::fclose(file);
}
} // namespace Ogre
