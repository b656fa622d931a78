#pragma once
#include "engine/display/camera/ICameraWrapper.h"

#include <memory>

namespace Ogre
{
class Camera;
class IModelView;
class CameraController2D;
class ModelViewMainCameraController;

// Owns the main camera controller and hands out its orbit values; turns screen positions
// into rays and world points.
class CameraWrapper : public ICameraWrapper
{
public:
    // The camera the orbit moves; its window size comes from the renderer.
    explicit CameraWrapper(Camera* camera);
    ~CameraWrapper() override;

    void requestDebugDraw() override;
    bool setTarget(IModelViewWrapper* wrapper) override;
    IModelViewWrapper* getTarget() override;
    void zoom(float delta) override;
    void setDistance(float distance) override;
    float getDistance() override;
    void setMaxDistance(float distance) override;
    float getMaxDistance() override;
    void rotateYaw(float delta) override;
    void setYaw(float yaw) override;
    float getYaw() override;
    void rotatePitch(float delta) override;
    void setPitch(float pitch) override;
    float getPitch() override;
    const Vector3& getOrbit() override;
    Vector2 getViewAngles() override;
    void setGroundFollowOff(bool off) override;
    bool isGroundFollowOff() override;
    void setOptionB(bool on) override;
    bool getOptionB() override;
    void setMode(int mode) override;
    int getMode() override;
    void setRateVectorA(const Vector3& rates) override;
    const Vector3& getRateVectorA() override;
    void setRateVectorB(const Vector3& rates) override;
    const Vector3& getRateVectorB() override;
    // The colour-identity picker is not in yet: nothing is picked.
    IModelViewWrapper* pickModelView(int x, int y, TOgreName* outName, std::uint32_t queryMask) override;
    void pickModelViews(int left, int top, int right, int bottom, std::vector<ModelViewPickResult>* out,
                        std::uint32_t queryMask) override;
    bool pickWorldPoint(int x, int y, Vector4* out, float maxDistance) override;
    void setAngleOffset(const Vector2& offset) override;
    const Vector2& getAngleOffset() override;
    void setFreeUpdate(bool on) override;
    bool isFreeUpdate() override;
    void setLookAtHeight(float height) override;
    float getLookAtHeight() override;
    void setCameraPosition(const Vector3& position) override;
    const Vector3& getCameraPosition() override;
    void lookAt(const Vector3& point) override;
    Vector3 getCameraDirection() override;
    Ray screenToWorld(int x, int y) override;

    ModelViewMainCameraController* getMainCameraController() const { return mController.get(); }
    // Moves the controller to the view: unregistered from the old, registered with the new.
    bool setTargetView(IModelView* view);

private:
    CameraController2D& orbit() const;
    Camera* camera() const;

    std::unique_ptr<ModelViewMainCameraController> mController;
};
} // namespace Ogre
