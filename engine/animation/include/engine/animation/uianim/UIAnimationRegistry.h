#pragma once
#include <OgreSceneManager.h>

#include <map>
#include <memory>
#include <string>

namespace Ogre
{
namespace Ext
{
class Animation;
}

// The engine's animations of each scene manager by name (OGRE's scene manager holds
// only its own kind). The registry owns them; a destroyed scene manager takes its
// animations with it.
class UIAnimationRegistry : public SceneManager::Listener
{
public:
    UIAnimationRegistry() = default;
    ~UIAnimationRegistry() override;
    UIAnimationRegistry(const UIAnimationRegistry&) = delete;
    UIAnimationRegistry& operator=(const UIAnimationRegistry&) = delete;

    static UIAnimationRegistry& getSingleton();

    // Replaces an animation of the same name.
    void addAnimation(SceneManager* sceneManager, Ext::Animation* animation);
    // Null when the scene manager has none of that name.
    Ext::Animation* getAnimation(SceneManager* sceneManager, const std::string& name) const;
    bool hasAnimation(SceneManager* sceneManager, const std::string& name) const;
    void destroyAnimation(SceneManager* sceneManager, const std::string& name);
    void destroyAllAnimations(SceneManager* sceneManager);
    std::size_t getNumAnimations(SceneManager* sceneManager) const;

    void sceneManagerDestroyed(SceneManager* source) override;

private:
    using AnimationMap = std::map<std::string, std::unique_ptr<Ext::Animation>>;
    std::map<SceneManager*, AnimationMap> mAnimations;
};
} // namespace Ogre
