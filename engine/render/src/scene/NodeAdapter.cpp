#include "engine/render/scene/NodeAdapter.h"

#include "engine/core/propcontainer/ObjectMapProperty.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/EularAnglesProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/scene/SceneNodeAdapter.h"

#include <OgreMatrix3.h>
#include <OgreNode.h>
#include <OgreSceneNode.h>

namespace Ogre
{
namespace Ext
{
namespace
{
using A = NodeAdapter;

// OGRE sets the initial state from the current one only: the value is put in place,
// taken as initial, and the current state restored.
template <class Apply>
void setInitial(Node& node, Apply apply)
{
    const Vector3 position = node.getPosition();
    const Vector3 scale = node.getScale();
    const Quaternion orientation = node.getOrientation();
    node.setPosition(node.getInitialPosition());
    node.setScale(node.getInitialScale());
    node.setOrientation(node.getInitialOrientation());
    apply(node);
    node.setInitialState();
    node.setPosition(position);
    node.setScale(scale);
    node.setOrientation(orientation);
}
} // namespace

NodeAdapter* NodeAdapter::of(Node* node)
{
    if (!node)
        return nullptr;
    // A node made where one of the other kind was gets an adapter of its own kind.
    RenderObjectAdapter* known = AdapterTable::find(node);
    if (known && (dynamic_cast<Ogre::SceneNode*>(node) != nullptr) != (SceneNodeAdapter::castFrom(known) != nullptr))
        AdapterTable::drop(node);
    auto* adapter = static_cast<NodeAdapter*>(AdapterTable::obtain(node, nullptr, [node]() -> RenderObjectAdapter* {
        if (auto* sceneNode = dynamic_cast<Ogre::SceneNode*>(node))
            return new SceneNodeAdapter(sceneNode);
        return new NodeAdapter(node);
    }));
    adapter->refreshChildren();
    return adapter;
}

void NodeAdapter::refreshChildren()
{
    mChildren.clear();
    for (Node* child : getNode().getChildren())
    {
        if (RenderObjectAdapter* adapter = AdapterTable::obtain(child, nullptr, [child]() -> RenderObjectAdapter* {
                if (auto* sceneNode = dynamic_cast<Ogre::SceneNode*>(child))
                    return new SceneNodeAdapter(sceneNode);
                return new NodeAdapter(child);
            }))
            mChildren[TOgreName(child->getName())] = adapter;
    }
}

Vector3 NodeAdapter::getEulerRotate(const Node& node)
{
    Matrix3 rotation;
    node.getOrientation().ToRotationMatrix(rotation);
    Radian yaw, pitch, roll;
    rotation.ToEulerAnglesYXZ(yaw, pitch, roll);
    return Vector3(pitch.valueDegrees(), yaw.valueDegrees(), roll.valueDegrees());
}

void NodeAdapter::setEulerRotate(Node& node, const Vector3& degrees)
{
    Matrix3 rotation;
    rotation.FromEulerAnglesYXZ(Degree(degrees.y), Degree(degrees.x), Degree(degrees.z));
    node.setOrientation(Quaternion(rotation));
}

void NodeAdapter::createPropertySet()
{
    RenderPropertySetBuilder<A> b("Node", nullptr);
    // OGRE names a node when it makes it: the name reads, it is not written.
    b.value<NameProperty, TOgreName>("Name", "名字", [](A& a) { return TOgreName(a.getNode().getName()); }, nullptr);
    b.value<Vector3Property, Vector3>("Position", "", [](A& a) { return a.getNode().getPosition(); },
                                      [](A& a, const Vector3& v) { a.getNode().setPosition(v); });
    b.value<Vector3Property, Vector3>("Scale", "", [](A& a) { return a.getNode().getScale(); },
                                      [](A& a, const Vector3& v) { a.getNode().setScale(v); });
    b.value<Vector3Property, Vector3>("EularRotate", "使用YXZ排列的欧拉角度的旋转值设置",
                                      [](A& a) { return getEulerRotate(a.getNode()); },
                                      [](A& a, const Vector3& v) { setEulerRotate(a.getNode(), v); });
    b.value<EularAnglesProperty, Quaternion>("Orientation", "使用XYZ排列的欧拉角度的旋转值度设置",
                                             [](A& a) { return a.getNode().getOrientation(); },
                                             [](A& a, const Quaternion& q) { a.getNode().setOrientation(q); });
    b.value<BoolProperty, bool>("InheritScale", "", [](A& a) { return a.getNode().getInheritScale(); },
                                [](A& a, const bool& v) { a.getNode().setInheritScale(v); });
    b.value<BoolProperty, bool>("InheritOrientation", "", [](A& a) { return a.getNode().getInheritOrientation(); },
                                [](A& a, const bool& v) { a.getNode().setInheritOrientation(v); });
    b.value<Vector3Property, Vector3>("WorldPosition", "", [](A& a) { return a.getNode()._getDerivedPosition(); },
                                      [](A& a, const Vector3& v) { a.getNode()._setDerivedPosition(v); });
    // OGRE has no setter of the derived scale.
    b.value<Vector3Property, Vector3>("WorldScale", "", [](A& a) { return a.getNode()._getDerivedScale(); }, nullptr);
    b.value<EularAnglesProperty, Quaternion>("WorldOrientation", "",
                                             [](A& a) { return a.getNode()._getDerivedOrientation(); },
                                             [](A& a, const Quaternion& q) { a.getNode()._setDerivedOrientation(q); });
    b.value<Vector3Property, Vector3>("InitPosition", "", [](A& a) { return a.getNode().getInitialPosition(); },
                                      [](A& a, const Vector3& v) {
                                          setInitial(a.getNode(), [&v](Node& n) { n.setPosition(v); });
                                      });
    b.value<Vector3Property, Vector3>("InitScale", "", [](A& a) { return a.getNode().getInitialScale(); },
                                      [](A& a, const Vector3& v) {
                                          setInitial(a.getNode(), [&v](Node& n) { n.setScale(v); });
                                      });
    b.value<EularAnglesProperty, Quaternion>("InitOrientation", "",
                                             [](A& a) { return a.getNode().getInitialOrientation(); },
                                             [](A& a, const Quaternion& q) {
                                                 setInitial(a.getNode(), [&q](Node& n) { n.setOrientation(q); });
                                             });
    // References to other nodes are never saved or copied as owned objects: a saved
    // parent would carry its children, this node among them.
    b.reference("Parent", "Parent", [](A& a) -> OgreObject* { return NodeAdapter::of(a.getNode().getParent()); },
                Property::PF_TRANSIENT);
    b.add(new ObjectMapProperty<std::map<TOgreName, OgreObject*>>(
        NodeAdapter::getStaticClassInfo(), new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", TOgreName()),
        NodePropertySetBuilder::offsetOf(&A::mChildren), sizeof(std::map<TOgreName, OgreObject*>),
        Property::PF_OUTPUT | Property::PF_TRANSIENT, TOgreName("Children"), "Children", TOgreName("Node"), nullptr));
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
