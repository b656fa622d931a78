#include "engine/sceneobjects/EObject.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/object/ClassInfo.h"
#include "engine/core/propcontainer/MapProperty.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/PropertyNotifier.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/sceneobjects/ChildrenOperatorVisitor.h"
#include "engine/sceneobjects/EObjectExclusiveCalculator.h"
#include "engine/sceneobjects/EThreadingObjectManager.h"
#include "engine/sceneobjects/IEObjectSystem.h"
#include "engine/sceneobjects/LoadingObjectClearer.h"

#include <OgreException.h>

#include <vector>

namespace Ogre
{
namespace
{
// Smallest sizes of the children section's parts: a key (its length word and at least
// nothing) with its entry count, an entry (priority and child count), a child reference.
constexpr std::size_t GROUP_MIN_BYTES = 8;
constexpr std::size_t ENTRY_MIN_BYTES = 8;
constexpr std::size_t CHILD_BYTES = 4;

std::string describe(const EObject* object)
{
    return object->getClassInfo()->getName().toString() + " \"" + object->getName().toString() + "\"";
}

// Walks a tree with a callable.
template <class Call>
class CallVisitor : public EObject::Visitor
{
public:
    explicit CallVisitor(Call call) : mCall(std::move(call)) {}
    bool visit(EObject* object, int depth) override { return mCall(object, depth); }

private:
    Call mCall;
};

template <class Call>
bool walk(EObject* root, Call call)
{
    CallVisitor<Call> visitor(std::move(call));
    return root->accept(&visitor);
}

bool isBodyObject(const EObject* object)
{
    // The body classes come with their own library; their record is found by name.
    static const TOgreName bodyClass("EBodyObject");
    const ClassInfo* body = ClassInfo::findByName(bodyClass);
    return body && object->isKindOf(body);
}
} // namespace

const TOgreName& EObject::groupKey()
{
    static const TOgreName key("\xFF" "GROUP");
    return key;
}

EObject::EObject(const TOgreName& name)
    : OgreObject(name), mFlags(std::make_shared<FlagsWord>(INITIAL_FLAGS))
{
}

EObject::~EObject()
{
    if (mQueuedForLoad)
    {
        if (EThreadingObjectManager* manager = EThreadingObjectManager::getSingletonPtr())
            manager->removeEntries(this, EThreadingObjectManager::OP_LOAD);
    }
    while (mFirstListener)
        removeListener(mFirstListener);
}

void EObject::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    const TOgreName className("EObject");
    if (!system || system->getPropertySet(className))
        return;
    using B = NodePropertySetBuilder;
    const TOgreName group;
    auto* set = new PropertySet(className, TOgreName("OgreObject"));
    set->addProperty(new NameProperty(B::offsetOf<EObject, TOgreName>(&EObject::mName), sizeof(TOgreName), 0,
                                      TOgreName("Name"), "名字", group));
    set->addProperty(new NameProperty(B::offsetOf(&EObject::mExclusiveKey), sizeof(TOgreName), 0,
                                      TOgreName("ExclusiveKey"), "互斥关键字", group,
                                      PropertyNotifier<EObject>::create(&EObject::refile)));
    set->addProperty(new IntProperty(B::offsetOf(&EObject::mExclusivePriority), sizeof(std::int32_t), 0,
                                     TOgreName("ExclusivePriority"), "互斥优先级", group,
                                     PropertyNotifier<EObject>::create(&EObject::refile)));
    set->addProperty(new MapProperty<ConditionMap>(
        new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", group),
        new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", group), B::offsetOf(&EObject::mExclusiveConditions),
        sizeof(ConditionMap), 0, TOgreName("ExclusiveConditions"),
        "当以下至少有一条件为真时，才启用互斥，默认启用互斥", group));
    system->registerPropertySet(set);
}

void EObject::undefinePropertySet()
{
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
        system->unregisterPropertySet(TOgreName("EObject"));
}

void EObject::addChild(EObject* child)
{
    if (child->mParent)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM, "child已经是其他的子", "EObject::addChild");
    if (!acceptsChildren())
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE, "不能向此物件中添加child", "EObject::addChild");
    child->mParent = this;
    child->mFiledKey = child->getExclusiveKey();
    child->mFiledPriority = static_cast<std::uint32_t>(child->getExclusivePriority());
    mChildren[child->mFiledKey][child->mFiledPriority].push_back(child);
}

