#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/name/TOgreName.h"
#include "engine/core/pointer/SharedPtr.h"
#include "engine/core/stream/ObjectBag.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace Ogre
{
class ClassInfo;
class Linker;
class OgreObject;

using OgreObjectPtr = Ext::SharedPtr<OgreObject>;

// The object-graph stream: saves reflected objects with the references between them
// and loads them back, creating each object by its class name through the factory
// registry. The graph is a "BKOS" chunk of shared objects (optionally preceded by a
// "RESR" chunk of resource-loader entries) and an "OBJS" chunk of the other objects;
// each object is its include flag, its class name and what its save writes.
// References are keys (bag index + 1); they are resolved in postLoad, after every
// object of both chunks exists.
class Stream : public Ext::GeneralAllocatedObject
{
public:
    // Told about each object of the "OBJS" chunk.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // After an object was saved; may write extra data behind it.
        virtual void objectSaved(ObjectBag& entry, Ext::StreamSerialiser& serialiser) = 0;
        // After an object was loaded; reads exactly what objectSaved wrote.
        virtual void objectLoaded(ObjectBag& entry, Ext::StreamSerialiser& serialiser) = 0;
        // Once, after the last object and before the postLoad calls.
        virtual void loadFinished() {}
    };

    using Bag = std::vector<ObjectBag, STLAllocator<ObjectBag>>;

    static constexpr std::uint16_t SHARED_OBJECTS_VERSION = 3;
    static constexpr std::uint16_t OBJECTS_VERSION = 4;

    // Over a serialiser of its own, made with these arguments.
    Stream(const Ogre::DataStreamPtr& dataStream,
           Ext::StreamSerialiser::Endian endian = Ext::StreamSerialiser::ENDIAN_AUTO, bool autoHeader = true,
           Ext::StreamSerialiser::RealStorageFormat realFormat = Ext::StreamSerialiser::REAL_FLOAT);
    // Over an existing serialiser, which stays the caller's.
    explicit Stream(Ext::StreamSerialiser& serialiser);
    ~Stream();

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    Ext::StreamSerialiser& getSerialiser() { return *mSerialiser; }
    void setListener(Listener* listener) { mListener = listener; }
    Listener* getListener() const { return mListener; }
    // Loading creates only objects of this class and its subclasses (any class when
    // null); an entry of another class refuses the stream before it is created.
    void setAllowedClass(const ClassInfo* base)
    {
        mAllowedClasses.clear();
        if (base)
            mAllowedClasses.push_back(base);
    }
    // The same with several roots: a class under any of them is accepted.
    void setAllowedClasses(std::initializer_list<const ClassInfo*> bases) { mAllowedClasses.assign(bases); }
    void setUserObject(const TOgreName& name, void* object);
    void* getUserObject(const TOgreName& name) const;

    // Saving side.
    bool addObject(OgreObject* object, bool shared, std::uint8_t include);
    bool removeObject(OgreObject* object, bool searchBag);
    std::int32_t getObjectIndex(const OgreObject* object) const;
    // Index + 1; 0 for no object and for an object without a recorded index.
    std::uint32_t getObjectKey(const OgreObject* object) const;
    // Null when the index is out of range.
    OgreObject* getBagObject(std::size_t index) const;
    const Bag& getBag() const { return mBag; }
    Bag& getBag() { return mBag; }

    bool save();
    bool saveSharedObjects();
    bool saveObjects();

    // Loading side.
    bool loadAll();
    bool loadSharedObjects();
    bool loadObjects();
    void loadResourceLoaders();
    bool load(bool shared);
    // Records a loaded object's linker under its key (the stream then owns the linker)
    // and appends its bag entry. A key read twice is a damaged file and is refused.
    void registerObject(std::uint32_t key, Linker* linker);
    OgreObject* getObject(std::uint32_t key) const;
    // The graph's root after a load: the object saved under key 1 (the first one the
    // saving side added). Not the bag's first entry: shared objects load before it.
    OgreObject* getRootObject() const { return mRootObject; }
    // One handle per key, made on the first request and kept until the stream goes;
    // the handle then owns the object. Empty for a key with no loaded object.
    // Empty, with a log line, for an object marked with keepOwnedOutside.
    OgreObjectPtr getSharedObject(std::uint32_t key);
    // An object the stream loads into but did not create (a field embedded in its
    // owner): a handle deleting it would free memory the owner holds.
    void keepOwnedOutside(const OgreObject* object) { mOwnedOutside.push_back(object); }
    // Whether the object is owned by a handle of getSharedObject (so not by whoever
    // takes objects from the bag).
    bool isHandleOwned(const OgreObject* object) const;
    void clearLinkers();

    // Takes an object whose load failed back out of the stream: its bag entries and its
    // key go, its linker is deleted. False when a shared handle owns the object, which
    // must then not be destroyed by the caller.
    bool discardObject(OgreObject* object, Linker* linker);
    // After a load that failed before its postLoad pass: destroys, through the
    // registry, every bag object that no handle owns, and empties the bag.
    void destroyLoadedObjects();

private:
    using IndexMap = std::map<const OgreObject*, std::uint32_t, std::less<const OgreObject*>,
                              STLAllocator<std::pair<const OgreObject* const, std::uint32_t>>>;
    using LinkerMap =
        std::map<std::uint32_t, Linker*, std::less<std::uint32_t>, STLAllocator<std::pair<const std::uint32_t, Linker*>>>;
    using UserObjectMap =
        std::map<TOgreName, void*, std::less<TOgreName>, STLAllocator<std::pair<const TOgreName, void*>>>;
    using SharedObjectMap = std::map<std::uint32_t, OgreObjectPtr, std::less<std::uint32_t>,
                                     STLAllocator<std::pair<const std::uint32_t, OgreObjectPtr>>>;

    bool saveEntries(bool shared);
    void readRecordPrefix(std::uint32_t chunkId, std::uint16_t version);
    void clearBag();
    std::string dataStreamName() const;
    // Raises when an allowed class is set and the named class is not under it.
    void checkAllowed(const std::string& className) const;

    Ext::StreamSerialiser* mSerialiser;
    Listener* mListener = nullptr;
    std::vector<const ClassInfo*> mAllowedClasses;
    bool mOwnsSerialiser;
    Bag mBag;
    IndexMap mObjectIndices;
    LinkerMap mLinkers;
    UserObjectMap mUserObjects;
    SharedObjectMap mSharedObjects;
    std::vector<const OgreObject*> mOwnedOutside;
    OgreObject* mRootObject = nullptr;
    bool mLoadingShared = false;
    std::uint8_t mCurrentFlag = 0;
};
} // namespace Ogre
