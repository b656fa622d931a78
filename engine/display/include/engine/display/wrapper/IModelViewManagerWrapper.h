#pragma once
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
class IModelViewWrapper;
class SceneManager;

// The client's factory and registry of characters. Destruction is deferred: a destroyed
// character stays findable until the next flush.
class IModelViewManagerWrapper
{
public:
    virtual ~IModelViewManagerWrapper() = default;
    // Null when the name is taken; throws InvalidParametersException when the model
    // cannot be loaded, leaving nothing behind.
    virtual IModelViewWrapper* createCharacter(const TOgreName& name, const TOgreName& resourceName,
                                               int loadFlags) = 0;
    virtual void destroyModelView(IModelViewWrapper* wrapper) = 0;
    virtual void destroyModelView(const TOgreName& name) = 0;
    virtual IModelViewWrapper* getByName(const TOgreName& name) const = 0;
    virtual bool hasModelView(const TOgreName& name) const = 0;
    virtual int getModelViewCount() const = 0;
    virtual void setMaxShownModelViews(int count) = 0;
    virtual int getMaxShownModelViews() const = 0;
    virtual SceneManager* getSceneManager() const = 0;
};
} // namespace Ogre