void EObject::removeChild(EObject* child)
{
    auto group = mChildren.find(child->mFiledKey);
    if (group == mChildren.end())
        return;
    auto entry = group->second.find(child->mFiledPriority);
    if (entry == group->second.end())
        return;
    ChildList& list = entry->second;
    auto it = std::find(list.begin(), list.end(), child);
    if (it == list.end())
        return;
    if (isBodyObject(child))
    {
        child->notifyListeners([child](Listener* listener) { listener->onObjectUnloaded(child); });
        child->destroyInstance();
        child->mInstanceState = 0;
    }
    list.erase(it);
    child->mParent = nullptr;
    LoadingObjectClearer clearer;
    child->accept(&clearer);
    child->mFiledKey = TOgreName();
    child->mFiledPriority = 0;
}

void EObject::addChild(IEObject* child)
{
    if (auto* object = dynamic_cast<EObject*>(child))
        addChild(object);
    else
        engineLog(ENGINE_LOG_ERROR, "EObject::addChild: the child is no scene object");
}

void EObject::removeChild(IEObject* child)
{
    if (auto* object = dynamic_cast<EObject*>(child))
        removeChild(object);
}

void EObject::setParent(EObject* parent)
{
    if (mParent)
        mParent->removeChild(this);
    if (parent)
        parent->addChild(this);
}

EObject* EObject::getRootObject()
{
    EObject* root = this;
    while (root->mParent)
        root = root->mParent;
    return root;
}

std::size_t EObject::getChildCount() const
{
    std::size_t count = 0;
    for (const auto& group : mChildren)
        for (const auto& entry : group.second)
            count += entry.second.size();
    return count;
}

bool EObject::accept(Visitor* visitor, int maxDepth, int depth)
{
    if (maxDepth != -1 && depth > maxDepth)
        return true;
    if (!visitor->visit(this, depth))
        return false;
    for (auto& group : mChildren)
        for (auto& entry : group.second)
            for (EObject* child : entry.second)
                if (!child->accept(visitor, maxDepth, depth + 1))
                    return false;
    return true;
}

void EObject::addListener(Listener* listener)
{
    if (!listener || listener->mListenedObject == this)
        return;
    if (listener->mListenedObject)
    {
        // One list at a time: the links cannot serve two.
        engineLog(ENGINE_LOG_CRITICAL, "EObject::addListener: the listener already listens to another object");
        return;
    }
    listener->mListenedObject = this;
    listener->mPreviousListener = mLastListener;
    listener->mNextListener = nullptr;
    if (mLastListener)
        mLastListener->mNextListener = listener;
    else
        mFirstListener = listener;
    mLastListener = listener;
}

void EObject::removeListener(Listener* listener)
{
    if (!listener || listener->mListenedObject != this)
        return;
    if (listener->mPreviousListener)
        listener->mPreviousListener->mNextListener = listener->mNextListener;
    else
        mFirstListener = listener->mNextListener;
    if (listener->mNextListener)
        listener->mNextListener->mPreviousListener = listener->mPreviousListener;
    else
        mLastListener = listener->mPreviousListener;
    listener->mPreviousListener = nullptr;
    listener->mNextListener = nullptr;
    listener->mListenedObject = nullptr;
}

void EObject::setFlag(std::uint32_t mask, bool on)
{
    if (on)
        mFlags->fetch_or(mask);
    else
        mFlags->fetch_and(~mask);
}

void EObject::setFlagInTree(std::uint32_t mask, bool on)
{
    walk(this, [mask, on](EObject* object, int) {
        object->setFlag(mask, on);
        return true;
    });
}

bool EObject::hasFlagInTree(std::uint32_t mask, bool value)
{
    // The walk stops (answers false) at the first object that matches.
    return !walk(this, [mask, value](EObject* object, int) { return object->testFlag(mask) != value; });
}

void EObject::collectRequestResourcesTree(std::vector<TOgreName>& names)
{
    walk(this, [&names](EObject* object, int) {
        object->collectRequestResources(names);
        return true;
    });
}

bool EObject::isTreeReady()
{
    if (!isReady())
        return false;
    for (auto& group : mChildren)
        for (auto& entry : group.second)
            for (EObject* child : entry.second)
                if (!child->isTreeReady())
                    return false;
    return true;
}

