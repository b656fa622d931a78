#pragma once
#include "engine/render/resource/Resource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ogre
{
class AnimNode;
class AnimTreeResource;
using AnimTreeResourcePtr = std::shared_ptr<AnimTreeResource>;

// An authored animation tree: owns every node of the tree and points at its root.
// Nothing plays the resource itself; its users work on deep copies (clone).
class AnimTreeResource : public Ext::Resource
{
    OGRE_DECLARE_CLASS(AnimTreeResource)
public:
    using NodeList = std::vector<AnimNode*>;

    // The nameless form a stream load fills.
    explicit AnimTreeResource(const TOgreName& name = TOgreName());
    AnimTreeResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle);
    ~AnimTreeResource() override;

    void addNode(AnimNode* node) { mNodes.push_back(node); }
    std::uint32_t getNodeCount() const { return static_cast<std::uint32_t>(mNodes.size()); }
    AnimNode* getNode(std::uint32_t index) const { return index < mNodes.size() ? mNodes[index] : nullptr; }
    std::int32_t indexOfNode(const AnimNode* node) const;
    AnimNode* findNode(const TOgreName& name) const;
    const NodeList& getNodes() const { return mNodes; }
    // Destroys the node; clears the root when it was the root.
    void removeNode(AnimNode* node);
    void removeNodeAt(std::uint32_t index);
    // Out of the list without destroying; the root pointer stays.
    void detachNode(AnimNode* node);
    void detachNodeAt(std::uint32_t index);
    void destroyAllNodes();
    void clearNodes() { mNodes.clear(); }
    AnimNode* getRoot() const { return mRoot; }
    void setRoot(AnimNode* root) { mRoot = root; }

    // A deep copy through an object stream in memory; empty when the copy yields no tree.
    AnimTreeResourcePtr clone() const;
    // Takes the other tree's nodes and root; the other is left empty.
    void takeNodesFrom(AnimTreeResource& other);

    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;
    using Ext::Resource::load;
    bool postLoad(Stream& stream, Linker* linker) override;
    bool addToStream(Stream& stream, std::uint8_t include) override;

protected:
    void loadImpl() override {}
    void unloadImpl() override {}
    size_t calculateSize() const override { return 0; }

private:
    NodeList mNodes;
    AnimNode* mRoot = nullptr;
};
} // namespace Ogre
