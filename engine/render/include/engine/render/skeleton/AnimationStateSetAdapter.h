#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <map>

namespace Ogre
{
class AnimationStateSet;
template <typename T>
class Controller;

namespace Ext
{
// The reflected form of an OGRE animation-state set ("AnimationStateSet"). OGRE has no
// place for the automatic update: the adapter keeps its controller and speed, and
// destroys the controller with itself.
class AnimationStateSetAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(AnimationStateSetAdapter)

public:
    explicit AnimationStateSetAdapter(AnimationStateSet* set) : RenderObjectAdapter(set) {}
    ~AnimationStateSetAdapter() override;

    static AnimationStateSetAdapter* of(AnimationStateSet* set);
    // Drops the adapters of the set and its states (the set is about to go).
    static void forget(AnimationStateSet* set);
    static void createPropertySet();

    AnimationStateSet& get() const { return *static_cast<AnimationStateSet*>(mTarget); }
    void refreshChildren();

    bool getAutoUpdate() const { return mController != nullptr; }
    // True makes one controller fed by the frame time, false destroys it.
    void setAutoUpdate(bool enabled);
    Controller<float>* getController() const { return mController; }

    std::map<TOgreName, OgreObject*> mStates;
    float mAutoUpdateSpeed = 1.0f;

private:
    Controller<float>* mController = nullptr;
};
} // namespace Ext
} // namespace Ogre
