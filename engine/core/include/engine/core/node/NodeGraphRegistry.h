#pragma once
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/name/TOgreName.h"

#include <vector>

namespace Ogre
{
class NodeGraph;
class NodeGraphFactory;

// The process-wide graphs by name, kept in name order; owns the graphs registered in
// it. Created and destroyed by the base root; updated once per rendered frame.
class NodeGraphRegistry
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void graphRemoved(NodeGraph* graph) = 0;
        virtual void graphAdded(NodeGraph* graph) = 0;
    };

    struct Entry
    {
        TOgreName name;
        NodeGraph* graph;
    };
    using EntryList = std::vector<Entry, STLAllocator<Entry>>;

    // Registers the "NodeGraph" factory.
    NodeGraphRegistry();
    // Destroys every graph, unregisters and deletes the factory.
    ~NodeGraphRegistry();
    NodeGraphRegistry(const NodeGraphRegistry&) = delete;
    NodeGraphRegistry& operator=(const NodeGraphRegistry&) = delete;

    static NodeGraphRegistry* getSingletonPtr();

    // Null when the name holds a graph already.
    NodeGraph* createGraph(const TOgreName& name);
    // False when the graph's name holds a graph already.
    bool addGraph(NodeGraph* graph);
    NodeGraph* findGraph(const TOgreName& name) const;
    bool renameGraph(const TOgreName& oldName, const TOgreName& newName);
    // Clears and deletes a registered graph; false when it is not registered.
    bool destroyGraph(NodeGraph* graph);
    void destroyAllGraphs();
    void updateAll();

    const EntryList& getGraphs() const { return mGraphs; }
    void setListener(Listener* listener) { mListener = listener; }

private:
    EntryList::iterator lowerBound(const TOgreName& name);
    EntryList::const_iterator find(const TOgreName& name) const;
    bool store(NodeGraph* graph);

    EntryList mGraphs;
    Listener* mListener = nullptr;
    NodeGraphFactory* mFactory;
    static NodeGraphRegistry* msSingleton;
};
} // namespace Ogre
