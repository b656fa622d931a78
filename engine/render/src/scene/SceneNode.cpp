#include "engine/render/scene/SceneNode.h"

#include "engine/render/reflect/AdapterTable.h"

#include <OgreException.h>
#include <OgreMovableObject.h>

namespace Ogre
{
namespace Ext
{
namespace
{
// Nodes updating right now, over all engine scene nodes (the scene graph is the main
// thread's): outside an update, requests skip the walk up the ancestors.
int s_updating = 0;

// Keeps the flag and the count right when an update throws.
class UpdatingScope
{
public:
    explicit UpdatingScope(bool& flag) : mFlag(flag), mPrevious(flag)
    {
        mFlag = true;
        ++s_updating;
    }
    ~UpdatingScope()
    {
        mFlag = mPrevious;
        --s_updating;
    }

private:
    bool& mFlag;
    bool mPrevious;
};
} // namespace

SceneNode::SceneNode(Ogre::SceneManager* creator) : Ogre::SceneNode(creator)
{
}

SceneNode::SceneNode(Ogre::SceneManager* creator, const String& name) : Ogre::SceneNode(creator, name)
{
}

SceneNode::~SceneNode()
{
    AdapterTable::drop(static_cast<Node*>(this));
}

bool SceneNode::isInUpdate() const
{
    if (s_updating == 0)
        return false;
    for (const Node* node = this; node; node = node->getParent())
    {
        const auto* engineNode = dynamic_cast<const SceneNode*>(node);
        if (engineNode && engineNode->mUpdating)
            return true;
    }
    return false;
}

void SceneNode::_update(bool updateChildren, bool parentHasChanged)
{
    UpdatingScope scope(mUpdating);
    Ogre::SceneNode::_update(updateChildren, parentHasChanged);
}

void SceneNode::needUpdate(bool forceParentUpdate)
{
    if (isInUpdate())
    {
        // OGRE's queue takes a node once and is replayed before the next update.
        queueNeedUpdate(this);
        return;
    }
    Ogre::SceneNode::needUpdate(forceParentUpdate);
}

void SceneNode::guardRemoval(const Node* child) const
{
    if (!mUpdating)
        return;
    OGRE_EXCEPT(Exception::ERR_INVALID_STATE,
                "正在更新过程中取消更新是不允许的，updating Node[" + getName() + "]，cancelUpdate Node[" +
                    (child ? child->getName() : String()) + "]",
                "Node::cancelUpdate");
}

Node* SceneNode::removeChild(unsigned short index)
{
    guardRemoval(index < getChildren().size() ? getChildren()[index] : nullptr);
    return Ogre::SceneNode::removeChild(index);
}

Node* SceneNode::removeChild(Node* child)
{
    guardRemoval(child);
    return Ogre::SceneNode::removeChild(child);
}

Node* SceneNode::removeChild(const String& name)
{
    guardRemoval(getChild(name));
    return Ogre::SceneNode::removeChild(name);
}

void SceneNode::removeAllChildren()
{
    if (mUpdating)
        OGRE_EXCEPT(Exception::ERR_INVALID_STATE, "正在更新过程中删除节点是不允许的，updating Node[" + getName() + "]",
                    "Node::removeAllChildren");
    Ogre::SceneNode::removeAllChildren();
}

void SceneNode::attachObject(MovableObject* object)
{
    if (object && object->isAttached())
    {
        Node* previous = object->getParentNode();
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS,
                    "把MovableObject[" + object->getName() + "]挂到SceneNode[" + getName() +
                        "]上时，发现Object already attached to a SceneNode or a Bone[" +
                        (previous ? previous->getName() : String()) + "]",
                    "SceneNode::attachObject");
    }
    Ogre::SceneNode::attachObject(object);
}

} // namespace Ext
} // namespace Ogre
