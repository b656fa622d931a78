#include "engine/display/wrapper/AutomationManagerWrapper.h"

#include "engine/display/modelview/IModelView.h"
#include "engine/display/modelview/ModelViewTransportorMovementController.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "engine/sceneobjects/TransportController.h"
#include "engine/sceneobjects/TransportObject.h"

namespace Ogre
{
AutomationManagerWrapper::AutomationManagerWrapper(Transportor::Clock clock)
    : mController(new TransportController()), mClock(std::move(clock))
{
}

AutomationManagerWrapper::~AutomationManagerWrapper()
{
    // The views outlive this wrapper: none may keep driving by a transport about to go.
    for (auto& entry : mContexts)
        handBack(entry.second);
    mController.reset();
    mContexts.clear();
}

bool AutomationManagerWrapper::startTransport(int* outId, const TransportStartInfo& info)
{
    IModelView* view = info.wrapper ? info.wrapper->getView() : nullptr;
    if (!view)
        return false;
    auto* transport = new TransportObject(mClock);
    transport->create();
    std::int32_t id = 0;
    if (!mController->addTransport(transport, id))
    {
        delete transport;
        return false;
    }
    if (outId)
        *outId = id;
    TransportInfo description;
    description.id = id;
    description.speed = info.speed;
    description.sceneManager = view->getSceneManager();
    description.node = view->getSceneNode();
    description.keyPoints = info.keyPoints;
    description.listener = info.listener;
    description.userValue = 0;
    transport->setInfo(description);
    if (!transport->build())
        return false;
    AMContext& context = mContexts[transport];
    context.wrapper = info.wrapper;
    context.movement = view->getController(MVC_MOVEMENT);
    return true;
}

bool AutomationManagerWrapper::stopTransport(int id)
{
    ITransportObject* transport = nullptr;
    if (!mController->findTransport(id, transport))
        return false;
    auto context = mContexts.find(transport);
    // A transport still driving its character gives it back before it ends.
    if (context != mContexts.end())
        handBack(context->second);
    if (!mController->removeTransport(id))
        return false;
    if (context != mContexts.end())
        mContexts.erase(context);
    return true;
}

bool AutomationManagerWrapper::resumeTransport(int id)
{
    ITransportObject* transport = nullptr;
    if (!mController->findTransport(id, transport))
        return false;
    auto it = mContexts.find(transport);
    if (it == mContexts.end())
        return false;
    AMContext& context = it->second;
    IModelView* view = context.wrapper->getView();
    if (!view)
        return false;
    context.wrapper->lockMoveMode();
    if (!context.driving)
    {
        // The movement taken out is the one given back.
        if (IModelViewController* movement = view->getController(MVC_MOVEMENT))
            context.movement = movement;
        view->unregisterController(MVC_MOVEMENT);
        context.driving.reset(new ModelViewTransportorMovementController());
        context.driving->setTransport(transport);
        view->registerController(context.driving.get());
    }
    transport->start();
    return true;
}

bool AutomationManagerWrapper::pauseTransport(int id)
{
    ITransportObject* transport = nullptr;
    if (!mController->findTransport(id, transport))
        return false;
    transport->stop();
    auto it = mContexts.find(transport);
    if (it == mContexts.end())
        return false;
    handBack(it->second);
    it->second.wrapper->unlockMoveMode();
    return true;
}

void AutomationManagerWrapper::handBack(AMContext& context)
{
    if (!context.driving)
        return;
    if (IModelView* view = context.wrapper->getView())
    {
        if (view->getController(MVC_TRANSPORTOR_MOVEMENT) == context.driving.get())
            view->unregisterController(MVC_TRANSPORTOR_MOVEMENT);
        if (context.movement)
            view->registerController(context.movement);
    }
    context.driving.reset();
    context.wrapper->unlockMoveMode();
}
} // namespace Ogre
