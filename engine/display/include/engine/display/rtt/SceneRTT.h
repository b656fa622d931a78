#pragma once
#include "engine/display/rtt/RTT.h"

#include <OgreRenderSystem.h>

namespace Ogre
{
class Scene2D;

// Draws a scene into its texture: the main view's 3D scene through its own camera, or an
// instance of the 2D map the main view shows, in a scene manager of its own.
class SceneRTT : public RTT, public RenderSystem::Listener
{
public:
    explicit SceneRTT(const TOgreName& name);
    ~SceneRTT() override;

    // With auto-update, draws now; without, draws once in the next frame.
    void update() override;
    void setScene(const TOgreName& sceneName);
    void eventOccurred(const String& eventName, const NameValuePairList* parameters) override;

    bool followMainCamera = false;
    bool keepModelViewsVisible = true;

    bool isMapShown() const { return mMapShown; }
    bool isOneShotPending() const { return mOneShotPending; }
    void clearOneShot() { mOneShotPending = false; }
    bool ownsSceneManager() const { return mOwnSceneManager; }
    Scene2D* getScene2D() const { return mScene2D; }
    const TOgreName& getLastSceneName() const { return mLastSceneName; }
    // Copies the main map navigator's place and the window size into the own map.
    void followMainMap();
    // Copies the main camera's place into the own camera.
    void followMainView();

    static int getLiveCount();

private:
    void destroyOwnScene();

    bool mMapShown = false;
    TOgreName mLastSceneName;
    Scene2D* mScene2D = nullptr;
    bool mOneShotPending = false;
    bool mOwnSceneManager = false;
    SceneManager* mSavedSceneManager = nullptr;
};
} // namespace Ogre
