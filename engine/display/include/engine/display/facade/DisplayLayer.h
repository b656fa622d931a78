#pragma once
#include "engine/display/facade/IDisplayLayer.h"

#include <OgrePrerequisites.h>

#include <map>
#include <memory>
#include <string>

namespace Ogre
{
class CameraWrapper;
class ICollisionWorld;
class IDecal;
class MainRoleWrapper;
class ManualObject;
class ModelViewManagerWrapper;
class ProcessMonitor;
class RTTWrapper;
class RaySceneQuery;
class Scene2DOperator;
class Scene3DOperator;
class SceneNode;


// The display layer: built by its plug-in when the rendering core initialises the
// plug-ins, started by createDisplayLayer. Wrappers and operators of systems that are not
// built yet stay null.
class DisplayLayer : public IDisplayLayer
{
public:
    DisplayLayer();
    virtual ~DisplayLayer();
    static DisplayLayer* getSingletonPtr();

    bool postInitialise(int flags) override;
    void shutdown() override;
    void setSceneManager(SceneManager* sceneManager) override;
    void setCamera(Camera* camera) override;
    void setRenderWindow(RenderWindow* window) override;
    void notifyWindowResized(bool resize) override;
    IRenderer* getRenderer() override;
    IDisplaySetting* getDisplaySetting() override;
    ISoundSetting* getSoundSetting() override { return nullptr; }
    ISceneOperator* getOperator(unsigned index) override;
    bool showDecal(int type, float size, int screenX, int screenY) override;
    void hideDecal() override;
    RayHit castRay(const Ray& ray, float maxDistance) override;
    IModelViewManagerWrapper* getModelViewManagerWrapper() override;
    ICameraWrapper* getCameraWrapper() override;
    IMainRoleWrapper* getMainRoleWrapper() override;
    IRTTWrapper* getRTTWrapper() override;
    IEffectManagerWrapper* getEffectManagerWrapper() override { return nullptr; }
    ISoundManagerWrapper* getSoundManagerWrapper() override { return nullptr; }
    IAutomationManagerWrapper* getAutomationManagerWrapper() override;
    ICombineEffectGroupResourceManagerWrapper* getCombineEffectGroupResourceManagerWrapper() override;
    void setMainCameraFlag(bool flag) override { mMainCameraFlag = flag; }
    Viewport* getViewport() override;
    Camera* getCamera() override;
    int getDeviceCapabilityReport(std::string& text) override;
    Overlay* getMainOverlay() override;
    bool executeCommand(const Tessel::WString& command, Tessel::WString* result) override;

    int getFlags() const { return mFlags; }
    // Members the plug-in builds (owned from then on).
    void setProcessMonitor(ProcessMonitor* monitor);
    void setDisplaySetting(IDisplaySetting* settings);
    void setCombineEffectGroupResourceManagerWrapper(ICombineEffectGroupResourceManagerWrapper* groups);
    void setCameraWrapper(CameraWrapper* camera);
    ICollisionWorld* getCollisionWorld() const { return mCollisionWorld; }
    bool getMainCameraFlag() const { return mMainCameraFlag; }
    // The characters' factory; null after shutdown.
    ModelViewManagerWrapper* getCharacters() const { return mModelViewManagerWrapper.get(); }
    // The renderer's frame step for the characters.
    void updateModelViews(float seconds);

private:
    void loadUIAnimations(SceneManager* sceneManager);

    int mFlags = 0;
    std::unique_ptr<IDisplaySetting> mDisplaySetting;
    std::unique_ptr<Scene2DOperator> mScene2DOperator;
    std::unique_ptr<Scene3DOperator> mScene3DOperator;
    IDecal* mCursorDecal = nullptr;
    SceneNode* mDecalNode = nullptr;
    ManualObject* mWaterPlane = nullptr;
    std::map<int, std::string> mUnused;
    RaySceneQuery* mRayQuery = nullptr;
    ICollisionWorld* mCollisionWorld = nullptr;
    std::unique_ptr<ProcessMonitor> mProcessMonitor;
    std::unique_ptr<ModelViewManagerWrapper> mModelViewManagerWrapper;
    std::unique_ptr<ICombineEffectGroupResourceManagerWrapper> mGroupStates;
    std::unique_ptr<CameraWrapper> mCameraWrapper;
    std::unique_ptr<IAutomationManagerWrapper> mAutomationManagerWrapper;
    bool mMainCameraFlag = false;
    std::unique_ptr<RTTWrapper> mRTTWrapper;
    std::unique_ptr<MainRoleWrapper> mMainRoleWrapper;
};

// The display layer's collision world "MainWorld"; null without a display layer or a
// collision system.
ICollisionWorld* mainCollisionWorld();

// The world point under a screen position on the collision world: (x, y, z, distance);
// (0, 0, 0, -1) and false on a miss.
bool pickWorldPoint(int screenX, int screenY, Vector4& out, float maxDistance, bool& onWater);
} // namespace Ogre
