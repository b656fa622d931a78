#pragma once
#include "engine/core/name/TOgreName.h"

#include <list>

namespace Ogre
{
class IModelViewWrapper;

// The client's handle on the main role, the character the player controls. Its issue
// builds it; until then the display layer hands out none.
class IMainRoleWrapper
{
public:
    // The client's listener of main-role events.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // The name of the collision object under the main role changed.
        virtual void onAreaChanged(const TOgreName& area) = 0;
    };

    virtual ~IMainRoleWrapper() = default;
    // A listener flagged for removal stays active instead.
    virtual void addListener(Listener* listener) = 0;
    // Flags it; it hears events until the next walk of the listeners.
    virtual void removeListener(Listener* listener) = 0;
    virtual void removeAllListeners() = 0;
    // Always true; applies the wrapper's move mode to its view.
    virtual bool setMainRole(IModelViewWrapper* wrapper) = 0;
    virtual IModelViewWrapper* getMainRole() = 0;
    // Appends the visible characters inside the box about the main role (its frame:
    // x from -back to front, height and width centred), nearest first; false without a
    // main role.
    virtual bool findModelViewsInBox(float front, float back, float width, float height,
                                     std::list<IModelViewWrapper*>& out) = 0;
};
} // namespace Ogre
