#pragma once
#include "engine/core/archive/Archive.h"

namespace Ogre
{
namespace Ext
{
// A plain folder, as OGRE's folder archive has it, with names matched without regard
// to letter case: a name whose exact path is missing is looked for piece by piece.
// Hidden files (names starting with '.') are not listed.
class FileSystemArchive : public Archive
{
    OGRE_DECLARE_CLASS(FileSystemArchive)

public:
    FileSystemArchive(const std::string& name, const std::string& type, bool readOnly);
    ~FileSystemArchive() override;

    bool isCaseSensitive() const override { return false; }
    void load() override;
    void unload() override;

    using Archive::exists;
    using Archive::open;
    DataStreamPtr open(const TOgreName& name, bool readOnly = true) const override;
    Ogre::DataStreamPtr open(const String& filename, bool readOnly = true) const override;
    bool exists(const TOgreName& name) const override;
    bool exists(const String& filename) const override;
    Ogre::DataStreamPtr create(const String& filename) override;
    void remove(const String& filename) override;

    StringVectorPtr list(bool recursive = true, bool dirs = false) const override;
    FileInfoListPtr listFileInfo(bool recursive = true, bool dirs = false) const override;
    StringVectorPtr find(const String& pattern, bool recursive = true, bool dirs = false) const override;
    FileInfoListPtr findFileInfo(const String& pattern, bool recursive = true, bool dirs = false) const override;
    time_t getModifiedTime(const String& filename) const override;

    // The full path of a file of the folder: the exact one when it exists, else the one
    // whose pieces match without regard to case, else the exact one.
    std::string resolvePath(const String& filename) const;

private:
    DataStreamPtr openPath(const String& filename, bool readOnly) const;
    void findFiles(const String& pattern, bool recursive, bool dirs, StringVector* names,
                   Ogre::FileInfoList* infos) const;
    void findIn(const String& directory, const String& pattern, bool recursive, bool dirs, StringVector* names,
                Ogre::FileInfoList* infos) const;
};
} // namespace Ext
} // namespace Ogre
