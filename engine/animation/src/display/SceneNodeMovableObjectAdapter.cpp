#include "engine/animation/display/SceneNodeMovableObjectAdapter.h"

#include "engine/animation/display/SceneNodeMovableObject.h"
#include "display/MovableAdapterOf.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/scene/NodeAdapter.h"

#include <OgreSceneNode.h>

namespace Ogre
{
namespace Ext
{
SceneNodeMovableObjectAdapter::SceneNodeMovableObjectAdapter(SceneNodeMovableObject* proxy)
    : MovableObjectAdapter(proxy)
{
}

SceneNodeMovableObject& SceneNodeMovableObjectAdapter::getProxy() const
{
    return static_cast<SceneNodeMovableObject&>(get());
}

SceneNodeMovableObjectAdapter* SceneNodeMovableObjectAdapter::of(SceneNodeMovableObject* proxy)
{
    return movableAdapterOf<SceneNodeMovableObjectAdapter>(proxy);
}

void SceneNodeMovableObjectAdapter::createPropertySet()
{
    using A = SceneNodeMovableObjectAdapter;
    RenderPropertySetBuilder<A> b("SceneNodeMovableObject", "MovableObject");
    // The subtree is the scene's: referred to, never owned or stored by the proxy.
    b.reference("AttachSceneNode", "AttachSceneNode",
                [](A& a) -> OgreObject* { return NodeAdapter::of(a.getProxy().getAttachSceneNode()); },
                Property::PF_TRANSIENT);
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
