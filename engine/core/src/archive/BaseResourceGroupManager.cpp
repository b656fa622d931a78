#include "engine/core/archive/BaseResourceGroupManager.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/string/StringUtil.h"
#include "engine/core/xml/XMLSerializer.h"

#include <OgreStringVector.h>

#include <tinyxml.h>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <unordered_set>

namespace Ogre
{
namespace
{
BaseResourceGroupManager* s_singleton = nullptr;

const char* const LOADING_RECORD_FILE = "log/FileLoading.xml";

Ext::ArchiveManager& archiveManager()
{
    Ext::ArchiveManager* manager = Ext::ArchiveManager::getSingletonPtr();
    if (!manager)
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE, "No archive manager",
                      "BaseResourceGroupManager");
    return *manager;
}

// Opens a file by its text, so plain folders get the spelling they were asked for.
Ext::DataStreamPtr openByText(Ext::Archive* archive, const std::string& name, bool readOnly)
{
    Ogre::Archive* base = archive;
    return std::dynamic_pointer_cast<Ext::DataStream>(base->open(name, readOnly));
}

bool matchesLocation(const Ext::Archive* archive, const std::string& pattern)
{
    return pattern.empty() || Ogre::StringUtil::match(archive->getPath(), pattern, false);
}

// The lists a query gives for each location, in location order, in one new list.
template <class ListPtr, class Query>
ListPtr collect(const std::vector<BaseResourceGroupManager::ResourceLocation*>& locations, bool skipExcluded,
                Query query)
{
    ListPtr all(new typename ListPtr::element_type);
    for (BaseResourceGroupManager::ResourceLocation* location : locations)
    {
        if (skipExcluded && location->excluded)
            continue;
        const ListPtr part = query(location);
        all->insert(all->end(), part->begin(), part->end());
    }
    return all;
}

// Collects what a visit reports, so the index is filled under one lock.
class CollectingVisitor : public Ext::Archive::Visitor
{
public:
    bool visit(const Ext::FileInfo& info) override
    {
        files.push_back(info);
        return true;
    }
    std::vector<Ext::FileInfo> files;
};
} // namespace

BaseResourceGroupManager::BaseResourceGroupManager()
{
    assert(!s_singleton);
    s_singleton = this;
}

BaseResourceGroupManager::~BaseResourceGroupManager()
{
    mLocations.clear();
    if (mRecordLoading)
        writeLoadingRecord();
    if (s_singleton == this)
        s_singleton = nullptr;
}

BaseResourceGroupManager* BaseResourceGroupManager::getSingletonPtr()
{
    return s_singleton;
}

BaseResourceGroupManager& BaseResourceGroupManager::getSingleton()
{
    assert(s_singleton);
    return *s_singleton;
}

TOgreName BaseResourceGroupManager::baseNameOf(const std::string& name)
{
    String base;
    String folder;
    Ogre::StringUtil::splitFilename(name, base, folder);
    return TOgreName(base);
}

std::vector<BaseResourceGroupManager::ResourceLocation*> BaseResourceGroupManager::copyLocations() const
{
    std::lock_guard<std::mutex> guard(mLocationsLock);
    std::vector<ResourceLocation*> copy;
    copy.reserve(mLocations.size());
    for (const auto& location : mLocations)
        copy.push_back(location.get());
    return copy;
}

std::vector<BaseResourceGroupManager::ResourceLocation*> BaseResourceGroupManager::writableLocations(
    const std::string& locationPattern) const
{
    std::vector<ResourceLocation*> result;
    for (ResourceLocation* location : copyLocations())
        if (!location->archive->isReadOnly() && matchesLocation(location->archive, locationPattern))
            result.push_back(location);
    return result;
}

void BaseResourceGroupManager::indexArchive(ResourceLocation* location, const std::vector<TOgreName>* onlyNames)
{
    CollectingVisitor visitor;
    location->archive->visit(visitor);
    std::unordered_set<TOgreName, NameHash> wanted;
    if (onlyNames)
        wanted.insert(onlyNames->begin(), onlyNames->end());
    std::vector<TOgreName> keys;
    keys.reserve(visitor.files.size());
    for (const Ext::FileInfo& file : visitor.files)
    {
        // Package archives report an entry's whole name as its base name; the index
        // takes what follows the last folder, as for plain folders.
        const char* text = file.basename.c_str();
        keys.push_back(std::strpbrk(text, "/\\") ? baseNameOf(file.basename.toString()) : file.basename);
    }
    std::lock_guard<std::mutex> guard(mIndexLock);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!onlyNames || wanted.count(keys[i]))
            mIndex[keys[i]] = ArchiveIndexEntry{location, location->archive, visitor.files[i].filename};
}

