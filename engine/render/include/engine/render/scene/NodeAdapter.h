#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <OgreVector.h>

#include <map>

namespace Ogre
{
class Node;

namespace Ext
{
// The reflected form of an OGRE node ("Node"); scene nodes use SceneNodeAdapter. The
// engine's scene nodes drop their adapters when destroyed.
class NodeAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(NodeAdapter)

public:
    explicit NodeAdapter(Node* node) : RenderObjectAdapter(node) {}

    // A scene node gets a SceneNodeAdapter.
    static NodeAdapter* of(Node* node);
    static void createPropertySet();

    Node& getNode() const { return *static_cast<Node*>(mTarget); }
    virtual void refreshChildren();

    // Euler angles in degrees, x pitch, y yaw, z roll, in the order YXZ.
    static Vector3 getEulerRotate(const Node& node);
    static void setEulerRotate(Node& node, const Vector3& degrees);

    std::map<TOgreName, OgreObject*> mChildren;
};
} // namespace Ext
} // namespace Ogre
