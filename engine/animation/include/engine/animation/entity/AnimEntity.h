#pragma once
#include "engine/core/object/OgreObject.h"
#include "engine/core/propfunc/IAnimEntity.h"
#include "engine/core/propfunc/IAnimationOwner.h"

#include <OgrePrerequisites.h>

#include <memory>

namespace Ogre
{
class AnimNode;
class AnimTreeResource;
class AnyValueSet;
class AnimEntityUpdateValue;
template <typename T> class Controller;
namespace Ext
{
class SkeletonInstance;
}

// Binds one copy of an animation tree to one entity's skeleton and owns the named values
// that steer it.
class AnimEntity : public OgreObject, public IAnimEntity, public IAnimationOwner
{
    OGRE_DECLARE_CLASS(AnimEntity)
public:
    explicit AnimEntity(const TOgreName& name = TOgreName());
    ~AnimEntity() override;

    // Binds a fresh copy of the registered tree; a second call keeps the first tree.
    bool loadAnimTree(const TOgreName& treeName);
    void unloadAnimTree();
    bool isLoaded() const { return mLoaded; }
    // With a bound tree: the instance gets the root and the root is attached here.
    void setSkeletonInstance(Ext::SkeletonInstance* instance);
    Ext::SkeletonInstance* getSkeletonInstance() const { return mSkeletonInstance; }
    const std::shared_ptr<AnyValueSet>& getAnimState() const { return mValues; }
    // Listeners move to the new set (detach, replace, attach).
    void setAnimState(const std::shared_ptr<AnyValueSet>& values);
    AnyValueSet* getValueSet() const { return mValues.get(); }
    AnimNode* getRoot() const;
    // The root advances by timeStep times its speed (the time scale is the controller's).
    void update(float timeStep);
    void setAutoUpdateAnimation(bool on);
    bool isAutoUpdateAnimation() const { return mController != nullptr; }
    void setTimeScale(float scale) { mTimeScale = scale; }
    float getTimeScale() const { return mTimeScale; }
    static void copyTreeValues(const AnimEntity& source, AnimEntity& target);
    static void registerProperties();

    IAnimationOwner* getAnimationOwner() override { return this; }
    IAnimNode* getRootAnimNode() override;

private:
    bool mLoaded = false;
    Ext::SkeletonInstance* mSkeletonInstance = nullptr;
    std::shared_ptr<AnyValueSet> mValues;
    std::shared_ptr<AnimTreeResource> mTree;
    Controller<Real>* mController = nullptr;
    float mTimeScale = 1.0f;
};
} // namespace Ogre
