#pragma once
#include "tessel/string/WString.h"

#include <string>

namespace Ogre
{
class Camera;
class Ray;
class RenderWindow;
class SceneManager;
class Viewport;
class Overlay;
class IRenderer;
class IDisplaySetting;
class ISoundSetting;
class ISceneOperator; // base of the 2D and 3D scene operators
class IModelViewManagerWrapper;
class ICameraWrapper;
class IMainRoleWrapper;
class IRTTWrapper;
class IEffectManagerWrapper;
class ISoundManagerWrapper;
class IAutomationManagerWrapper;
class ICombineEffectGroupResourceManagerWrapper;

// The result of a ray cast against the collision world.
struct RayHit
{
    bool hit = false;
    float distance = 0.0f;
};

// The one door through which the client reaches the engine. Wrappers and operators
// whose systems are not built yet answer null.
class IDisplayLayer
{
public:
    virtual bool postInitialise(int flags) = 0;
    virtual void shutdown() = 0;
    virtual void setSceneManager(SceneManager* sceneManager) = 0;
    virtual void setCamera(Camera* camera) = 0;
    virtual void setRenderWindow(RenderWindow* window) = 0;
    virtual void notifyWindowResized(bool resize) = 0;
    virtual IRenderer* getRenderer() = 0;
    virtual IDisplaySetting* getDisplaySetting() = 0;
    virtual ISoundSetting* getSoundSetting() = 0;
    // 0 the 2D scene operator, 1 the 3D one, null above 1.
    virtual ISceneOperator* getOperator(unsigned index) = 0;
    virtual ISceneOperator* getScene2DOperator() { return getOperator(0); }
    virtual bool showDecal(int type, float size, int screenX, int screenY) = 0;
    virtual void hideDecal() = 0;
    virtual RayHit castRay(const Ray& ray, float maxDistance) = 0;
    virtual IModelViewManagerWrapper* getModelViewManagerWrapper() = 0;
    virtual ICameraWrapper* getCameraWrapper() = 0;
    virtual IMainRoleWrapper* getMainRoleWrapper() = 0;
    virtual IRTTWrapper* getRTTWrapper() = 0;
    virtual IEffectManagerWrapper* getEffectManagerWrapper() = 0;
    virtual ISoundManagerWrapper* getSoundManagerWrapper() = 0;
    virtual IAutomationManagerWrapper* getAutomationManagerWrapper() = 0;
    virtual ICombineEffectGroupResourceManagerWrapper* getCombineEffectGroupResourceManagerWrapper() = 0;
    virtual void setMainCameraFlag(bool flag) = 0;
    virtual Viewport* getViewport() = 0;
    virtual Camera* getCamera() = 0;
    // 0 every feature, 1 advanced features missing, 2 basic features missing.
    virtual int getDeviceCapabilityReport(std::string& text) = 0;
    virtual Overlay* getMainOverlay() = 0;
    // A local debug command "name value" for the engine plug-ins. Only text typed on this
    // machine may come here: never chat or server text.
    virtual bool executeCommand(const Tessel::WString& command, Tessel::WString* result) = 0;

protected:
    ~IDisplayLayer() = default;
};
} // namespace Ogre
