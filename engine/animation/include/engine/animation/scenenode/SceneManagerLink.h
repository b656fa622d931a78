#pragma once
#include <OgreSceneManager.h>

#include <functional>

namespace Ogre
{
// The scene manager a scene node of a node graph works in: the root's first one, taken
// when first needed and kept. A destroyed manager is forgotten, and the node is told so
// it drops the objects that went with it.
class SceneManagerLink : public SceneManager::Listener
{
public:
    explicit SceneManagerLink(std::function<void()> onLost = nullptr) : mOnLost(std::move(onLost)) {}
    ~SceneManagerLink() override;
    SceneManagerLink(const SceneManagerLink&) = delete;
    SceneManagerLink& operator=(const SceneManagerLink&) = delete;

    // Null when the root has none.
    SceneManager* get();
    SceneManager* current() const { return mManager; }

    void sceneManagerDestroyed(SceneManager* source) override;

private:
    SceneManager* mManager = nullptr;
    std::function<void()> mOnLost;
};
} // namespace Ogre
