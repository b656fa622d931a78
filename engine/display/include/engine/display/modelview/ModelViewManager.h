#pragma once
#include "engine/display/modelview/IModelViewManager.h"

namespace Ogre
{
class Camera;

class ModelViewManager : public IModelViewManager
{
public:
    ModelViewManager() = default;
    ~ModelViewManager() override;

    void setSceneManager(SceneManager* sceneManager) override { mSceneManager = sceneManager; }
    bool initialise() override;
    void shutdown() override;
    bool isInitialised() const override { return mInitialised; }
    ModelView* createModelView(const TOgreName& name) override;
    void destroyModelView(ModelView* view) override;
    void destroyModelView(const TOgreName& name) override;
    void destroyAllModelViews() override;
    ModelView* getModelView(const TOgreName& name) const override;
    bool hasModelView(const TOgreName& name) const override { return mModelViews.count(name) != 0; }
    const ModelViewMap& getModelViews() const override { return mModelViews; }
    SceneManager* getSceneManager() const override { return mSceneManager; }
    bool isModelViewDisplayed(ModelView* view, int unused) const override;
    void setMaxShown(std::uint32_t count) override { mMaxShown = count; }
    std::uint32_t getMaxShown() const override { return mMaxShown; }
    void update(float seconds) override;
    void updateModelViews(float timeSinceLastFrame) override;
    void setEnabled(bool enabled) override { mEnabled = enabled; }
    bool isEnabled() const override { return mEnabled; }

    // What the display selection reads from its owner: the camera, whether this is the
    // display layer's main manager, and the main role's view (may be null).
    void setSelectionCamera(Camera* camera) { mCamera = camera; }
    void setMainManager(bool main) { mMainManager = main; }
    void setMainRoleView(ModelView* view) { mMainRole = view; }
    ModelView* getMainRoleView() const { return mMainRole; }
    void setHideAll(bool hide) { mHideAll = hide; }
    bool getHideAll() const { return mHideAll; }
    int getShownCount() const { return mShownCount; }

private:
    ModelViewMap mModelViews;
    bool mInitialised = false;
    SceneManager* mSceneManager = nullptr;
    bool mEnabled = true;
    std::uint32_t mMaxShown = 0xFFFFFFFFu;
    bool mHideAll = false;
    int mShownCount = 0;
    Camera* mCamera = nullptr;
    bool mMainManager = false;
    ModelView* mMainRole = nullptr;
};
} // namespace Ogre
