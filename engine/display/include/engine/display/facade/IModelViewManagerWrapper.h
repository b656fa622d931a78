#pragma once
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
class IModelViewWrapper;

// The client's factory and registry of character model views. Destruction is
// deferred to the next flush, so a name asked to go can be created again at once.
// The operations the pages use so far; the wrapper's issue completes the list.
class IModelViewManagerWrapper
{
public:
    virtual ~IModelViewManagerWrapper() = default;
    // A new character of that model; null when the name is taken. Throws when the
    // model cannot be loaded.
    virtual IModelViewWrapper* createCharacter(const TOgreName& name, const TOgreName& resourceName,
                                               int loadFlags) = 0;
    virtual void destroyModelView(IModelViewWrapper* wrapper) = 0;
    virtual void destroyModelView(const TOgreName& name) = 0;
    virtual IModelViewWrapper* getByName(const TOgreName& name) = 0;
};
} // namespace Ogre
