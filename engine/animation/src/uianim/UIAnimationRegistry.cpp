#include "engine/animation/uianim/UIAnimationRegistry.h"

#include "engine/animation/track/Animation.h"

namespace Ogre
{
UIAnimationRegistry::~UIAnimationRegistry()
{
    for (auto& entry : mAnimations)
        entry.first->removeListener(this);
}

UIAnimationRegistry& UIAnimationRegistry::getSingleton()
{
    static UIAnimationRegistry registry;
    return registry;
}

void UIAnimationRegistry::addAnimation(SceneManager* sceneManager, Ext::Animation* animation)
{
    if (!sceneManager || !animation)
        return;
    auto found = mAnimations.find(sceneManager);
    if (found == mAnimations.end())
    {
        sceneManager->addListener(this);
        found = mAnimations.emplace(sceneManager, AnimationMap()).first;
    }
    found->second[animation->getName().toString()].reset(animation);
}

Ext::Animation* UIAnimationRegistry::getAnimation(SceneManager* sceneManager, const std::string& name) const
{
    const auto scene = mAnimations.find(sceneManager);
    if (scene == mAnimations.end())
        return nullptr;
    const auto found = scene->second.find(name);
    return found == scene->second.end() ? nullptr : found->second.get();
}

bool UIAnimationRegistry::hasAnimation(SceneManager* sceneManager, const std::string& name) const
{
    return getAnimation(sceneManager, name) != nullptr;
}

void UIAnimationRegistry::destroyAnimation(SceneManager* sceneManager, const std::string& name)
{
    const auto scene = mAnimations.find(sceneManager);
    if (scene != mAnimations.end())
        scene->second.erase(name);
}

void UIAnimationRegistry::destroyAllAnimations(SceneManager* sceneManager)
{
    const auto scene = mAnimations.find(sceneManager);
    if (scene != mAnimations.end())
        scene->second.clear();
}

std::size_t UIAnimationRegistry::getNumAnimations(SceneManager* sceneManager) const
{
    const auto scene = mAnimations.find(sceneManager);
    return scene == mAnimations.end() ? 0 : scene->second.size();
}

void UIAnimationRegistry::sceneManagerDestroyed(SceneManager* source)
{
    // The dying manager's listener list goes with it.
    mAnimations.erase(source);
}
} // namespace Ogre
