#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/core/object/OgreObject.h"
#include "engine/sceneobjects/IEObject.h"

#include <OgreAny.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace Ogre
{
// The node of a model's object tree: children filed by exclusive key and priority, the
// listeners, the flags word that drives loading and exclusivity, and the tree's record in
// an object-graph stream. Classes supply the loading steps; the threaded manager runs them.
class EObject : public OgreObject, public IEObject
{
    OGRE_DECLARE_CLASS(EObject)

public:
    enum Flag : std::uint32_t
    {
        Enabled = 0x02,
        Excluded = 0x04,
        NotifyingListeners = 0x08,
        Released = STATE_RELEASED,
        Template = STATE_TEMPLATE,
        Loading = 0x40,
    };
    static constexpr std::uint32_t INITIAL_FLAGS = Enabled | Template;

    // The word outlives the object while background requests still hold it.
    using FlagsWord = std::atomic<std::uint32_t>;
    using FlagsRef = std::shared_ptr<FlagsWord>;

    using Listener = IEObject::Listener;

    class Visitor
    {
    public:
        virtual ~Visitor() = default;
        // False stops the whole walk.
        virtual bool visit(EObject* object, int depth) = 0;
    };

    using ChildList = std::list<EObject*>;
    using PriorityMap = std::map<std::uint32_t, ChildList>;
    using ChildMap = std::map<TOgreName, PriorityMap>;
    using ConditionMap = std::map<TOgreName, TOgreName>;
    using LoadingSet = std::set<EObject*>;
    // Frees result data of a load that arrived after its object was released.
    using ResultDeleter = void (*)(Any*);

    // Run-time members (a body composer) are filed under this key: never saved nor streamed.
    static const TOgreName& groupKey();

    explicit EObject(const TOgreName& name);
    ~EObject() override;

    // The "EObject" property set; registered once while a property system exists.
    static void definePropertySet();
    static void undefinePropertySet();

    // Tree.
    void addChild(EObject* child);
    void removeChild(EObject* child);
    void setParent(EObject* parent);
    EObject* getParent() const override { return mParent; }
    EObject* getRootObject();
    std::size_t getChildCount() const;
    const ChildMap& getChildren() const { return mChildren; }
    // Pre-order walk; maxDepth -1 walks everything.
    bool accept(Visitor* visitor, int maxDepth = -1, int depth = 0);

    // Listeners (intrusive, each in at most one object's list).
    void addListener(Listener* listener) override;
    void removeListener(Listener* listener) override;
    template <class Call>
    void notifyListeners(Call&& call)
    {
        setFlag(NotifyingListeners, true);
        for (Listener* listener = mFirstListener; listener;)
        {
            Listener* next = listener->mNextListener;
            call(listener);
            listener = next;
        }
        setFlag(NotifyingListeners, false);
    }

    // Flags.
    void setFlags(std::uint32_t word) { mFlags->store(word); }
    std::uint32_t getFlags() const { return mFlags->load(); }
    void setFlag(std::uint32_t mask, bool on);
    bool testFlag(std::uint32_t mask) const { return (mFlags->load() & mask) != 0; }
    void setEnabled(bool on) { setFlag(Enabled, on); }
    void setFlagInTree(std::uint32_t mask, bool on);
    bool hasFlagInTree(std::uint32_t mask, bool value);
    const FlagsRef& getFlagsRef() const { return mFlags; }

    // Exclusivity.
    virtual void setExclusiveKey(const TOgreName& key) { mExclusiveKey = key; }
    virtual void setExclusivePriority(std::int32_t priority) { mExclusivePriority = priority; }
    virtual const TOgreName& getExclusiveKey() const { return mExclusiveKey; }
    virtual std::int32_t getExclusivePriority() const { return mExclusivePriority; }
    const ConditionMap& getExclusiveConditions() const { return mExclusiveConditions; }
    ConditionMap& getExclusiveConditions() { return mExclusiveConditions; }
    const TOgreName& getFiledKey() const { return mFiledKey; }
    std::uint32_t getFiledPriority() const { return mFiledPriority; }

    // Stream.
    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;
    bool addToStream(Stream& stream, std::uint8_t include) override;
    bool postLoad(Stream& stream, Linker* linker) override;

    virtual bool isTreeReady();
    virtual bool isReady() { return true; }
    virtual void saveData(Ext::StreamSerialiser& serialiser) = 0;
    virtual void loadData(Ext::StreamSerialiser& serialiser) = 0;
    virtual bool acceptsChildren() const = 0;
    virtual bool isInstanceCreated() const { return mInstanceState == 1; }
    virtual bool isExclusiveEnabled() = 0;
    virtual void visitDependencies(Visitor* /*visitor*/, void* /*owner*/, int /*depth*/) {}
    // Adds the files its background step will read (fetched before the step runs).
    virtual void collectRequestResources(std::vector<TOgreName>& /*names*/) {}
    void collectRequestResourcesTree(std::vector<TOgreName>& names);

    // Loading steps: the first, third and fourth on the main thread, the second on a
    // worker (decoding into memory only), the last two wherever the manager says.
    virtual Any createRequestData() = 0;
    virtual void prepare() = 0;
    virtual void loadInBackground(const Any& request, Any& result) = 0;
    virtual void finishLoad(const Any& request, Any& result) = 0;
    virtual void destroyInstance() = 0;
    virtual void unload() = 0;
    virtual ResultDeleter getResultDeleter() const { return nullptr; }

    // Loading and release of the tree.
    void requestLoad(bool async, std::uint16_t priority);
    void loadTreeSync();
    void loadTreeAsync(std::uint16_t priority);
    void releaseTree(std::uint16_t priority);
    void destroyTreeInBackground(std::uint16_t priority);
    // Finishes the tree when nothing of it is loading any more.
    void finishTreeIfComplete();
    // Enabled and no class of its chain switched off in the object system.
    bool isToBeLoaded() const;
    // One object's part of a release.
    void releaseObject();
    // The main thread's half of a load response.
    void onLoadResponse(std::uint64_t requestId, const Any& requestData, const Any& resultData);
    void setInstanceState(std::int32_t state) { mInstanceState = state; }
    std::int32_t getInstanceState() const { return mInstanceState; }

    // Loading state the manager and its visitors work on.
    bool isQueuedForLoad() const { return mQueuedForLoad != 0; }
    void setQueuedForLoad(bool on) { mQueuedForLoad = on ? 1 : 0; }
    std::uint64_t getRequestId() const { return mRequestId; }
    void setRequestId(std::uint64_t id) { mRequestId = id; }
    LoadingSet& getLoadingSet() { return mLoadingSet; }
    EObject* getLoadingRoot() const { return mLoadingRoot; }
    void setLoadingRoot(EObject* root) { mLoadingRoot = root; }
    Any& getRequestData() { return mRequestData; }
    Any& getResultData() { return mResultData; }
    std::recursive_mutex& getLock() { return mLock; }

    // The display layer's view.
    Entity* getEntity() const override { return nullptr; }
    void addChild(IEObject* child) override;
    void removeChild(IEObject* child) override;
    IEObject* getRoot() override { return getRootObject(); }
    std::uint32_t getStateBits() const override { return getFlags(); }
    bool isQueued() const override { return isQueuedForLoad(); }
    Vector3 getPosition() const override { return Vector3::ZERO; }
    Vector3 getAngles() const override { return Vector3::ZERO; }
    Vector3 getScale() const override { return Vector3::UNIT_SCALE; }

protected:
    // The property notifiers' call: files the object again under its new key and priority.
    void refile();

    TOgreName mExclusiveKey;
    std::int32_t mExclusivePriority = 0;
    ConditionMap mExclusiveConditions;

private:
    bool isAncestorOrSelf(const EObject* object) const;

    std::uint8_t mQueuedForLoad = 0;
    Listener* mFirstListener = nullptr;
    Listener* mLastListener = nullptr;
    ChildMap mChildren;
    std::uint64_t mRequestId = 0;
    LoadingSet mLoadingSet;
    EObject* mLoadingRoot = nullptr;
    EObject* mParent = nullptr;
    FlagsRef mFlags;
    std::int32_t mInstanceState = 0;
    Any mRequestData;
    Any mResultData;
    TOgreName mFiledKey;
    std::uint32_t mFiledPriority = 0;
    std::recursive_mutex mLock;
};
} // namespace Ogre
