#pragma once
#include "engine/core/archive/Archive.h"
#include "engine/core/package/NetFileInfo.h"
#include "engine/core/package/PackageFileInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
// The read-only "NetArchive" archive over an MPK package: a stream-serialiser chunk
// "CNAB" holding the scrambled directory of files that are downloaded on demand into
// the local folder beside the package (its name without extension, plus ".files").
// The base holds the file list and answers every query; the list is read without a
// lock, so load and unload must not overlap other calls.
class NetArchiveBase : public Ext::Archive
{
    OGRE_DECLARE_CLASS(NetArchiveBase)

public:
    static const std::uint32_t CHUNK_ID; // "CNAB"
    static constexpr std::uint16_t CHUNK_VERSION = 2;

    NetArchiveBase(const std::string& name, const std::string& type);
    ~NetArchiveBase() override;

    bool isCaseSensitive() const override { return false; }

    using Archive::exists;
    using Archive::open;
    bool exists(const TOgreName& name) const override;
    Ogre::DataStreamPtr create(const String& filename) override;
    void remove(const String& filename) override;

    StringVectorPtr list(bool recursive = true, bool dirs = false) const override;
    FileInfoListPtr listFileInfo(bool recursive = true, bool dirs = false) const override;
    StringVectorPtr find(const String& pattern, bool recursive = true, bool dirs = false) const override;
    FileInfoListPtr findFileInfo(const String& pattern, bool recursive = true, bool dirs = false) const override;
    time_t getModifiedTime(const String& filename) const override;
    void visit(Visitor& visitor) const override;

    // The entry of a name, null when none.
    std::shared_ptr<NetFileInfo> getNetFileInfo(const TOgreName& name) const;
    std::size_t getEntryCount() const { return mFiles.size(); }
    const std::string& getLocalFolder() const { return mLocalFolder; }
    // The local copy of an entry: the local folder + "/" + its name ('\' read as '/').
    std::string getLocalPath(const NetFileInfo& entry) const;

    // Reads the list of an MPK stream. The chunk's id and version (above 2 refused),
    // the directory's length and digest and every count and length in it are checked;
    // a damaged list raises and nothing is returned.
    static void readList(const Ogre::DataStreamPtr& stream, const std::string& archiveName,
                         std::vector<PackageFileInfo>& entries);
    // False for a name that would leave the local folder: absolute, with a drive, or
    // with a ".." piece.
    static bool isSafeEntryName(const std::string& name);

protected:
    // Reads the package file and adds the entries that are not there yet; entries whose
    // names would leave the local folder are dropped with a log line.
    void loadFileList();

    std::map<TOgreName, std::shared_ptr<NetFileInfo>> mFiles;
    std::string mLocalFolder;
};
} // namespace Ogre
