#include "engine/render/resfile/ResourceFileManager.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include <algorithm>
#include <atomic>
#include <cctype>

namespace Ogre
{
namespace
{
std::atomic<ResourceFileManager*> s_instance{nullptr};

const std::uint32_t CRFM = Ext::StreamSerialiser::makeIdentifier("CRFM");

std::string slashed(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// The base name of a stored file name, with either slash.
TOgreName baseName(const std::string& path)
{
    const std::string text = slashed(path);
    const std::size_t slash = text.rfind('/');
    return TOgreName(slash == std::string::npos ? text : text.substr(slash + 1));
}
} // namespace

ResourceFileManager::ResourceFileManager()
{
    ResourceFileManager* none = nullptr;
    if (!s_instance.compare_exchange_strong(none, this))
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE, "ResourceFileManager already exists",
                      "ResourceFileManager::ResourceFileManager");
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
    {
        groups->_registerScriptLoader(this);
        mRegistered = true;
    }
}

ResourceFileManager::~ResourceFileManager()
{
    if (mRegistered)
    {
        if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
            groups->_unregisterScriptLoader(this);
    }
    {
        std::lock_guard<std::recursive_mutex> guard(mLock);
        mTable.clear();
    }
    s_instance.store(nullptr);
}

ResourceFileManager& ResourceFileManager::getSingleton()
{
    ResourceFileManager* instance = s_instance.load();
    if (!instance)
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE, "no ResourceFileManager",
                      "ResourceFileManager::getSingleton");
    return *instance;
}

ResourceFileManager* ResourceFileManager::getSingletonPtr()
{
    return s_instance.load();
}

const StringVector& ResourceFileManager::getScriptPatterns() const
{
    static const StringVector patterns{"*.rfm"};
    return patterns;
}

void ResourceFileManager::parseScript(DataStreamPtr& stream, const String&)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    try
    {
        Ext::StreamSerialiser serialiser(stream);
        if (!serialiser.readChunkBegin(CRFM, FILE_VERSION, "ResourceFileManager::parseScript"))
            return;
        std::uint32_t typeCount = 0;
        serialiser.read(&typeCount);
        // A type is at least its name's length and its resource count.
        serialiser.checkCount(typeCount, 8);
        for (std::uint32_t t = 0; t < typeCount; ++t)
        {
            std::string typeName;
            serialiser.read(&typeName);
            ResourceTable& resources = mTable[TOgreName(typeName)];
            std::uint32_t resourceCount = 0;
            serialiser.read(&resourceCount);
            serialiser.checkCount(resourceCount, 8);
            for (std::uint32_t r = 0; r < resourceCount; ++r)
            {
                std::string resourceName;
                serialiser.read(&resourceName);
                const TOgreName key(resourceName);
                ResourceFiles& record = resources[key];
                record.name = key;
                std::uint32_t fileCount = 0;
                serialiser.read(&fileCount);
                serialiser.checkCount(fileCount, 4);
                for (std::uint32_t f = 0; f < fileCount; ++f)
                {
                    std::string fileName;
                    serialiser.read(&fileName);
                    record.files.insert(baseName(fileName));
                }
            }
        }
        serialiser.readChunkEnd(CRFM);
    }
    catch (const Ogre::Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR, "资源文件列表损坏：[" + (stream ? stream->getName() : String()) + "] " +
                                        error.getDescription());
    }
}

ResourceFileManager::FileSet ResourceFileManager::getResourceFiles(const TOgreName& type, const TOgreName& name) const
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    const auto resources = mTable.find(type);
    if (resources == mTable.end())
        return FileSet();
    const auto record = resources->second.find(name);
    return record == resources->second.end() ? FileSet() : record->second.files;
}

void ResourceFileManager::setResourceFiles(const TOgreName& type, const TOgreName& name, const FileSet& files)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    ResourceFiles& record = mTable[type][name];
    record.name = name;
    record.files = files;
}

bool ResourceFileManager::passes(const TOgreName& name, const PrefixList* prefixes)
{
    if (!prefixes)
        return true;
    const std::string text = slashed(name.toString());
    for (const std::string& prefix : *prefixes)
    {
        if (prefix.empty() || text.size() < prefix.size())
            continue;
        std::string start = text.substr(0, prefix.size());
        std::transform(start.begin(), start.end(), start.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (start == prefix)
            return true;
    }
    return false;
}

void ResourceFileManager::saveResourceFiles(const DataStreamPtr& stream, const PrefixList* prefixes) const
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    Ext::StreamSerialiser serialiser(stream);
    serialiser.writeChunkBegin(CRFM, FILE_VERSION);
    const std::uint32_t typeCount = static_cast<std::uint32_t>(mTable.size());
    serialiser.write(&typeCount);
    for (const auto& type : mTable)
    {
        const std::string typeName = type.first.toString();
        serialiser.write(&typeName);
        std::uint32_t resourceCount = 0;
        for (const auto& resource : type.second)
            if (passes(resource.first, prefixes))
                ++resourceCount;
        serialiser.write(&resourceCount);
        for (const auto& resource : type.second)
        {
            if (!passes(resource.first, prefixes))
                continue;
            const std::string resourceName = resource.second.name.toString();
            serialiser.write(&resourceName);
            const std::uint32_t fileCount = static_cast<std::uint32_t>(resource.second.files.size());
            serialiser.write(&fileCount);
            for (const TOgreName& file : resource.second.files)
            {
                const std::string fileName = file.toString();
                serialiser.write(&fileName);
            }
        }
    }
    serialiser.writeChunkEnd(CRFM);
}
} // namespace Ogre
