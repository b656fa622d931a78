#pragma once
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
class NodeGraph;

// Makes node graphs; registered under "NodeGraph" by the node-graph registry.
class NodeGraphFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
    // A graph read from the stream (null when its load fails); registered when the
    // stream's user object "ComputeNodeManager" is set and its name is free.
    OgreObject* createAndLoad(Stream& stream) override;
};
} // namespace Ogre
