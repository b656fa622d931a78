#pragma once
#include <OgreMovableObject.h>

namespace Ogre
{
class ModelView;

// A general effect as the display layer and the model objects hold it: a movable the
// effect library builds from an effect definition and attaches to a node or a bone.
// The library implements it; until its plug-in is loaded no effect is ever made.
class GeneralEffect : public MovableObject
{
public:
    explicit GeneralEffect(const String& name) : MovableObject(name) {}
    ~GeneralEffect() override = default;

    // The model view the effect belongs to (none for effects standing in the scene).
    virtual void setModelView(ModelView* view) = 0;
    // Resets the effect's time and starts it playing.
    virtual void start() = 0;
    // Hides the effect; start plays it again.
    virtual void stop() = 0;
    // Stops the effect and hands it back to the effect pool when recycling is asked and
    // allowed, else tears it down. The caller's pointer is dead afterwards.
    virtual void release(bool recycle) = 0;
};
} // namespace Ogre
