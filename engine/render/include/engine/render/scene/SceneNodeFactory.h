#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
namespace Ext
{
// Scene nodes by class name, made in the scene manager RenderObjectMakers names, under
// their saved names when loaded from a stream. OGRE's node is abstract: the factory of
// "Node" makes scene nodes too, which read a plain node's entry (its name only).
class SceneNodeFactory : public ObjectFactory
{
public:
    explicit SceneNodeFactory(bool plainNodes) : mPlainNodes(plainNodes) {}

    // Null, with a log line, without a scene manager or when the name is taken.
    OgreObject* createInstance(const TOgreName& name) override;
    OgreObject* createAndLoad(Stream& stream) override;
    // Destroys the node with its adapter.
    void destroyInstance(OgreObject* object) override;

private:
    bool mPlainNodes;
    // The node made from a stream entry's head, handed to the entry's load.
    OgreObject* mMadeForEntry = nullptr;
};
} // namespace Ext
} // namespace Ogre
