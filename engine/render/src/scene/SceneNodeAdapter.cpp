#include "engine/render/scene/SceneNodeAdapter.h"

#include "engine/core/propcontainer/ObjectMapProperty.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/scene/MovableObjectAdapter.h"

#include <OgreMovableObject.h>
#include <OgreSceneNode.h>

namespace Ogre
{
namespace Ext
{
SceneNodeAdapter::SceneNodeAdapter(Ogre::SceneNode* node) : NodeAdapter(node)
{
}

Ogre::SceneNode& SceneNodeAdapter::getSceneNode() const
{
    return *static_cast<Ogre::SceneNode*>(static_cast<Node*>(mTarget));
}

void SceneNodeAdapter::refreshChildren()
{
    NodeAdapter::refreshChildren();
    mAttached.clear();
    for (MovableObject* object : getSceneNode().getAttachedObjects())
        mAttached[TOgreName(object->getName())] = MovableObjectAdapter::of(object);
}

void SceneNodeAdapter::createPropertySet()
{
    using A = SceneNodeAdapter;
    RenderPropertySetBuilder<A> b("SceneNode", "Node");
    b.value<BoolProperty, bool>("ShowBounding", "显示包围盒", [](A& a) { return a.getSceneNode().getShowBoundingBox(); },
                                [](A& a, const bool& v) { a.getSceneNode().showBoundingBox(v); });
    b.add(new ObjectMapProperty<std::map<TOgreName, OgreObject*>>(
        nullptr, new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", TOgreName()),
        NodePropertySetBuilder::offsetOf(&A::mAttached), sizeof(std::map<TOgreName, OgreObject*>),
        Property::PF_OUTPUT | Property::PF_TRANSIENT, TOgreName("AttachObjects"), "AttachObjects",
        TOgreName("SceneNode"), nullptr));
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