void BaseResourceGroupManager::addResourceLocation(const std::string& name, const std::string& type, bool recursive)
{
    const TOgreName key(name);
    {
        std::lock_guard<std::mutex> guard(mLocationsLock);
        for (const auto& location : mLocations)
            if (location->archive->getName() == key)
                return;
    }
    Ext::Archive* archive = archiveManager().load(name, type);
    auto record = std::make_unique<ResourceLocation>();
    record->archive = archive;
    record->recursive = recursive;
    ResourceLocation* location = record.get();
    {
        std::lock_guard<std::mutex> guard(mLocationsLock);
        mLocations.push_back(std::move(record));
    }
    // Every file is indexed whatever the recursive flag says.
    indexArchive(location, nullptr);
    engineLog(ENGINE_LOG_NORMAL, "Added resource location '" + name + "' of type '" + type +
                                     (recursive ? " with recursive option" : ""));
}

void BaseResourceGroupManager::removeResourceLocation(const std::string& name)
{
    const TOgreName key(name);
    std::unique_ptr<ResourceLocation> removed;
    {
        std::lock_guard<std::mutex> guard(mLocationsLock);
        for (auto it = mLocations.begin(); it != mLocations.end(); ++it)
        {
            if ((*it)->archive->getName() == key)
            {
                removed = std::move(*it);
                mLocations.erase(it);
                break;
            }
        }
    }
    if (removed)
    {
        std::vector<TOgreName> dropped;
        {
            std::lock_guard<std::mutex> guard(mIndexLock);
            for (auto it = mIndex.begin(); it != mIndex.end();)
            {
                if (it->second.archive == removed->archive)
                {
                    dropped.push_back(it->first);
                    it = mIndex.erase(it);
                }
                else
                    ++it;
            }
        }
        // A base name the removed location had taken over still lies in an earlier
        // location: index it from there again, the last location winning as before.
        if (!dropped.empty())
            for (ResourceLocation* location : copyLocations())
                indexArchive(location, &dropped);
        archiveManager().unload(removed->archive);
    }
    engineLog(ENGINE_LOG_NORMAL, "Removed resource location " + name);
}

bool BaseResourceGroupManager::hasResourceLocation(const std::string& name) const
{
    const TOgreName key(name);
    std::lock_guard<std::mutex> guard(mLocationsLock);
    for (const auto& location : mLocations)
        if (location->archive->getName() == key)
            return true;
    return false;
}

BaseResourceGroupManager::PathLocationInfoListPtr BaseResourceGroupManager::findLocationsForPath(
    const std::string& folderPath) const
{
    const std::string relative = Ext::StringUtil::makeRelativeToCurrentDirectory(folderPath, true);
    String base;
    String folder;
    Ogre::StringUtil::splitFilename(relative, base, folder);
    PathLocationInfoListPtr result = std::make_shared<PathLocationInfoList>();
    for (ResourceLocation* location : copyLocations())
    {
        const std::string& archiveName = location->archive->getPath();
        PathLocationInfo info;
        if (location->recursive)
        {
            if (archiveName.empty() || folder.size() < archiveName.size() ||
                folder.compare(0, archiveName.size(), archiveName) != 0)
                continue;
            std::string rest = folder.substr(archiveName.size());
            if (!rest.empty() && rest[0] == '/')
                rest.erase(0, 1);
            info.subPath = TOgreName(rest);
        }
        else if (folder != archiveName)
            continue;
        info.archiveName = location->archive->getName();
        info.archiveType = location->archive->getTypeName();
        info.recursive = location->recursive;
        info.excluded = location->excluded;
        result->push_back(info);
    }
    return result;
}

bool BaseResourceGroupManager::reloadLocationsForPath(const std::string& folderPath)
{
    const PathLocationInfoListPtr found = findLocationsForPath(folderPath);
    for (const PathLocationInfo& info : *found)
    {
        const std::string name = info.archiveName.toString();
        removeResourceLocation(name);
        addResourceLocation(name, info.archiveType.toString(), info.recursive);
        std::lock_guard<std::mutex> guard(mLocationsLock);
        for (const auto& location : mLocations)
            if (location->archive->getName() == info.archiveName)
                location->excluded = info.excluded;
    }
    return !found->empty();
}

