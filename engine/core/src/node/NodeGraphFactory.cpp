#include "engine/core/node/NodeGraphFactory.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodeGraph.h"
#include "engine/core/node/NodeGraphRegistry.h"
#include "engine/core/stream/Stream.h"

namespace Ogre
{
OgreObject* NodeGraphFactory::createInstance(const TOgreName& name)
{
    return new NodeGraph(name);
}

OgreObject* NodeGraphFactory::createAndLoad(Stream& stream)
{
    NodeGraph* graph = static_cast<NodeGraph*>(ObjectFactory::createAndLoad(stream));
    if (!graph)
        return nullptr;
    if (stream.getUserObject(TOgreName("ComputeNodeManager")))
    {
        NodeGraphRegistry* registry = NodeGraphRegistry::getSingletonPtr();
        if (!registry)
            engineLog(ENGINE_LOG_ERROR, "NodeGraph [" + graph->getName().toString() + "] loaded without a registry");
        else if (!registry->addGraph(graph))
            engineLog(ENGINE_LOG_ERROR, "NodeGraph [" + graph->getName().toString() + "] 已经存在!");
    }
    return graph;
}
} // namespace Ogre
