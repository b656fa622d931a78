#pragma once
#include "engine/display/wrapper/IModelViewManagerWrapper.h"

#include <map>
#include <memory>
#include <vector>

namespace Ogre
{
class ModelViewManager;

// Creates the characters, finds them by name and destroys them at the next flush of its
// destroy cache (next createCharacter, next frame, destruction), so a character may ask
// for its own end from inside its callbacks.
class ModelViewManagerWrapper : public IModelViewManagerWrapper
{
public:
    using WrapperMap = std::map<TOgreName, IModelViewWrapper*>;

    ModelViewManagerWrapper();
    ~ModelViewManagerWrapper() override;

    IModelViewWrapper* createCharacter(const TOgreName& name, const TOgreName& resourceName, int loadFlags) override;
    void destroyModelView(IModelViewWrapper* wrapper) override;
    void destroyModelView(const TOgreName& name) override;
    IModelViewWrapper* getByName(const TOgreName& name) const override;
    bool hasModelView(const TOgreName& name) const override { return mByName.count(name) != 0; }
    int getModelViewCount() const override { return static_cast<int>(mByName.size()); }
    void setMaxShownModelViews(int count) override;
    int getMaxShownModelViews() const override;
    SceneManager* getSceneManager() const override;
    virtual ModelViewManager* getModelViewManager() const { return mManager.get(); }
    virtual void destroyAllModelViews();
    virtual int getShownModelViewCount() const;

    // Once a frame with the frame time in seconds.
    void update(float timeSinceLastFrame);
    void cleanupDestroyCache();
    const std::vector<TOgreName>& getDestroyCache() const { return mDestroyCache; }
    // Every character by name.
    const WrapperMap& getWrappers() const { return mByName; }

private:
    WrapperMap mByName;
    std::map<TOgreName, WrapperMap> mByType;
    std::unique_ptr<ModelViewManager> mManager;
    std::vector<TOgreName> mDestroyCache;
    std::vector<TOgreName> mUpdateOrder;
};
} // namespace Ogre
