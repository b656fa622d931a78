#pragma once
// The property animations of one window, by name, loaded from an engine object-graph
// file. update advances the enabled ones, apply sets the window's properties from them.
#include "engine/core/memory/AllocatedObject.h"

#include <CEGUI/String.h>

#include <map>
#include <memory>
#include <string>

namespace Ogre {
class AnimationStateSet;
class DataStream;
class OgreObject;
}  // namespace Ogre

namespace CEGUI {
class WindowAnimation;

class WindowAnimationSet : public Ogre::Ext::GeneralAllocatedObject
{
public:
    using AnimationMap = std::map<String, WindowAnimation*>;

    WindowAnimationSet();
    virtual ~WindowAnimationSet();
    WindowAnimationSet(const WindowAnimationSet&) = delete;
    WindowAnimationSet& operator=(const WindowAnimationSet&) = delete;

    // A new animation of 1 s; a taken name throws AlreadyExistsException.
    WindowAnimation* createAnimation(const String& name);
    // An absent name throws UnknownObjectException.
    void destroyAnimation(const String& name);
    WindowAnimation* getAnimation(const String& name) const;
    bool isAnimationPresent(const String& name) const { return d_animations.count(name) != 0; }
    void destroyAllAnimations();
    const AnimationMap& getAnimations() const { return d_animations; }

    void setName(const String& name) { d_name = name; }
    const String& getName() const { return d_name; }

    // Opens the file through the engine's resource groups (which throw when no group
    // holds it), then loads: the set is emptied only once the file is open.
    void loadFromFile(const std::string& fileName);
    // Replaces the animations with the stream's top-level animations; objects of other
    // kinds are dropped with a log line. Two animations of one name throw
    // AlreadyExistsException, keeping those inserted before.
    void loadFromStream(const std::shared_ptr<Ogre::DataStream>& data);
    void saveToStream(const std::shared_ptr<Ogre::DataStream>& data) const;
    // Creates the file in the first writable location of the engine's resource groups
    // (which throw when there is none) and saves into it.
    void saveToFile(const std::string& fileName) const;

    void update(float elapsed);
    void apply(Ogre::OgreObject* target);

private:
    String d_name;
    AnimationMap d_animations;
    std::unique_ptr<Ogre::AnimationStateSet> d_states;
};
}  // namespace CEGUI
