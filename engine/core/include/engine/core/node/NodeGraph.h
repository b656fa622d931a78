#pragma once
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/object/OgreObject.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace Ogre
{
class ComputeNode;

// A named set of compute nodes that brings the output plugs of its output nodes up to
// date once per frame. The graph owns its nodes; output nodes are normally among them.
class NodeGraph : public OgreObject
{
    OGRE_DECLARE_CLASS(NodeGraph)

public:
    using NodeList = std::vector<ComputeNode*, STLAllocator<ComputeNode*>>;

    // The node count shares its stored word with the format version.
    static constexpr std::size_t MAX_NODES = 0xFFFF;
    static constexpr std::uint16_t FORMAT_VERSION = 1;

    NodeGraph() = default;
    explicit NodeGraph(const TOgreName& name) : OgreObject(name) {}
    // Destroys every node.
    ~NodeGraph() override;

    // False when the node is there already, or (logged) when the graph is full.
    bool addNode(ComputeNode* node);
    bool addOutputNode(ComputeNode* node);
    // Hands the node back to the caller: it leaves both lists and is not destroyed.
    bool removeNode(ComputeNode* node);
    bool removeNode(const TOgreName& name);
    bool removeOutputNode(ComputeNode* node);
    ComputeNode* getNode(const TOgreName& name) const;
    bool hasNode(const TOgreName& name) const { return getNode(name) != nullptr; }
    bool containsNode(const ComputeNode* node) const { return mNodeSet.count(node) != 0; }

    // A node made by the class's factory and kept; null for a class whose factory makes
    // no compute node, or when the graph is full. No factory: ItemIdentityException.
    ComputeNode* createNode(const TOgreName& className, const TOgreName& nodeName);
    // Destroys the first node of the name through its class's factory.
    bool destroyNode(const TOgreName& name);
    // Destroys every node; both lists are left empty.
    void clear();

    // Updates the output plugs of every output node, when enabled.
    void update();

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    const NodeList& getNodes() const { return mNodes; }
    const NodeList& getOutputNodes() const { return mOutputNodes; }

    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;
    bool addToStream(Stream& stream, std::uint8_t include) override;
    bool postLoad(Stream& stream, Linker* linker) override;

private:
    static void destroyThroughFactory(ComputeNode* node);

    bool mEnabled = true;
    NodeList mNodes;
    NodeList mOutputNodes;
    std::unordered_set<const ComputeNode*> mNodeSet;
    // Output plug paths read by load, used by postLoad.
    std::vector<std::string> mPendingPaths;
};
} // namespace Ogre