Ext::DataStreamPtr BaseResourceGroupManager::openResource(const std::string& name, bool readOnly)
{
    const TOgreName key = baseNameOf(name);
    ArchiveIndexEntry entry;
    if (!findIndexEntry(key, entry))
        ENGINE_EXCEPT(FileNotFoundException, ENGINE_ERR_FILE_NOT_FOUND, "在所有资源组里找不到资源:" + name,
                      "BaseResourceGroupManager::openResource");
    recordLoading(entry.fileName, entry.archive);
    // The stored name is opened, not the one asked for.
    return entry.archive->open(entry.fileName, readOnly);
}

Ext::DataStreamPtr BaseResourceGroupManager::openResourceInLocations(const std::string& name)
{
    String base;
    String folder;
    Ogre::StringUtil::splitFilename(name, base, folder);
    if (folder.empty())
        return openResource(name, false);
    const PathLocationInfoListPtr found = findLocationsForPath(folder);
    if (found->empty())
        return openResource(name, false);
    const PathLocationInfo& first = found->front();
    return createResource(first.subPath.toString() + base, first.archiveName.toString());
}

BaseResourceGroupManager::DataStreamListPtr BaseResourceGroupManager::openResources(const std::string& pattern)
{
    DataStreamListPtr streams = std::make_shared<DataStreamList>();
    for (ResourceLocation* location : copyLocations())
    {
        const StringVectorPtr names = location->archive->find(pattern, location->recursive, false);
        for (const std::string& name : *names)
        {
            recordLoading(TOgreName(name), location->archive);
            Ext::DataStreamPtr stream = openByText(location->archive, name, true);
            if (stream)
                streams->push_back(stream);
        }
    }
    return streams;
}

bool BaseResourceGroupManager::resourceExists(const std::string& name) const
{
    String base;
    String folder;
    Ogre::StringUtil::splitFilename(name, base, folder);
    const TOgreName key(base.c_str(), base.size(), TOgreName::NO_NUMBER, FNAME_Find, true);
    if (key.isNone())
        return false;
    std::lock_guard<std::mutex> guard(mIndexLock);
    return mIndex.count(key) != 0;
}

std::string BaseResourceGroupManager::findResourceLocation(const std::string& name) const
{
    const TOgreName key(name.c_str(), name.size(), TOgreName::NO_NUMBER, FNAME_Find, true);
    ArchiveIndexEntry entry;
    if (!key.isNone() && findIndexEntry(key, entry))
        return entry.archive->getPath() + "/" + entry.fileName.toString();
    for (ResourceLocation* location : copyLocations())
    {
        const FileInfoListPtr matches = location->archive->findFileInfo(name, true, false);
        if (!matches->empty())
            return location->archive->getPath() + "/" + matches->front().filename;
    }
    return std::string();
}

Ext::DataStreamPtr BaseResourceGroupManager::createResource(const std::string& fileName,
                                                            const std::string& locationPattern)
{
    const std::vector<ResourceLocation*> candidates = writableLocations(locationPattern);
    if (candidates.empty())
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                      "Cannot find a writable location with file : " + fileName +
                          " in locationPattern : " + locationPattern,
                      "BaseResourceGroupManager::createResource");
    ResourceLocation* location = candidates.front();
    Ext::DataStreamPtr stream =
        std::dynamic_pointer_cast<Ext::DataStream>(location->archive->create(fileName));
    addToIndex(TOgreName(fileName), location->archive, location);
    return stream;
}

void BaseResourceGroupManager::deleteResource(const std::string& fileName, const std::string& locationPattern)
{
    for (ResourceLocation* location : writableLocations(locationPattern))
    {
        Ogre::Archive* archive = location->archive;
        if (archive->exists(fileName))
        {
            archive->remove(fileName);
            removeFromIndex(TOgreName(fileName), location->archive);
            return;
        }
    }
}

void BaseResourceGroupManager::deleteMatchingResources(const std::string& filePattern,
                                                       const std::string& locationPattern)
{
    for (ResourceLocation* location : writableLocations(locationPattern))
    {
        const StringVectorPtr names = location->archive->find(filePattern, true, false);
        for (const std::string& name : *names)
        {
            location->archive->remove(name);
            removeFromIndex(TOgreName(name), location->archive);
        }
    }
}

StringVectorPtr BaseResourceGroupManager::listResourceNames(bool dirs, bool skipExcluded) const
{
    return collect<StringVectorPtr>(copyLocations(), skipExcluded,
                                    [dirs](ResourceLocation* at) { return at->archive->list(at->recursive, dirs); });
}

