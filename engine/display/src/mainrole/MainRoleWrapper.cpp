#include "engine/display/mainrole/MainRoleWrapper.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/mainrole/ModelViewMainRoleController.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"
#include "engine/display/wrapper/ModelViewWrapper.h"

#include <OgreAny.h>
#include <OgreMatrix4.h>
#include <OgrePlane.h>

#include <algorithm>
#include <vector>

namespace Ogre
{
namespace
{
MainRoleWrapper* s_wrapper = nullptr;
} // namespace

MainRoleWrapper::MainRoleWrapper() : mController(new ModelViewMainRoleController)
{
    s_wrapper = this;
}

MainRoleWrapper::~MainRoleWrapper()
{
    if (mController)
    {
        mController->deactivate();
        if (IModelView* view = mController->getModelView())
            view->unregisterController(mController.get());
    }
    mController.reset();
    if (s_wrapper == this)
        s_wrapper = nullptr;
}

MainRoleWrapper* MainRoleWrapper::getSingletonPtr()
{
    return s_wrapper;
}

void MainRoleWrapper::addListener(Listener* listener)
{
    mController->addListener(listener);
}

void MainRoleWrapper::removeListener(Listener* listener)
{
    mController->removeListener(listener);
}

void MainRoleWrapper::removeAllListeners()
{
    mController->removeAllListeners();
}

bool MainRoleWrapper::setMainRole(IModelViewWrapper* wrapper)
{
    auto* character = dynamic_cast<ModelViewWrapper*>(wrapper);
    if (!character)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] MainRoleWrapper::setMainRole: no character wrapper given");
        return false;
    }
    IModelView* view = character->getModelView();
    if (view != mController->getModelView())
    {
        if (IModelView* old = mController->getModelView())
            old->unregisterController(mController.get());
        mController->setModelView(view);
        if (view && !view->registerController(mController.get()))
            engineLog(ENGINE_LOG_ERROR, "[3D] MainRoleWrapper::setMainRole: " + view->getName().toString() +
                                            " refused the main role");
        // The main role's model loads first and is never left out of the shown budget.
        if (auto* manager = dynamic_cast<ModelViewManager*>(view ? view->getManager() : nullptr))
            manager->setMainRoleView(dynamic_cast<ModelView*>(view));
    }
    character->applyMoveMode();
    return true;
}

IModelViewWrapper* MainRoleWrapper::getMainRole()
{
    IModelView* view = mController->getModelView();
    if (!view)
        return nullptr;
    return any_cast<IModelViewWrapper*>(view->getUserAny());
}

bool MainRoleWrapper::findModelViewsInBox(float front, float back, float width, float height,
                                          std::list<IModelViewWrapper*>& out)
{
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    ModelViewManagerWrapper* characters = layer ? layer->getCharacters() : nullptr;
    static const std::map<TOgreName, IModelViewWrapper*> none;
    return findModelViewsInBox(front, back, width, height, out, characters ? characters->getWrappers() : none);
}

bool MainRoleWrapper::findModelViewsInBox(float front, float back, float width, float height,
                                          std::list<IModelViewWrapper*>& out,
                                          const std::map<TOgreName, IModelViewWrapper*>& characters)
{
    IModelView* role = mController ? mController->getModelView() : nullptr;
    if (!role)
        return false;
    const float h = height * 0.5f;
    const float w = width * 0.5f;
    Matrix4 transform;
    transform.makeTransform(role->_getDerivedPosition(), Vector3::UNIT_SCALE, role->_getDerivedOrientation());
    auto corner = [&](float x, float y, float z) { return transform * Vector3(x, y, z); };
    // Each face through three of its corners, wound so the normal points into the box.
    const Plane faces[6] = {
        Plane(corner(-back, -h, -w), corner(-back, h, -w), corner(-back, -h, w)),   // back: +x
        Plane(corner(front, -h, -w), corner(front, -h, w), corner(front, h, -w)),   // front: -x
        Plane(corner(-back, -h, -w), corner(-back, -h, w), corner(front, -h, -w)),  // floor: +y
        Plane(corner(-back, h, -w), corner(front, h, -w), corner(-back, h, w)),     // top: -y
        Plane(corner(-back, -h, -w), corner(front, -h, -w), corner(-back, h, -w)),  // side: +z
        Plane(corner(-back, -h, w), corner(-back, h, w), corner(front, -h, w)),     // side: -z
    };
    std::vector<IModelViewWrapper*> found;
    for (const auto& entry : characters)
    {
        IModelViewWrapper* other = entry.second;
        auto* character = dynamic_cast<ModelViewWrapper*>(other);
        if (!other || (character && character->getModelView() == role) || !other->isVisible())
            continue;
        const Vector3 at = other->getWorldPosition();
        const bool inside = std::all_of(std::begin(faces), std::end(faces),
                                        [&](const Plane& face) { return face.getDistance(at) > 0.0f; });
        if (inside)
            found.push_back(other);
    }
    const Vector3 centre = role->_getDerivedPosition();
    std::vector<IModelViewWrapper*> all(out.begin(), out.end());
    all.insert(all.end(), found.begin(), found.end());
    std::stable_sort(all.begin(), all.end(), [&](IModelViewWrapper* a, IModelViewWrapper* b) {
        return a->getWorldPosition().squaredDistance(centre) < b->getWorldPosition().squaredDistance(centre);
    });
    out.assign(all.begin(), all.end());
    return true;
}
} // namespace Ogre
