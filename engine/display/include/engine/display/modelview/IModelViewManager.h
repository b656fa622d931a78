#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstdint>
#include <map>

namespace Ogre
{
class ModelView;
class SceneManager;

// The registry of model views: creates them under unique names, advances them every
// frame and picks which of those in view are displayed.
class IModelViewManager
{
public:
    using ModelViewMap = std::map<TOgreName, ModelView*>;

    virtual ~IModelViewManager() = default;
    virtual void setSceneManager(SceneManager* sceneManager) = 0;
    virtual bool initialise() = 0;
    virtual void shutdown() = 0;
    virtual bool isInitialised() const = 0;
    // Throws ItemIdentityException for a name in use.
    virtual ModelView* createModelView(const TOgreName& name) = 0;
    virtual void destroyModelView(ModelView* view) = 0;
    // Throws ItemIdentityException for an unknown name.
    virtual void destroyModelView(const TOgreName& name) = 0;
    virtual void destroyAllModelViews() = 0;
    // Never null: throws ItemIdentityException for an unknown name.
    virtual ModelView* getModelView(const TOgreName& name) const = 0;
    virtual bool hasModelView(const TOgreName& name) const = 0;
    virtual const ModelViewMap& getModelViews() const = 0;
    virtual SceneManager* getSceneManager() const = 0;
    virtual bool isModelViewDisplayed(ModelView* view, int unused) const = 0;
    virtual void setMaxShown(std::uint32_t count) = 0;
    virtual std::uint32_t getMaxShown() const = 0;
    // The display selection.
    virtual void update(float seconds) = 0;
    virtual void updateModelViews(float timeSinceLastFrame) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};
} // namespace Ogre
