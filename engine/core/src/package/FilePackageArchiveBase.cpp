#include "engine/core/package/FilePackageArchiveBase.h"

#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/package/PackageDirectory.h"
#include "engine/core/string/StringUtil.h"
#include "package/PackageFailure.h"
#include "package/PackageQueries.h"

#include <algorithm>

namespace Ogre
{
namespace
{
const char* const LOAD_SOURCE = "FilePackageArchiveBase::load";

bool readLittle(std::FILE* file, std::uint64_t& value, std::size_t size)
{
    std::uint8_t bytes[8];
    if (std::fread(bytes, 1, size, file) != size)
        return false;
    value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return true;
}

bool byName(const PackageFileInfo& left, const PackageFileInfo& right)
{
    return left.name < right.name;
}
} // namespace

FilePackageArchiveBase::FilePackageArchiveBase(const std::string& name, const std::string& type)
    : Archive(name, type)
{
    mReadOnly = true;
}

FilePackageArchiveBase::~FilePackageArchiveBase() = default;

void FilePackageArchiveBase::readPackage(std::FILE* file, const std::string& archive,
                                         std::vector<PackageFileInfo>& entries)
{
    const std::string failed = "解析打包文件失败 :" + archive + " error in ";
    if (::fseeko(file, 0, SEEK_END) != 0)
        PACKAGE_CRASH(failed + "headerOffset", LOAD_SOURCE);
    const std::uint64_t fileSize = static_cast<std::uint64_t>(::ftello(file));
    ::fseeko(file, 0, SEEK_SET);

    std::uint8_t magic[2];
    if (std::fread(magic, 1, 2, file) != 2 || !FalmoreCodec::isPackageMagic(magic))
        PACKAGE_CRASH("不是FilePackage文件格式 :[" + archive + "]", LOAD_SOURCE);

    // The directory block (length, digest, directory) must lie after the header and
    // inside the file.
    std::uint64_t headerOffset = 0;
    if (!readLittle(file, headerOffset, 8) || headerOffset < HEADER_SIZE || headerOffset > fileSize ||
        ::fseeko(file, static_cast<off_t>(headerOffset), SEEK_SET) != 0)
        PACKAGE_CRASH(failed + "headerOffset", LOAD_SOURCE);

    std::uint64_t directoryLength = 0;
    if (!readLittle(file, directoryLength, 4))
        PACKAGE_CRASH(failed + "headUncompressedSize", LOAD_SOURCE);
    std::uint8_t digest[16];
    if (std::fread(digest, 1, sizeof(digest), file) != sizeof(digest))
        PACKAGE_CRASH(failed + "headCompressedSize", LOAD_SOURCE);

    const std::uint64_t directoryStart = headerOffset + 4 + sizeof(digest);
    if (directoryLength > fileSize - directoryStart)
        PACKAGE_CRASH(failed + "reading head data", LOAD_SOURCE);
    std::vector<std::uint8_t> directory(static_cast<std::size_t>(directoryLength));
    if (std::fread(directory.data(), 1, directory.size(), file) != directory.size())
        PACKAGE_CRASH(failed + "reading head data", LOAD_SOURCE);
    std::string reason;
    if (!PackageDirectory::parseStored(directory, digest, entries, reason))
        PACKAGE_CRASH(failed + reason, LOAD_SOURCE);

    // Stored bytes lie between the header and the directory block.
    for (const PackageFileInfo& entry : entries)
    {
        const bool inside = entry.offset >= HEADER_SIZE && entry.offset <= headerOffset &&
                            entry.compressedSize <= headerOffset - entry.offset;
        const bool sizesAgree = entry.compressionType != PACKAGE_PLAIN || entry.compressedSize == entry.uncompressedSize;
        if (!inside || !sizesAgree)
        {
            const std::string name = entry.name.toString();
            entries.clear();
            PACKAGE_CRASH(failed + "entry " + name, LOAD_SOURCE);
        }
    }
    std::sort(entries.begin(), entries.end(), byName);
}

std::FILE* FilePackageArchiveBase::openPackage()
{
    const std::string path = Ext::StringUtil::toLongPath(getPath());
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        PACKAGE_CRASH("打开PK包失败 :[" + getPath() + "]" + "，错误码：" + lastErrorText(), LOAD_SOURCE);
    try
    {
        readPackage(file, getPath(), mEntries);
    }
    catch (...)
    {
        std::fclose(file);
        mEntries.clear();
        throw;
    }
    return file;
}

const PackageFileInfo* FilePackageArchiveBase::findEntry(const TOgreName& name) const
{
    PackageFileInfo key;
    key.name = name;
    const auto found = std::lower_bound(mEntries.begin(), mEntries.end(), key, byName);
    return found != mEntries.end() && found->name == name ? &*found : nullptr;
}

bool FilePackageArchiveBase::exists(const TOgreName& name) const
{
    std::lock_guard<std::mutex> guard(mLock);
    return findEntry(name) != nullptr;
}

Ogre::DataStreamPtr FilePackageArchiveBase::create(const String& filename)
{
    ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED,
                  "Modification of zipped archives is not supported " + filename, "FilePackageArchiveBase::create");
}

void FilePackageArchiveBase::remove(const String&) {}

namespace
{
const PackageFileInfo& entryOf(const PackageFileInfo& entry)
{
    return entry;
}
} // namespace

StringVectorPtr FilePackageArchiveBase::list(bool, bool) const
{
    std::lock_guard<std::mutex> guard(mLock);
    return PackageQueries::names(mEntries, entryOf, nullptr);
}

FileInfoListPtr FilePackageArchiveBase::listFileInfo(bool, bool) const
{
    std::lock_guard<std::mutex> guard(mLock);
    return PackageQueries::fileInfos(mEntries, entryOf, this, nullptr);
}

StringVectorPtr FilePackageArchiveBase::find(const String& pattern, bool, bool) const
{
    std::lock_guard<std::mutex> guard(mLock);
    return PackageQueries::names(mEntries, entryOf, &pattern);
}

FileInfoListPtr FilePackageArchiveBase::findFileInfo(const String& pattern, bool, bool) const
{
    std::lock_guard<std::mutex> guard(mLock);
    return PackageQueries::fileInfos(mEntries, entryOf, this, &pattern);
}

time_t FilePackageArchiveBase::getModifiedTime(const String&) const
{
    return 0;
}

void FilePackageArchiveBase::visit(Visitor& visitor) const
{
    PackageQueries::visit(mEntries, entryOf, this, visitor);
}

std::size_t FilePackageArchiveBase::getEntryCount() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mEntries.size();
}
} // namespace Ogre
