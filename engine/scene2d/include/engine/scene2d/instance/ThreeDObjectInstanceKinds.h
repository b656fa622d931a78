#pragma once
#include "engine/scene2d/instance/ThreeDObjectInstance.h"

#include <OgreFrameListener.h>

namespace Ogre
{
class AnimationState;
class Entity;

// An entity of the resource's mesh, its default animation looping.
class MeshObjectInstance : public ThreeDObjectInstance, public FrameListener
{
    OGRE_DECLARE_CLASS(MeshObjectInstance)

public:
    using ThreeDObjectInstance::ThreeDObjectInstance;
    ~MeshObjectInstance() override;
    TOgreName getTypeName() const override { return TOgreName("MeshObjectInstance"); }
    TOgreName getResourceTypeName() const override { return TOgreName("MeshObjectResource"); }
    bool initialise() override;
    void uninitialise() override;
    bool frameStarted(const FrameEvent& event) override;

    Entity* getEntity() const { return mEntity; }
    AnimationState* getAnimationState() const { return mAnimationState; }

private:
    Entity* mEntity = nullptr;
    AnimationState* mAnimationState = nullptr;
};

// A general effect of the effect library. Until that library is there an effect
// resource holds no definition and the instance makes no sprite.
class EffectObjectInstance : public ThreeDObjectInstance
{
    OGRE_DECLARE_CLASS(EffectObjectInstance)

public:
    using ThreeDObjectInstance::ThreeDObjectInstance;
    ~EffectObjectInstance() override;
    TOgreName getTypeName() const override { return TOgreName("EffectObjectInstance"); }
    TOgreName getResourceTypeName() const override { return TOgreName("EffectObjectResource"); }
    bool initialise() override;
    void uninitialise() override;
};
} // namespace Ogre
