#include "engine/sceneobjects/ChildrenOperatorVisitor.h"

#include "engine/sceneobjects/EThreadingObjectManager.h"

#include "engine/core/log/EngineLog.h"

#include <mutex>

namespace Ogre
{
void ChildrenOperatorVisitor::unloadExcluded(EObject* object)
{
    if (object->getInstanceState() != 1)
        return;
    object->unload();
    object->destroyInstance();
    object->setInstanceState(0);
    for (auto& group : object->getChildren())
        for (auto& entry : group.second)
            for (EObject* child : entry.second)
            {
                child->unload();
                child->destroyInstance();
                child->setInstanceState(0);
            }
}

bool ChildrenOperatorVisitor::visit(EObject* object, int /*depth*/)
{
    if (mSkipExcluded && object->testFlag(EObject::Excluded))
    {
        if (mKind == QUEUE)
            unloadExcluded(object);
        return true;
    }
    switch (mKind)
    {
    case REGISTER:
        if (object->isToBeLoaded() && !object->getLoadingRoot())
        {
            EObject* root = object->getRootObject();
            object->setLoadingRoot(root);
            root->getLoadingSet().insert(object);
        }
        break;
    case PREPARE:
        if (object->isToBeLoaded())
            object->prepare();
        break;
    case BACKGROUND_NOW:
        object->getRequestData() = object->createRequestData();
        {
            std::lock_guard<std::recursive_mutex> hold(object->getLock());
            if (!object->testFlag(EObject::Released))
                object->loadInBackground(object->getRequestData(), object->getResultData());
        }
        break;
    case FINISH:
        if (object->isToBeLoaded())
        {
            object->finishLoad(object->getRequestData(), object->getResultData());
            object->notifyListeners([object](EObject::Listener* listener) { listener->onObjectLoaded(object); });
            object->setInstanceState(1);
        }
        else
        {
            object->notifyListeners([object](EObject::Listener* listener) { listener->onObjectUnloaded(object); });
            object->destroyInstance();
            object->setInstanceState(0);
        }
        object->getRequestData().reset();
        object->getResultData().reset();
        break;
    case QUEUE:
        if (object->isToBeLoaded())
        {
            EThreadingObjectManager* manager = EThreadingObjectManager::getSingletonPtr();
            object->setFlag(EObject::Loading, true);
            const std::uint64_t id = manager ? manager->addRequest(object, EThreadingObjectManager::KIND_LOAD,
                                                                   object->createRequestData(), mPriority)
                                             : 0;
            object->setRequestId(id);
            if (id == 0)
            {
                // Nothing will answer: the object counts as loaded without data, so its
                // tree can still finish.
                engineLog(ENGINE_LOG_ERROR, "ChildrenOperatorVisitor: no load request could be queued for \"" +
                                                object->getName().toString() + "\"");
                object->onLoadResponse(0, Any(), Any());
            }
        }
        break;
    case RELEASE_FLAG:
        object->setFlag(EObject::Released, true);
        break;
    case RELEASE:
        object->releaseObject();
        break;
    }
    return true;
}
} // namespace Ogre
