#pragma once
#include "engine/display/modelview/IModelView.h"

#include <memory>

namespace Ogre
{
class Camera;
class CameraController2D;

// The model-view controller of kind 8: binds the orbit camera to the view it is registered
// with and fades that view out as the camera comes close. One exists at a time.
class ModelViewMainCameraController : public IModelViewController, public IModelView::Listener
{
public:
    explicit ModelViewMainCameraController(Camera* camera);
    ~ModelViewMainCameraController() override;
    static ModelViewMainCameraController* getSingletonPtr();

    TOgreName getTypeName() const override;
    int getType() const override { return MVC_MAIN_CAMERA; }
    bool activate() override;
    bool deactivate() override;
    bool isActive() const override { return mActivated; }
    // The orbit runs in the renderer's frame step instead.
    void update(float) override {}
    IModelView* getModelView() const override { return mModelView; }
    // The view the next registration binds to.
    void setModelView(IModelView* view) { mModelView = view; }

    // The renderer's frame step: the orbit, then the fade by the camera's distance.
    void frameStep(float seconds);
    void fadeByCameraDistance(const Vector3& cameraPosition);

    CameraController2D* getOrbit() const { return mOrbit.get(); }
    void setFreeUpdate(bool on) { mFreeUpdate = on; }
    bool isFreeUpdate() const { return mFreeUpdate; }

    void onModelViewDestroy(IModelView* view) override;
    void onSceneNodeChanged(SceneNode* node, bool onBone) override;

private:
    std::unique_ptr<CameraController2D> mOrbit;
    bool mActivated = false;
    IModelView* mModelView = nullptr;
    bool mFreeUpdate = true;
};
} // namespace Ogre
