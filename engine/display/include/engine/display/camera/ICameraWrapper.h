#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreRay.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class IModelViewWrapper;

// A character picked on screen and the selector part hit (empty for the view itself).
struct ModelViewPickResult
{
    IModelViewWrapper* wrapper = nullptr;
    TOgreName selectorName;
};

// The client's handle on the main camera.
class ICameraWrapper
{
public:
    virtual ~ICameraWrapper() = default;
    virtual void requestDebugDraw() = 0;
    virtual bool setTarget(IModelViewWrapper* wrapper) = 0;
    virtual IModelViewWrapper* getTarget() = 0;
    virtual void zoom(float delta) = 0;
    virtual void setDistance(float distance) = 0;
    virtual float getDistance() = 0;
    virtual void setMaxDistance(float distance) = 0;
    virtual float getMaxDistance() = 0;
    virtual void rotateYaw(float delta) = 0;
    virtual void setYaw(float yaw) = 0;
    virtual float getYaw() = 0;
    virtual void rotatePitch(float delta) = 0;
    virtual void setPitch(float pitch) = 0;
    virtual float getPitch() = 0;
    virtual const Vector3& getOrbit() = 0;
    virtual Vector2 getViewAngles() = 0;
    virtual void setGroundFollowOff(bool off) = 0;
    virtual bool isGroundFollowOff() = 0;
    virtual void setOptionB(bool on) = 0;
    virtual bool getOptionB() = 0;
    virtual void setMode(int mode) = 0;
    virtual int getMode() = 0;
    virtual void setRateVectorA(const Vector3& rates) = 0;
    virtual const Vector3& getRateVectorA() = 0;
    virtual void setRateVectorB(const Vector3& rates) = 0;
    virtual const Vector3& getRateVectorB() = 0;
    virtual IModelViewWrapper* pickModelView(int x, int y, TOgreName* outName, std::uint32_t queryMask) = 0;
    virtual void pickModelViews(int left, int top, int right, int bottom, std::vector<ModelViewPickResult>* out,
                                std::uint32_t queryMask) = 0;
    virtual bool pickWorldPoint(int x, int y, Vector4* out, float maxDistance) = 0;
    virtual void setAngleOffset(const Vector2& offset) = 0;
    virtual const Vector2& getAngleOffset() = 0;
    virtual void setFreeUpdate(bool on) = 0;
    virtual bool isFreeUpdate() = 0;
    virtual void setLookAtHeight(float height) = 0;
    virtual float getLookAtHeight() = 0;
    virtual void setCameraPosition(const Vector3& position) = 0;
    virtual const Vector3& getCameraPosition() = 0;
    virtual void lookAt(const Vector3& point) = 0;
    virtual Vector3 getCameraDirection() = 0;
    virtual Ray screenToWorld(int x, int y) = 0;
};
} // namespace Ogre
