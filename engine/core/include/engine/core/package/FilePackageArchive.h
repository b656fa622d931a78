#pragma once
#include "engine/core/package/FilePackageArchiveBase.h"

namespace Ogre
{
// The operations of a PK package that touch its file.
class FilePackageArchive : public FilePackageArchiveBase
{
    OGRE_DECLARE_CLASS(FilePackageArchive)

public:
    FilePackageArchive(const std::string& name, const std::string& type);
    ~FilePackageArchive() override;

    // Reads the directory once; a second load while loaded does nothing.
    void load() override;
    // Closes the package file and forgets the entries; streams already handed out stay
    // valid.
    void unload() override;

    using FilePackageArchiveBase::open;
    // Compressed entries are read and decoded into memory; plain ones are streamed from
    // a file handle of their own, unscrambled while read. The stored bytes are checked
    // against the entry's digest first.
    Ext::DataStreamPtr open(const TOgreName& name, bool readOnly = true) const override;
};
} // namespace Ogre
