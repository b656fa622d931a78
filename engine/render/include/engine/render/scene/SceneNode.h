#pragma once
#include <OgreSceneNode.h>

namespace Ogre
{
namespace Ext
{
// The engine's scene node: it refuses structural changes to its children while it
// updates them, defers update requests that arrive during its own update or an
// ancestor's to OGRE's queue (replayed at the next scene-graph update), and names all
// three parties when asked to attach an object that hangs elsewhere.
//
// OGRE's cancelUpdate is not virtual: the removals here are guarded before they reach
// it, but a direct call of Node::cancelUpdate during an update is not caught.
class SceneNode : public Ogre::SceneNode
{
public:
    explicit SceneNode(Ogre::SceneManager* creator);
    SceneNode(Ogre::SceneManager* creator, const String& name);
    ~SceneNode() override;

    void _update(bool updateChildren, bool parentHasChanged) override;
    void needUpdate(bool forceParentUpdate = false) override;
    Node* removeChild(unsigned short index) override;
    Node* removeChild(Node* child) override;
    Node* removeChild(const String& name) override;
    void removeAllChildren() override;
    void attachObject(MovableObject* object) override;

    // True while this node runs its own update.
    bool isUpdating() const { return mUpdating; }
    // True while this node or one of its ancestors updates.
    bool isInUpdate() const;

private:
    // Throws while updating: a removal during the update would cancel a child's update.
    void guardRemoval(const Node* child) const;

    bool mUpdating = false;
};
} // namespace Ext
} // namespace Ogre
