#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/name/TOgreName.h"
#include "engine/core/stream/DataStream.h"

#include <OgreArchive.h>

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ogre
{
namespace Ext
{
class Archive;
}

// The engine's resource locations in one ordered list (no groups) and one index from
// file base names to the archive that holds them; files are opened through the index.
// Names compare without regard to ASCII case. Three locks (record, locations, index),
// never two held at once; archives are visited and opened outside them.
class BaseResourceGroupManager : public Ext::GeneralAllocatedObject
{
public:
    struct ResourceLocation
    {
        Ext::Archive* archive = nullptr; // owned by the archive manager
        bool recursive = false;
        bool excluded = false;
    };

    struct ArchiveIndexEntry
    {
        ResourceLocation* location = nullptr;
        Ext::Archive* archive = nullptr;
        TOgreName fileName; // as the archive knows it, with folders
    };

    struct PathLocationInfo
    {
        TOgreName archiveName;
        TOgreName archiveType;
        bool recursive = false;
        bool excluded = false;
        TOgreName subPath; // none when not recursive
    };
    using PathLocationInfoList = std::vector<PathLocationInfo>;
    using PathLocationInfoListPtr = std::shared_ptr<PathLocationInfoList>;
    using DataStreamList = std::vector<Ext::DataStreamPtr>;
    using DataStreamListPtr = std::shared_ptr<DataStreamList>;

    BaseResourceGroupManager();
    // Frees the location records (the archives stay with the archive manager) and, when
    // recording, writes "log/FileLoading.xml".
    ~BaseResourceGroupManager();
    BaseResourceGroupManager(const BaseResourceGroupManager&) = delete;
    BaseResourceGroupManager& operator=(const BaseResourceGroupManager&) = delete;

    static BaseResourceGroupManager* getSingletonPtr();
    static BaseResourceGroupManager& getSingleton();

    // Locations. A name already added is skipped silently; an unregistered type raises
    // the archive manager's error and adds nothing. Every file of the archive is indexed
    // by its base name; the location added last wins a shared base name.
    void addResourceLocation(const std::string& name, const std::string& type, bool recursive = false);
    // Drops the location and its index entries; base names it had taken over from
    // earlier locations are indexed from those again.
    void removeResourceLocation(const std::string& name);
    bool hasResourceLocation(const std::string& name) const;
    PathLocationInfoListPtr findLocationsForPath(const std::string& folderPath) const;
    bool reloadLocationsForPath(const std::string& folderPath);

    // Files. openResource finds a file by its base name only (folders in the name are
    // not used); a name not in the index raises FileNotFoundException
    // "在所有资源组里找不到资源:" + name.
    Ext::DataStreamPtr openResource(const std::string& name, bool readOnly = true);
    Ext::DataStreamPtr openResourceInLocations(const std::string& name);
    DataStreamListPtr openResources(const std::string& pattern);
    bool resourceExists(const std::string& name) const;
    // Archive name + "/" + the file's name in it; empty when nothing matches.
    std::string findResourceLocation(const std::string& name) const;
    Ext::DataStreamPtr createResource(const std::string& fileName, const std::string& locationPattern = "");
    void deleteResource(const std::string& fileName, const std::string& locationPattern = "");
    void deleteMatchingResources(const std::string& filePattern, const std::string& locationPattern = "");
    StringVectorPtr listResourceNames(bool dirs = false, bool skipExcluded = false) const;
    FileInfoListPtr listResourceFileInfo(bool dirs = false, bool skipExcluded = false) const;
    StringVectorPtr findResourceNames(const std::string& pattern, bool dirs = false, bool skipExcluded = false) const;
    FileInfoListPtr findResourceFileInfo(const std::string& pattern, bool dirs = false,
                                         bool skipExcluded = false) const;

    // Index.
    void addToIndex(const TOgreName& fileName, Ext::Archive* archive, ResourceLocation* location);
    void removeFromIndex(const TOgreName& fileName, Ext::Archive* archive);
    void removeArchiveFromIndex(Ext::Archive* archive);
    // The index record of a base name, copied out under the index lock.
    bool findIndexEntry(const TOgreName& baseName, ArchiveIndexEntry& entry) const;
    std::size_t getIndexSize() const;
    // The base names of the index (for OGRE's view of it).
    std::vector<TOgreName> getIndexedNames() const;

    // Record of opened files.
    void setRecordLoading(bool record);
    bool getRecordLoading() const;
    void recordLoading(const TOgreName& fileName, Ext::Archive* archive);

private:
    struct NameHash
    {
        std::size_t operator()(const TOgreName& name) const
        {
            return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(static_cast<std::uint32_t>(name.getIndex())) << 32) |
                                              static_cast<std::uint32_t>(name.getNumber()));
        }
    };
    using Index = std::unordered_map<TOgreName, ArchiveIndexEntry, NameHash>;

    std::vector<ResourceLocation*> copyLocations() const;
    // Locations that may be written and whose archive name matches the pattern.
    std::vector<ResourceLocation*> writableLocations(const std::string& locationPattern) const;
    void indexArchive(ResourceLocation* location, const std::vector<TOgreName>* onlyNames);
    void writeLoadingRecord() const;
    static TOgreName baseNameOf(const std::string& name);

    struct LoadingRecord
    {
        Ext::Archive* archive;
        std::string archiveType; // kept apart: the archive may be gone when the record is written
        TOgreName fileName;
    };

    std::list<LoadingRecord> mLoadingRecord;
    mutable std::mutex mRecordLock;
    bool mRecordLoading = false;
    std::list<std::unique_ptr<ResourceLocation>> mLocations;
    mutable std::mutex mLocationsLock;
    Index mIndex;
    mutable std::mutex mIndexLock;
};
} // namespace Ogre
