#pragma once
#include "engine/render/scene/NodeAdapter.h"

namespace Ogre
{
class SceneNode;

namespace Ext
{
// The reflected form of an OGRE scene node ("SceneNode", under "Node").
class SceneNodeAdapter : public NodeAdapter
{
    OGRE_DECLARE_CLASS(SceneNodeAdapter)

public:
    explicit SceneNodeAdapter(Ogre::SceneNode* node);

    static void createPropertySet();

    Ogre::SceneNode& getSceneNode() const;
    void refreshChildren() override;

    std::map<TOgreName, OgreObject*> mAttached;
};
} // namespace Ext
} // namespace Ogre
