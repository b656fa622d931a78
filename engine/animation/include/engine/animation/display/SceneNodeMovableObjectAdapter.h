#pragma once
#include "engine/render/scene/MovableObjectAdapter.h"

namespace Ogre
{
class SceneNodeMovableObject;

namespace Ext
{
// The reflected form of a scene-node proxy ("SceneNodeMovableObject", under
// "MovableObject"): the scene node it stands for.
class SceneNodeMovableObjectAdapter : public MovableObjectAdapter
{
    OGRE_DECLARE_CLASS(SceneNodeMovableObjectAdapter)

public:
    explicit SceneNodeMovableObjectAdapter(SceneNodeMovableObject* proxy);

    static SceneNodeMovableObjectAdapter* of(SceneNodeMovableObject* proxy);
    static void createPropertySet();

    SceneNodeMovableObject& getProxy() const;
};
} // namespace Ext
} // namespace Ogre
