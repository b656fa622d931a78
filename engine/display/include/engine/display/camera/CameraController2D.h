#pragma once
#include "engine/display/camera/CameraController.h"
#include "engine/display/modelview/IModelView.h"

#include <OgreMovableObject.h>

#include <map>

namespace Ogre
{
class Entity;

// The follow camera of the 2D scenes: the orbit of its base placed without collision,
// honouring modes 0 and 1. It forgets model views and entities that go away.
class CameraController2D : public CameraController, public IModelView::Listener, public MovableObject::Listener
{
public:
    void update(float seconds) override;

    // Per-object values kept for the camera.
    std::map<IModelView*, float>& modelViewValues() { return mModelViewValues; }
    std::map<Entity*, float>& entityValues() { return mEntityValues; }

    void onModelViewDestroy(IModelView* view) override;
    // Passed on by the entity's helper.
    void objectDestroyed(MovableObject* object) override;

private:
    std::map<IModelView*, float> mModelViewValues;
    std::map<Entity*, float> mEntityValues;
};
} // namespace Ogre
