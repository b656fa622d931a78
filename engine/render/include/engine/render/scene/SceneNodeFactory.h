#pragma once
#include "engine/render/reflect/NamedEntryFactory.h"

namespace Ogre
{
namespace Ext
{
// Scene nodes by class name, made in the scene manager RenderObjectMakers names, under
// their saved names when loaded from a stream. OGRE's node is abstract: the factory of
// "Node" makes scene nodes too, which read a plain node's entry (its name only).
class SceneNodeFactory : public NamedEntryFactory
{
public:
    explicit SceneNodeFactory(bool plainNodes) : mPlainNodes(plainNodes) {}

    // Destroys the node with its adapter.
    void destroyInstance(OgreObject* object) override;

protected:
    // Null, with a log line, without a scene manager or when the name is taken.
    OgreObject* createNamed(const TOgreName& name, StreamSerialiser* head) override;

private:
    bool mPlainNodes;
};
} // namespace Ext
} // namespace Ogre
