#pragma once
#include "engine/core/archive/Archive.h"
#include "engine/core/package/PackageFileInfo.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace Ogre
{
// The read-only "FilePackage" archive over a PK package: magic, directory offset, the
// stored files, then a scrambled directory behind its MD5 digest. The base holds the
// directory, the lock and the package file and answers every query; lookups are
// binary searches on the interned names, so they ignore letter case.
class FilePackageArchiveBase : public Ext::Archive
{
    OGRE_DECLARE_CLASS(FilePackageArchiveBase)

public:
    static constexpr std::uint64_t HEADER_SIZE = 10; // magic and directory offset

    FilePackageArchiveBase(const std::string& name, const std::string& type);
    ~FilePackageArchiveBase() override;

    bool isCaseSensitive() const override { return false; }

    using Archive::exists;
    using Archive::open;
    bool exists(const TOgreName& name) const override;
    // Packages are not written: create raises UnimplementedException, remove does nothing.
    Ogre::DataStreamPtr create(const String& filename) override;
    void remove(const String& filename) override;

    StringVectorPtr list(bool recursive = true, bool dirs = false) const override;
    FileInfoListPtr listFileInfo(bool recursive = true, bool dirs = false) const override;
    StringVectorPtr find(const String& pattern, bool recursive = true, bool dirs = false) const override;
    FileInfoListPtr findFileInfo(const String& pattern, bool recursive = true, bool dirs = false) const override;
    time_t getModifiedTime(const String& filename) const override;
    // Walks the entries without the lock: not while load or unload run.
    void visit(Visitor& visitor) const override;

    // Reads the header and directory of an open package file into entries ordered by
    // name. Every size, count, length and offset is checked against the file before it
    // is used; a damaged package raises CrashException with the reason and nothing is
    // kept.
    static void readPackage(std::FILE* file, const std::string& archiveName, std::vector<PackageFileInfo>& entries);

    std::size_t getEntryCount() const;

protected:
    // Opens the package file and reads its directory; returns the open file.
    std::FILE* openPackage();
    // The entry of that name, null when none; the lock is held by the caller.
    const PackageFileInfo* findEntry(const TOgreName& name) const;

    std::vector<PackageFileInfo> mEntries;
    mutable std::mutex mLock; // guards the entries and the package file
    std::FILE* mPackageFile = nullptr;
};
} // namespace Ogre
