#include "engine/core/stream/Stream.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/stream/Linker.h"
#include "object/FactoryLookup.h"

#include <OgreDataStream.h>

#include <algorithm>
#include <set>

namespace Ogre
{
namespace
{
// Through the object's factory when it has one, else directly.
void destroyThroughRegistry(OgreObject* object)
{
    if (!OgreObject::destroyObject(object))
        delete object;
}
} // namespace

Stream::Stream(const Ogre::DataStreamPtr& dataStream, Ext::StreamSerialiser::Endian endian, bool autoHeader,
               Ext::StreamSerialiser::RealStorageFormat realFormat)
    : mSerialiser(new Ext::StreamSerialiser(dataStream, endian, autoHeader, realFormat))
    , mOwnsSerialiser(true)
{
}

Stream::Stream(Ext::StreamSerialiser& serialiser)
    : mSerialiser(&serialiser)
    , mOwnsSerialiser(false)
{
}

Stream::~Stream()
{
    clearLinkers();
    mSharedObjects.clear();
    if (mOwnsSerialiser)
        delete mSerialiser;
}

void Stream::setUserObject(const TOgreName& name, void* object)
{
    mUserObjects[name] = object;
}

void* Stream::getUserObject(const TOgreName& name) const
{
    auto it = mUserObjects.find(name);
    return it == mUserObjects.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------
// Saving

bool Stream::addObject(OgreObject* object, bool shared, std::uint8_t include)
{
    auto it = mObjectIndices.find(object);
    if (it != mObjectIndices.end())
    {
        if (it->second < mBag.size() && mBag[it->second].object == object)
            mBag[it->second].include = include;
        return false;
    }
    ObjectBag entry;
    entry.object = object;
    entry.shared = shared;
    entry.include = include;
    mBag.push_back(entry);
    mObjectIndices[object] = static_cast<std::uint32_t>(mBag.size() - 1);
    return true;
}

bool Stream::removeObject(OgreObject* object, bool searchBag)
{
    auto it = mObjectIndices.find(object);
    if (it != mObjectIndices.end())
    {
        std::uint32_t index = it->second;
        mObjectIndices.erase(it);
        if (index < mBag.size() && mBag[index].object == object)
        {
            mBag.erase(mBag.begin() + index);
            return true;
        }
    }
    else if (!searchBag)
        return false;
    auto entry = std::find_if(mBag.begin(), mBag.end(), [object](const ObjectBag& e) { return e.object == object; });
    if (entry == mBag.end())
        return false;
    mBag.erase(entry);
    return true;
}

std::int32_t Stream::getObjectIndex(const OgreObject* object) const
{
    auto it = mObjectIndices.find(object);
    return it == mObjectIndices.end() ? -1 : static_cast<std::int32_t>(it->second);
}

std::uint32_t Stream::getObjectKey(const OgreObject* object) const
{
    if (!object)
        return 0;
    auto it = mObjectIndices.find(object);
    return it == mObjectIndices.end() ? 0 : it->second + 1;
}

OgreObject* Stream::getBagObject(std::size_t index) const
{
    return index < mBag.size() ? mBag[index].object : nullptr;
}

bool Stream::save()
{
    bool shared = saveSharedObjects();
    bool others = saveObjects();
    return shared && others;
}

bool Stream::saveSharedObjects()
{
    return saveEntries(true);
}

bool Stream::saveObjects()
{
    return saveEntries(false);
}

bool Stream::saveEntries(bool shared)
{
    const std::uint32_t chunkId = shared ? ChunkId::BKOS : ChunkId::OBJS;
    mSerialiser->writeChunkBegin(chunkId, shared ? SHARED_OBJECTS_VERSION : OBJECTS_VERSION);
    // Saves may add objects: the bag's size is read again at every step.
    for (std::size_t i = 0; i < mBag.size(); ++i)
    {
        if (mBag[i].shared != shared)
            continue;
        OgreObject* object = mBag[i].object;
        bool include = mBag[i].include != 0;
        std::string className = object->getClassInfo()->getName().toString();
        mSerialiser->write(&include);
        mSerialiser->write(&className);
        if (!object->save(*this))
        {
            // The index records stay; the data written is incomplete.
            mBag.clear();
            return false;
        }
        if (!shared && mListener)
            mListener->objectSaved(mBag[i], *mSerialiser);
    }
    mSerialiser->writeChunkEnd(chunkId);
    return true;
}

// ---------------------------------------------------------------------------------------
// Loading

void Stream::clearBag()
{
    mBag.clear();
    mObjectIndices.clear();
}

bool Stream::loadAll()
{
    clearBag();
    if (!loadSharedObjects())
        return false;
    return loadObjects();
}

bool Stream::loadSharedObjects()
{
    loadResourceLoaders();
    return load(true);
}

bool Stream::loadObjects()
{
    return load(false);
}

void Stream::loadResourceLoaders()
{
    if (mSerialiser->peekNextChunkID() != ChunkId::RESR)
        return;
    mSerialiser->readChunkBegin();
    static const TOgreName loaderClass("ResourceLoaderObject");
    checkAllowed(loaderClass.toString());
    OgreObject* loader = OgreObject::createObject(loaderClass, TOgreName());
    if (!loader)
    {
        engineLog(ENGINE_LOG_CRITICAL, "Stream::loadResourceLoaders: no ResourceLoaderObject factory, "
                                       "resource entries of " + dataStreamName() + " skipped");
        mSerialiser->readChunkEnd(ChunkId::RESR);
        return;
    }
    Linker* linker = new Linker(loader);
    try
    {
        while (!mSerialiser->isEndOfChunk(ChunkId::RESR))
        {
            std::size_t before = mSerialiser->getOffsetFromChunkStart();
            loader->load(*this, linker);
            // Each call consumes one entry; one that reads nothing would never end.
            if (mSerialiser->getOffsetFromChunkStart() <= before)
                mSerialiser->throwCorruptChunk();
        }
    }
    catch (...)
    {
        if (discardObject(loader, linker))
            destroyThroughRegistry(loader);
        throw;
    }
    if (discardObject(loader, linker))
        destroyThroughRegistry(loader);
    mSerialiser->readChunkEnd(ChunkId::RESR);
}

void Stream::readRecordPrefix(std::uint32_t chunkId, std::uint16_t version)
{
    // Bytes before the class name by chunk version: none in the first versions, then
    // the include flag, with one ignored byte after it in "BKOS" 2 and "OBJS" 3.
    if (version <= 1)
        return;
    bool include = false;
    mSerialiser->read(&include);
    mCurrentFlag = include ? 1 : 0;
    bool paddingByte = chunkId == ChunkId::BKOS ? version == 2 : version == 3;
    if (paddingByte)
    {
        std::uint8_t ignored = 0;
        mSerialiser->read(&ignored);
    }
}

bool Stream::load(bool shared)
{
    mLoadingShared = shared;
    const std::uint32_t expected = shared ? ChunkId::BKOS : ChunkId::OBJS;
    const Ext::StreamSerialiser::Chunk* chunk = mSerialiser->readChunkBegin();
    if (chunk->id != expected)
        return false;
    const std::uint16_t version = chunk->version;

    while (!mSerialiser->isEndOfChunk(expected))
    {
        mCurrentFlag = 0;
        readRecordPrefix(expected, version);
        std::string className;
        mSerialiser->read(&className);
        checkAllowed(className);
        ObjectFactory* factory = findFactoryForLoading(className);
        const std::size_t entryStart = mSerialiser->getOffsetFromChunkStart();
        if (factory->loadEntry(*this))
        {
            // An entry that reads nothing would never reach the chunk's end.
            if (mSerialiser->getOffsetFromChunkStart() <= entryStart)
                mSerialiser->throwCorruptChunk();
            continue;
        }
        std::size_t entries = mBag.size();
        OgreObject* object = factory->createAndLoad(*this);
        if (object && (mBag.size() <= entries || mBag.back().object != object))
        {
            // A load must record its object; one that did not is refused like a failed one.
            if (discardObject(object, nullptr))
                factory->destroyInstance(object);
            object = nullptr;
        }
        if (!object)
        {
            ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                          "Stream工厂未能创建对象！StreamName[" + dataStreamName() + "] ClassName[" + className + "]",
                          "Stream::load");
        }
        if (mListener && !shared)
            mListener->objectLoaded(mBag.back(), *mSerialiser);
    }

    if (!shared)
    {
        if (mListener)
            mListener->loadFinished();
        for (std::size_t i = 0; i < mBag.size(); ++i)
        {
            OgreObject* object = mBag[i].object;
            Linker* linker = mBag[i].linker;
            object->postLoad(*this, linker);
        }
        clearLinkers();
    }
    mSerialiser->readChunkEnd(expected);
    return true;
}

void Stream::registerObject(std::uint32_t key, Linker* linker)
{
    if (mLinkers.count(key))
    {
        // Keys are bag positions at saving time: a key read twice is a damaged file.
        mSerialiser->throwCorruptChunk();
    }
    mLinkers[key] = linker;
    ObjectBag entry;
    entry.object = linker->getObject();
    entry.linker = linker;
    entry.shared = mLoadingShared;
    entry.include = mCurrentFlag;
    mBag.push_back(entry);
    if (key == 1)
        mRootObject = entry.object;
}

OgreObject* Stream::getObject(std::uint32_t key) const
{
    auto it = mLinkers.find(key);
    return it == mLinkers.end() ? nullptr : it->second->getObject();
}

OgreObjectPtr Stream::getSharedObject(std::uint32_t key)
{
    auto stored = mSharedObjects.find(key);
    if (stored != mSharedObjects.end())
        return stored->second;
    auto linker = mLinkers.find(key);
    if (linker == mLinkers.end())
        return OgreObjectPtr();
    OgreObject* object = linker->second->getObject();
    if (std::find(mOwnedOutside.begin(), mOwnedOutside.end(), object) != mOwnedOutside.end())
    {
        engineLog(ENGINE_LOG_ERROR, "Stream: a shared reference to key %u, an object owned outside the stream, is refused",
                  static_cast<unsigned>(key));
        return OgreObjectPtr();
    }
    OgreObjectPtr handle(object);
    mSharedObjects[key] = handle;
    return handle;
}

bool Stream::isHandleOwned(const OgreObject* object) const
{
    for (const auto& entry : mSharedObjects)
    {
        if (entry.second.get() == object)
            return true;
    }
    return false;
}

void Stream::clearLinkers()
{
    for (auto& entry : mLinkers)
        delete entry.second;
    mLinkers.clear();
    for (ObjectBag& entry : mBag)
        entry.linker = nullptr;
}

bool Stream::discardObject(OgreObject* object, Linker* linker)
{
    if (object == mRootObject)
        mRootObject = nullptr;
    mBag.erase(std::remove_if(mBag.begin(), mBag.end(), [object](const ObjectBag& e) { return e.object == object; }),
               mBag.end());
    for (auto it = mLinkers.begin(); it != mLinkers.end();)
    {
        if (it->second == linker || it->second->getObject() == object)
        {
            if (it->second != linker)
                delete it->second;
            it = mLinkers.erase(it);
        }
        else
            ++it;
    }
    delete linker;
    return !isHandleOwned(object);
}

void Stream::destroyLoadedObjects()
{
    std::set<OgreObject*> destroyed;
    for (const ObjectBag& entry : mBag)
    {
        OgreObject* object = entry.object;
        if (!object || isHandleOwned(object) || !destroyed.insert(object).second)
            continue;
        destroyThroughRegistry(object);
    }
    clearBag();
    clearLinkers();
    mRootObject = nullptr;
}

void Stream::checkAllowed(const std::string& className) const
{
    if (mAllowedClasses.empty())
        return;
    const TOgreName name(className.data(), className.size(), TOgreName::NO_NUMBER, FNAME_Find, true);
    const ClassInfo* record = name.isNone() ? nullptr : ClassInfo::findByName(name);
    bool allowed = false;
    for (const ClassInfo* base : mAllowedClasses)
        allowed = allowed || (record && record->isDerivedFrom(base));
    if (!allowed)
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "Stream不接受的类！StreamName[" + dataStreamName() + "] ClassName[" + className + "]",
                      "Stream::load");
}

std::string Stream::dataStreamName() const
{
    return mSerialiser->getStreamName();
}
} // namespace Ogre