bool EObject::save(Stream& stream)
{
    OgreObject::save(stream);
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    saveData(serialiser);
    std::uint32_t groups = static_cast<std::uint32_t>(mChildren.size());
    if (mChildren.count(groupKey()))
        --groups;
    serialiser.write(&groups);
    for (const auto& group : mChildren)
    {
        if (group.first == groupKey())
            continue;
        const std::string key = group.first.toString();
        serialiser.write(&key);
        const auto entries = static_cast<std::uint32_t>(group.second.size());
        serialiser.write(&entries);
        for (const auto& entry : group.second)
        {
            serialiser.write(&entry.first);
            const auto children = static_cast<std::uint32_t>(entry.second.size());
            serialiser.write(&children);
            for (const EObject* child : entry.second)
            {
                const std::uint32_t reference = stream.getObjectKey(child);
                serialiser.write(&reference);
            }
        }
    }
    return true;
}

bool EObject::load(Stream& stream, Linker* linker)
{
    OgreObject::load(stream, linker);
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    loadData(serialiser);
    // Counts come from the file: each is checked against the bytes left before anything
    // is reserved or read.
    std::uint32_t groups = 0;
    serialiser.read(&groups);
    serialiser.checkCount(groups, GROUP_MIN_BYTES);
    linker->addReference(groups);
    for (std::uint32_t g = 0; g < groups; ++g)
    {
        std::string key;
        serialiser.read(&key);
        linker->addReference(static_cast<std::uint32_t>(key.size()));
        for (unsigned char c : key)
            linker->addReference(c);
        std::uint32_t entries = 0;
        serialiser.read(&entries);
        serialiser.checkCount(entries, ENTRY_MIN_BYTES);
        linker->addReference(entries);
        for (std::uint32_t e = 0; e < entries; ++e)
        {
            std::uint32_t priority = 0;
            std::uint32_t children = 0;
            serialiser.read(&priority);
            serialiser.read(&children);
            serialiser.checkCount(children, CHILD_BYTES);
            linker->addReference(priority);
            linker->addReference(children);
            for (std::uint32_t c = 0; c < children; ++c)
            {
                std::uint32_t reference = 0;
                serialiser.read(&reference);
                linker->addReference(reference);
            }
        }
    }
    return true;
}

bool EObject::isAncestorOrSelf(const EObject* object) const
{
    for (const EObject* node = this; node; node = node->mParent)
        if (node == object)
            return true;
    return false;
}

bool EObject::postLoad(Stream& stream, Linker* linker)
{
    const auto& values = linker->getReferences();
    std::size_t at = 0;
    // The layout was checked when read; a short list (another reader's record) just ends.
    auto next = [&](std::uint32_t& value) {
        if (at >= values.size())
            return false;
        value = values[at++];
        return true;
    };
    std::uint32_t groups = 0;
    if (!next(groups))
        return true;
    for (std::uint32_t g = 0; g < groups; ++g)
    {
        std::uint32_t length = 0;
        if (!next(length) || length > values.size() - at)
            return true;
        at += length;
        std::uint32_t entries = 0;
        if (!next(entries))
            return true;
        for (std::uint32_t e = 0; e < entries; ++e)
        {
            std::uint32_t priority = 0;
            std::uint32_t children = 0;
            if (!next(priority) || !next(children))
                return true;
            for (std::uint32_t c = 0; c < children; ++c)
            {
                std::uint32_t reference = 0;
                if (!next(reference))
                    return true;
                EObject* child = EObject::castFrom(stream.getObject(reference));
                if (!child)
                    continue;
                const char* refused = nullptr;
                if (isAncestorOrSelf(child))
                    refused = "refers to itself or to an object above it";
                else if (child->mParent)
                    refused = "refers to a child filed under another object";
                else if (!acceptsChildren())
                    refused = "takes no children";
                if (refused)
                {
                    engineLog(ENGINE_LOG_CRITICAL, "EObject::postLoad: " + describe(this) + " " + refused +
                                                       "; child " + describe(child) + " skipped");
                    continue;
                }
                addChild(child);
            }
        }
    }
    return true;
}

bool EObject::addToStream(Stream& stream, std::uint8_t include)
{
    if (!OgreObject::addToStream(stream, include))
        return false;
    for (auto& group : mChildren)
    {
        if (group.first == groupKey())
            continue;
        for (auto& entry : group.second)
            for (EObject* child : entry.second)
                child->addToStream(stream, 0);
    }
    return true;
}

void EObject::refile()
{
    if (EObject* parent = mParent)
    {
        parent->removeChild(this);
        parent->addChild(this);
    }
}

bool EObject::isToBeLoaded() const
{
    if (!testFlag(Enabled))
        return false;
    const IEObjectSystem* system = IEObjectSystem::getSingletonPtr();
    if (!system)
        return true;
    for (const ClassInfo* record = getClassInfo(); record; record = record->getParent())
        if (system->isClassDisabled(record))
            return false;
    return true;
}
} // namespace Ogre
