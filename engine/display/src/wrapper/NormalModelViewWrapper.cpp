#include "engine/display/wrapper/NormalModelViewWrapper.h"
#include "engine/display/track/ModelViewAnimationTrackController.h"

#include "engine/display/uianimation/ModelViewUIAnimationController.h"

#include "engine/display/appearance/ModelViewAppearanceController.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/modelview/IModelViewAppearanceController.h"
#include "engine/display/modelview/IModelViewMovementController.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/display/modelview/ModelViewLocalAnimationController.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/motion/ModelViewMovementController.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"

#include <atomic>

namespace Ogre
{
namespace
{
std::atomic<int> s_liveCount{0};
const float kGravity = 9.80665f;
} // namespace

NormalModelViewWrapper::NormalModelViewWrapper(IModelViewManagerWrapper* owner, const TOgreName& name)
    : ModelViewWrapper(owner, name)
{
    ++s_liveCount;
}

NormalModelViewWrapper::~NormalModelViewWrapper()
{
    --s_liveCount;
}

int NormalModelViewWrapper::getLiveCount()
{
    return s_liveCount;
}

const TOgreName& NormalModelViewWrapper::getTypeName() const
{
    static const TOgreName name("3.Character");
    return name;
}

bool NormalModelViewWrapper::addController(IModelViewController* controller)
{
    if (mModelView->registerController(controller))
        return true;
    engineLog(ENGINE_LOG_ERROR, "[3D] NormalModelViewWrapper::create: " + controller->getTypeName().toString() +
                                    " refused by " + getName().toString());
    delete controller;
    return false;
}

bool NormalModelViewWrapper::create(const TOgreName& resourceName, int loadFlags)
{
    auto* owner = dynamic_cast<ModelViewManagerWrapper*>(getOwner());
    if (!owner)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS, "no model view manager",
                      "NormalNormalModelViewWrapper::create");
    ModelView* view = owner->getModelViewManager()->createModelView(getName());
    mModelView = view;
    view->setUserAny(Any(static_cast<IModelViewWrapper*>(this)));
    view->addListener(this, "ModelViewWrapper::create");
    auto* instance = new ModelViewInstanceController(view);
    if (!addController(instance) || !instance->load(resourceName.toString(), loadFlags != 0))
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "资源[" + resourceName.toString() + "]载入失败", "NormalNormalModelViewWrapper::create");

    addController(new ModelViewLocalAnimationController(view));
    addController(new ModelViewAppearanceController(view));
    auto* movement = new ModelViewMovementController(view);
    if (addController(movement))
        movement->setMoverType(ModelViewMovementController::MOVER_POINT);
    applyMoveMode();
    addController(new ModelViewAnimationTrackController(view));
    // The all-role controller (6) joins here, before the UI animation controller, as its
    // system lands.
    auto* ui = new ModelViewUIAnimationController(view);
    mUIAnimationController = addController(ui) ? ui : nullptr;
    if (IModelViewAppearanceController* look = appearance())
        look->applyShadowSettings(true);
    setMoveMode(0, 0.0f);
    return true;
}

void NormalModelViewWrapper::applyMoveMode()
{
    IModelView* view = getModelView();
    if (!view)
        return;
    if (IModelViewMovementController* movement = getMovementController())
    {
        const int mode = getMoveMode();
        if (mode == 4)
            movement->deactivate();
        else
        {
            if (!movement->isActive())
                movement->activate();
            if (mode == 0)
                movement->setAcceleration(DirectedMagnitude::make(Vector3::NEGATIVE_UNIT_Y, kGravity));
            else
            {
                movement->setCurrentVelocity(DirectedMagnitude::ZERO);
                movement->setAcceleration(DirectedMagnitude::ZERO);
            }
        }
    }
    if (IModelViewAppearanceController* look = appearance())
        look->setHeightOffset(getMoveModeValue());
}

void NormalModelViewWrapper::destroyModelView()
{
    if (IModelView* view = getModelView())
    {
        view->notifyDestroy();
        if (mUIAnimationController)
        {
            view->unregisterController(mUIAnimationController);
            delete mUIAnimationController;
        }
    }
    mUIAnimationController = nullptr;
    ModelViewWrapper::destroyModelView();
}
} // namespace Ogre
