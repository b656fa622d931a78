#pragma once
// A display layer for tests above the engine: every part is missing unless a test
// hands one in through the pointers below.
#include "engine/display/facade/IDisplayLayer.h"

#include <OgreRay.h>

#include <string>

class DisplayLayerDouble : public Ogre::IDisplayLayer
{
public:
    bool postInitialise(int) override { return true; }
    void shutdown() override {}
    void setSceneManager(Ogre::SceneManager*) override {}
    void setCamera(Ogre::Camera*) override {}
    void setRenderWindow(Ogre::RenderWindow*) override {}
    void notifyWindowResized(bool resize) override { resized += resize ? 1 : 0; }
    Ogre::IRenderer* getRenderer() override { return renderer; }
    Ogre::IDisplaySetting* getDisplaySetting() override { return nullptr; }
    Ogre::ISoundSetting* getSoundSetting() override { return nullptr; }
    Ogre::ISceneOperator* getOperator(unsigned index) override { return index == 0 ? op2d : nullptr; }
    bool showDecal(int, float, int, int) override { return false; }
    void hideDecal() override {}
    Ogre::RayHit castRay(const Ogre::Ray&, float) override { return Ogre::RayHit(); }
    Ogre::IModelViewManagerWrapper* getModelViewManagerWrapper() override { return modelViews; }
    Ogre::ICameraWrapper* getCameraWrapper() override { return nullptr; }
    Ogre::IMainRoleWrapper* getMainRoleWrapper() override { return mainRoleWrapper; }
    Ogre::IRTTWrapper* getRTTWrapper() override { return nullptr; }
    Ogre::IEffectManagerWrapper* getEffectManagerWrapper() override { return nullptr; }
    Ogre::ISoundManagerWrapper* getSoundManagerWrapper() override { return nullptr; }
    Ogre::IAutomationManagerWrapper* getAutomationManagerWrapper() override { return nullptr; }
    Ogre::ICombineEffectGroupResourceManagerWrapper* getCombineEffectGroupResourceManagerWrapper() override
    {
        return groupManager;
    }
    void setMainCameraFlag(bool) override {}
    Ogre::Viewport* getViewport() override { return nullptr; }
    Ogre::Camera* getCamera() override { return nullptr; }
    int getDeviceCapabilityReport(std::string&) override { return 0; }
    Ogre::Overlay* getMainOverlay() override { return nullptr; }
    bool executeCommand(const Tessel::WString&, Tessel::WString*) override { return false; }

    Ogre::IRenderer* renderer = nullptr;
    Ogre::ISceneOperator* op2d = nullptr;
    Ogre::IModelViewManagerWrapper* modelViews = nullptr;
    Ogre::IMainRoleWrapper* mainRoleWrapper = nullptr;
    Ogre::ICombineEffectGroupResourceManagerWrapper* groupManager = nullptr;
    int resized = 0;
};