FileInfoListPtr BaseResourceGroupManager::listResourceFileInfo(bool dirs, bool skipExcluded) const
{
    return collect<FileInfoListPtr>(copyLocations(), skipExcluded, [dirs](ResourceLocation* at) {
        return at->archive->listFileInfo(at->recursive, dirs);
    });
}

StringVectorPtr BaseResourceGroupManager::findResourceNames(const std::string& pattern, bool dirs,
                                                            bool skipExcluded) const
{
    return collect<StringVectorPtr>(copyLocations(), skipExcluded, [&pattern, dirs](ResourceLocation* at) {
        return at->archive->find(pattern, at->recursive, dirs);
    });
}

FileInfoListPtr BaseResourceGroupManager::findResourceFileInfo(const std::string& pattern, bool dirs,
                                                               bool skipExcluded) const
{
    return collect<FileInfoListPtr>(copyLocations(), skipExcluded, [&pattern, dirs](ResourceLocation* at) {
        return at->archive->findFileInfo(pattern, at->recursive, dirs);
    });
}

void BaseResourceGroupManager::addToIndex(const TOgreName& fileName, Ext::Archive* archive,
                                          ResourceLocation* location)
{
    const TOgreName key = baseNameOf(fileName.toString());
    std::lock_guard<std::mutex> guard(mIndexLock);
    mIndex[key] = ArchiveIndexEntry{location, archive, fileName};
}

void BaseResourceGroupManager::removeFromIndex(const TOgreName& fileName, Ext::Archive* archive)
{
    const TOgreName key = baseNameOf(fileName.toString());
    std::lock_guard<std::mutex> guard(mIndexLock);
    const auto found = mIndex.find(key);
    if (found != mIndex.end() && found->second.archive == archive)
        mIndex.erase(found);
}

void BaseResourceGroupManager::removeArchiveFromIndex(Ext::Archive* archive)
{
    std::lock_guard<std::mutex> guard(mIndexLock);
    for (auto it = mIndex.begin(); it != mIndex.end();)
        it = it->second.archive == archive ? mIndex.erase(it) : std::next(it);
}

bool BaseResourceGroupManager::findIndexEntry(const TOgreName& baseName, ArchiveIndexEntry& entry) const
{
    std::lock_guard<std::mutex> guard(mIndexLock);
    const auto found = mIndex.find(baseName);
    if (found == mIndex.end())
        return false;
    entry = found->second;
    return true;
}

std::size_t BaseResourceGroupManager::getIndexSize() const
{
    std::lock_guard<std::mutex> guard(mIndexLock);
    return mIndex.size();
}

std::vector<TOgreName> BaseResourceGroupManager::getIndexedNames() const
{
    std::lock_guard<std::mutex> guard(mIndexLock);
    std::vector<TOgreName> names;
    names.reserve(mIndex.size());
    for (const auto& entry : mIndex)
        names.push_back(entry.first);
    return names;
}

void BaseResourceGroupManager::setRecordLoading(bool record)
{
    mRecordLoading = record;
}

bool BaseResourceGroupManager::getRecordLoading() const
{
    return mRecordLoading;
}

void BaseResourceGroupManager::recordLoading(const TOgreName& fileName, Ext::Archive* archive)
{
    if (!mRecordLoading)
        return;
    std::lock_guard<std::mutex> guard(mRecordLock);
    mLoadingRecord.push_back(LoadingRecord{archive, archive->getType(), fileName});
}

void BaseResourceGroupManager::writeLoadingRecord() const
{
    XMLSerializer document;
    document.createXML("Root");
    TiXmlElement* files = XMLSerializer::addChildElement(document.getRootElement(), "Files");
    {
        std::lock_guard<std::mutex> guard(mRecordLock);
        for (auto it = mLoadingRecord.rbegin(); it != mLoadingRecord.rend(); ++it)
            XMLSerializer::setAttribute(XMLSerializer::addChildElement(files, it->archiveType), "PathName",
                                        it->fileName.toString());
    }
    std::FILE* file = std::fopen(LOADING_RECORD_FILE, "w");
    if (!file)
    {
        engineLog(ENGINE_LOG_ERROR, std::string("Cannot write ") + LOADING_RECORD_FILE);
        return;
    }
    document.getDocument()->SaveFile(file);
    std::fclose(file);
}
} // namespace Ogre
