#include "engine/core/node/NodeGraphRegistry.h"

#include "engine/core/node/NodeGraph.h"
#include "engine/core/node/NodeGraphFactory.h"
#include "engine/core/object/OgreObject.h"

#include <algorithm>

namespace Ogre
{
NodeGraphRegistry* NodeGraphRegistry::msSingleton = nullptr;

NodeGraphRegistry::NodeGraphRegistry() : mFactory(new NodeGraphFactory)
{
    msSingleton = this;
    OgreObject::registerOgreFactory(NodeGraph::getStaticClassInfo(), mFactory);
}

NodeGraphRegistry::~NodeGraphRegistry()
{
    destroyAllGraphs();
    OgreObject::unregisterOgreFactory(NodeGraph::getStaticClassInfo());
    delete mFactory;
    if (msSingleton == this)
        msSingleton = nullptr;
}

NodeGraphRegistry* NodeGraphRegistry::getSingletonPtr()
{
    return msSingleton;
}

NodeGraphRegistry::EntryList::iterator NodeGraphRegistry::lowerBound(const TOgreName& name)
{
    return std::lower_bound(mGraphs.begin(), mGraphs.end(), name,
                            [](const Entry& entry, const TOgreName& key) { return entry.name < key; });
}

NodeGraphRegistry::EntryList::const_iterator NodeGraphRegistry::find(const TOgreName& name) const
{
    auto found = std::lower_bound(mGraphs.begin(), mGraphs.end(), name,
                                  [](const Entry& entry, const TOgreName& key) { return entry.name < key; });
    return (found != mGraphs.end() && found->name == name) ? found : mGraphs.end();
}

bool NodeGraphRegistry::store(NodeGraph* graph)
{
    auto at = lowerBound(graph->getName());
    if (at != mGraphs.end() && at->name == graph->getName())
    {
        if (at->graph)
            return false;
        at->graph = graph;
    }
    else
    {
        mGraphs.insert(at, Entry{graph->getName(), graph});
    }
    if (mListener)
        mListener->graphAdded(graph);
    return true;
}

NodeGraph* NodeGraphRegistry::createGraph(const TOgreName& name)
{
    auto found = find(name);
    if (found != mGraphs.end() && found->graph)
        return nullptr;
    NodeGraph* graph = new NodeGraph(name);
    store(graph);
    return graph;
}

bool NodeGraphRegistry::addGraph(NodeGraph* graph)
{
    return graph && store(graph);
}

NodeGraph* NodeGraphRegistry::findGraph(const TOgreName& name) const
{
    auto found = find(name);
    return found != mGraphs.end() ? found->graph : nullptr;
}

bool NodeGraphRegistry::renameGraph(const TOgreName& oldName, const TOgreName& newName)
{
    if (oldName == newName || findGraph(newName))
        return false;
    auto old = lowerBound(oldName);
    if (old == mGraphs.end() || old->name != oldName)
        return false;
    NodeGraph* graph = old->graph;
    mGraphs.erase(old);
    if (graph)
    {
        graph->setName(newName);
        auto at = lowerBound(newName);
        if (at != mGraphs.end() && at->name == newName)
            at->graph = graph;
        else
            mGraphs.insert(at, Entry{newName, graph});
    }
    return true;
}

bool NodeGraphRegistry::destroyGraph(NodeGraph* graph)
{
    if (!graph)
        return false;
    auto at = lowerBound(graph->getName());
    if (at == mGraphs.end() || at->name != graph->getName() || at->graph != graph)
        return false;
    if (mListener)
        mListener->graphRemoved(graph);
    mGraphs.erase(at);
    graph->clear();
    delete graph;
    return true;
}

void NodeGraphRegistry::destroyAllGraphs()
{
    for (Entry& entry : mGraphs)
        delete entry.graph;
    mGraphs.clear();
}

void NodeGraphRegistry::updateAll()
{
    for (Entry& entry : mGraphs)
        if (entry.graph)
            entry.graph->update();
}
} // namespace Ogre
