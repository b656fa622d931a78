#pragma once
#include "engine/display/modelview/IModelView.h"

namespace Ogre
{
class MovableObject;

// Keeps one movable object on a child node of a view's scene node, moved over whenever
// the view takes another scene node. Owns neither the object nor the view.
class MovableObjectAttachToModelView : public IModelView::Listener
{
public:
    MovableObjectAttachToModelView();
    ~MovableObjectAttachToModelView() override;
    // Live attachments in the process.
    static int liveCount();

    // Always true.
    bool attachToBone(MovableObject* object, IModelView* view);
    // False when nothing is attached.
    bool detach();

    void onSceneNodeChanged(SceneNode* node, bool flag) override;

    MovableObject* getObject() const { return mObject; }
    IModelView* getView() const { return mView; }

private:
    void attachStep();
    void releaseNode();

    MovableObject* mObject = nullptr;
    IModelView* mView = nullptr;
};
} // namespace Ogre
