#include "engine/core/package/FilePackageArchive.h"

#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/digest/MD5.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/stream/BigFileHandleDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/string/StringUtil.h"
#include "package/PackageFailure.h"

#include <cstring>

namespace Ogre
{
namespace
{
constexpr std::size_t DIGEST_BLOCK = 16384;

// The digest of count bytes read from the file's position.
bool digestOf(std::FILE* file, std::uint64_t count, std::uint8_t out[16])
{
    MD5 md5;
    std::uint8_t block[DIGEST_BLOCK];
    while (count > 0)
    {
        const std::size_t want = count < DIGEST_BLOCK ? static_cast<std::size_t>(count) : DIGEST_BLOCK;
        if (std::fread(block, 1, want, file) != want)
            return false;
        md5.update(block, want);
        count -= want;
    }
    md5.finalize();
    std::memcpy(out, md5.rawDigest(), 16);
    return true;
}
} // namespace

FilePackageArchive::FilePackageArchive(const std::string& name, const std::string& type)
    : FilePackageArchiveBase(name, type)
{
}

FilePackageArchive::~FilePackageArchive()
{
    unload();
}

void FilePackageArchive::load()
{
    std::lock_guard<std::mutex> guard(mLock);
    if (!mPackageFile)
        mPackageFile = openPackage();
}

void FilePackageArchive::unload()
{
    std::lock_guard<std::mutex> guard(mLock);
    if (mPackageFile)
    {
        std::fclose(mPackageFile);
        mPackageFile = nullptr;
    }
    mEntries.clear();
}

Ext::DataStreamPtr FilePackageArchive::open(const TOgreName& name, bool) const
{
    std::lock_guard<std::mutex> guard(mLock);
    const PackageFileInfo* entry = findEntry(name);
    const std::string file = name.toString();
    const std::string& archive = getPath();
    if (!entry)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                      "在FilePackage中找不到文件 :[" + file + "] package:" + archive + " error",
                      "FilePackageArchiveBase::open");
    const std::string digestFailed =
        "读取打包文件失败 :[" + file + "] zip:" + archive + " error in 文件数据MD5校验失败";

    if (entry->compressionType == PACKAGE_LZMA || entry->compressionType == PACKAGE_SNAPPY)
    {
        Ext::DataStreamPtr result(new Ext::MemoryDataStream(name, entry->uncompressedSize));
        if (entry->uncompressedSize != 0 && !result->getMemoryPtr())
            PACKAGE_CRASH("fail to new data in file :[" + file + "] zip:" + archive, "ZipDataStream");
        if (::fseeko(mPackageFile, static_cast<off_t>(entry->offset), SEEK_SET) != 0)
            PACKAGE_CRASH("读取打包文件失败 :[" + file + "] zip:" + archive + " error in fseek", "ZipDataStream");
        Ext::DataStreamPtr stored(new Ext::MemoryDataStream(entry->compressedSize));
        std::uint8_t* bytes = stored->getMemoryPtr();
        if (entry->compressedSize != 0 && !bytes)
            PACKAGE_CRASH("fail to new data in file :[" + file + "] zip:" + archive, "ZipDataStream");
        const std::size_t got = entry->compressedSize ? std::fread(bytes, 1, entry->compressedSize, mPackageFile) : 0;

        MD5 md5;
        md5.update(bytes, got);
        md5.finalize();
        if (got != entry->compressedSize || std::memcmp(md5.rawDigest(), entry->digest, 16) != 0)
            PACKAGE_CRASH(digestFailed, "FilePackageArchiveBase::open");

        FalmoreCodec::unscramble(bytes, got);
        FalmoreCodec& codec = FalmoreCodec::getSingleton();
        const bool lzma = entry->compressionType == PACKAGE_LZMA;
        const Ext::DataStreamPtr decoded = lzma ? codec.lzmaUncompressDataStream(stored, result)
                                                : codec.snappyUncompressDataStream(stored, result);
        // A stream that decodes to fewer bytes than the entry says would leave part of
        // the result unwritten.
        if (!decoded || result->tell() != entry->uncompressedSize)
            PACKAGE_CRASH("读取打包文件时解压失败 :[" + file + "] zip:" + archive + " error in fread",
                          lzma ? "lzmaUncompressDataStream" : "snappyUncompressDataStream");
        result->seek(0);
        return result;
    }
    if (entry->compressionType != PACKAGE_PLAIN)
        PACKAGE_CRASH("读取打包文件失败 :[" + file + "] zip:" + archive + " error in compressionType " +
                          std::to_string(entry->compressionType),
                      "FilePackageArchiveBase::open");

    // One handle per plain stream, so it reads without the archive's lock.
    const std::string path = Ext::StringUtil::toLongPath(archive);
    std::FILE* handle = std::fopen(path.c_str(), "rb");
    if (!handle)
        PACKAGE_CRASH("打开文件失败:[" + file + "] in " + archive + "，错误码：" + lastErrorText(),
                      "BigFilePackageArchive::open");
    std::uint8_t digest[16];
    const off_t start = static_cast<off_t>(entry->offset);
    if (::fseeko(handle, start, SEEK_SET) != 0)
    {
        std::fclose(handle);
        PACKAGE_CRASH("读取打包文件失败 :[" + file + "] zip:" + archive + " error in fseek",
                      "BigFilePackageArchive::open");
    }
    if (!digestOf(handle, entry->compressedSize, digest) || std::memcmp(digest, entry->digest, 16) != 0)
    {
        std::fclose(handle);
        PACKAGE_CRASH(digestFailed, "FilePackageArchiveBase::open");
    }
    if (::fseeko(handle, start, SEEK_SET) != 0)
    {
        std::fclose(handle);
        PACKAGE_CRASH("读取打包文件失败 :[" + file + "] zip:" + archive + " error in fseek",
                      "BigFilePackageArchive::open");
    }
    return Ext::DataStreamPtr(new BigFileHandleDataStream(name, handle, entry->offset, entry->uncompressedSize));
}
} // namespace Ogre
