// The loading and release operations of a tree; the threaded manager runs the frame's part.
#include "engine/core/log/EngineLog.h"
#include "engine/sceneobjects/ChildrenOperatorVisitor.h"
#include "engine/sceneobjects/EObject.h"
#include "engine/sceneobjects/EObjectExclusiveCalculator.h"
#include "engine/sceneobjects/EThreadingObjectManager.h"

#include <mutex>
#include <vector>

namespace Ogre
{
namespace
{
void walkKind(EObject* object, bool skipExcluded, ChildrenOperatorVisitor::Kind kind, std::uint16_t priority)
{
    ChildrenOperatorVisitor visitor(skipExcluded, kind, priority);
    object->accept(&visitor);
}

EThreadingObjectManager* manager(const char* operation)
{
    EThreadingObjectManager* found = EThreadingObjectManager::getSingletonPtr();
    if (!found)
        engineLog(ENGINE_LOG_ERROR, std::string("EObject::") + operation + ": no threaded object manager");
    return found;
}
} // namespace

void EObject::requestLoad(bool async, std::uint16_t priority)
{
    if (testFlag(Template))
        return;
    EObject* root = getRootObject();
    if (root->testFlag(Released))
        return;
    if (async)
    {
        if (root->mQueuedForLoad)
            return;
        EThreadingObjectManager* threads = manager("requestLoad");
        if (!threads)
            return;
        root->mQueuedForLoad = 1;
        threads->queueEntry({root, root, EThreadingObjectManager::OP_LOAD, priority});
        return;
    }
    if (root->mQueuedForLoad)
    {
        root->mQueuedForLoad = 0;
        if (EThreadingObjectManager* threads = EThreadingObjectManager::getSingletonPtr())
            threads->removeEntries(root, EThreadingObjectManager::OP_LOAD);
    }
    root->loadTreeSync();
}

void EObject::loadTreeSync()
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    if (testFlag(Released) || mParent)
        return;
    EObjectExclusiveCalculator().calculate(this);
    walkKind(this, true, ChildrenOperatorVisitor::REGISTER, 60);
    walkKind(this, true, ChildrenOperatorVisitor::PREPARE, 60);
    walkKind(this, true, ChildrenOperatorVisitor::BACKGROUND_NOW, 60);
    walkKind(this, true, ChildrenOperatorVisitor::FINISH, 60);
    // What this pass finished is loaded: left in the loading set it would hold back a
    // later asynchronous pass whose walks no longer reach it (excluded or disabled).
    // Objects with a request still in flight stay until their response.
    for (auto it = mLoadingSet.begin(); it != mLoadingSet.end();)
    {
        EObject* object = *it;
        if (object->testFlag(Loading))
        {
            ++it;
            continue;
        }
        object->mLoadingRoot = nullptr;
        it = mLoadingSet.erase(it);
    }
    notifyListeners([this](Listener* listener) { listener->onProcessResponse(this); });
}

void EObject::loadTreeAsync(std::uint16_t priority)
{
    if (testFlag(Released) || mParent)
        return;
    EObjectExclusiveCalculator().calculate(this);
    walkKind(this, true, ChildrenOperatorVisitor::REGISTER, priority);
    walkKind(this, true, ChildrenOperatorVisitor::PREPARE, priority);
    walkKind(this, true, ChildrenOperatorVisitor::QUEUE, priority);
}

void EObject::finishTreeIfComplete()
{
    if (!mLoadingSet.empty())
        return;
    walkKind(this, true, ChildrenOperatorVisitor::FINISH, 60);
    notifyListeners([this](Listener* listener) { listener->onProcessResponse(this); });
}

void EObject::releaseTree(std::uint16_t priority)
{
    if (testFlag(Template) || testFlag(Released))
        return;
    walkKind(this, false, ChildrenOperatorVisitor::RELEASE_FLAG, priority);
    walkKind(this, false, ChildrenOperatorVisitor::RELEASE, priority);
    if (EThreadingObjectManager* threads = manager("releaseTree"))
        threads->queueEntry({getRootObject(), this, EThreadingObjectManager::OP_DESTROY, priority});
}

void EObject::releaseObject()
{
    if (mQueuedForLoad)
    {
        if (EThreadingObjectManager* threads = EThreadingObjectManager::getSingletonPtr())
            threads->removeEntries(this, EThreadingObjectManager::OP_LOAD);
        mQueuedForLoad = 0;
    }
    notifyListeners([this](Listener* listener) { listener->onObjectUnloaded(this); });
    notifyListeners([this](Listener* listener) { listener->onObjectDestroyed(this); });
    mRequestId = 0;
    unload();
    if (mLoadingRoot)
        mLoadingRoot->mLoadingSet.erase(this);
}

void EObject::destroyTreeInBackground(std::uint16_t priority)
{
    EThreadingObjectManager* threads = manager("destroyTreeInBackground");
    std::vector<EObject*> order;
    // Children before their parents, each subtree in walk order.
    struct Collect
    {
        static void descendants(EObject* object, std::vector<EObject*>& out)
        {
            for (auto& group : object->mChildren)
                for (auto& entry : group.second)
                    for (EObject* child : entry.second)
                    {
                        child->mParent = nullptr;
                        descendants(child, out);
                        out.push_back(child);
                    }
            object->mChildren.clear();
        }
    };
    Collect::descendants(this, order);
    order.push_back(this);
    if (!threads)
        return;
    for (EObject* object : order)
        threads->addRequest(object, EThreadingObjectManager::KIND_DESTROY, Any(), priority);
}

void EObject::onLoadResponse(std::uint64_t requestId, const Any& requestData, const Any& resultData)
{
    if (requestId != mRequestId)
        return;
    setFlag(Loading, false);
    if (testFlag(Released))
        return;
    mRequestId = 0;
    mRequestData = requestData;
    mResultData = resultData;
    if (EObject* root = mLoadingRoot)
    {
        root->mLoadingSet.erase(this);
        root->finishTreeIfComplete();
        mLoadingRoot = nullptr;
    }
}
} // namespace Ogre
