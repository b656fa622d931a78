#pragma once
#include "engine/core/iterator/VectorIterator.h"
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/object/OgreObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class Plug;

// A reflected object whose properties can be wired to other nodes' properties through
// plugs. Plugs are made on demand and owned by the node; an output is computed by
// compute when it is read after one of its inputs changed.
class ComputeNode : public OgreObject
{
    OGRE_DECLARE_CLASS(ComputeNode)

public:
    using PlugList = std::vector<Plug*, STLAllocator<Plug*>>;
    using PlugIterator = Ext::VectorIterator<PlugList>;

    // Named "ComputeNode" with the next number of the process-wide node counter.
    ComputeNode();
    explicit ComputeNode(const TOgreName& name);
    // Deletes every plug (which disconnects it).
    ~ComputeNode() override;

    // The key and name, the inputs (saveInputs), then the input connections: a count and
    // per connection the source node's key, the input's path and the source's path.
    bool save(Stream& stream) override;
    // Reads what save wrote; the connections are made in postLoad.
    bool load(Stream& stream, Linker* linker) override;
    // Adds the node and every node that feeds it.
    bool addToStream(Stream& stream, std::uint8_t include) override;
    bool postLoad(Stream& stream, Linker* linker) override;

    // Brings the output plug's value up to date from the node's input fields.
    virtual void compute(Plug* plug) = 0;
    // The node's own property set (nearest class that has one) in order, outputs,
    // containers and object references left out.
    virtual bool saveInputs(Ext::StreamSerialiser& serialiser);
    virtual bool loadInputs(Ext::StreamSerialiser& serialiser);
    // A new plug for the property, with the plugs of the properties it depends on.
    virtual Plug* getPlug(Property* property);

    // The node's plug for the property, made when missing.
    Plug* createPlug(Property* property);
    bool hasPlug(const Property* property) const;
    Plug* findPlug(const Property* property) const;
    PlugIterator getPlugIterator() { return PlugIterator(mPlugs); }
    const PlugList& getPlugs() const { return mPlugs; }
    // Deletes the plug when it is one of this node's.
    void removePlug(Plug* plug);
    unsigned getOutputPlugCount() const;
    // Sets dirty the outputs that depend on the input (all outputs for null).
    void setOutputsDirty(Plug* input);
    // Updates every dirty output plug.
    void updateOutputs();

    // Feeds the input property from the source node's property when that is an output.
    void connect(Property* input, Property* source, ComputeNode* sourceNode);
    void connectByPath(const std::string& inputPath, const std::string& sourcePath, ComputeNode* sourceNode);
    void disconnectInput(Property* property);
    void disconnectInputByPath(const std::string& path);
    void disconnectInputPlug(Plug* plug);

    // Whether B's plug is the source of A's plug (no plug is made).
    static bool isConnected(ComputeNode* nodeA, const std::string& pathA, const std::string& pathB,
                            ComputeNode* nodeB);
    // Whether A's plug is upstream of B's plug (no plug is made).
    static bool reaches(ComputeNode* nodeA, const std::string& pathA, const std::string& pathB, ComputeNode* nodeB);

    // The object that holds this node; never read by the node.
    void* getOwner() const { return mOwner; }
    void setOwner(void* owner) { mOwner = owner; }

    // The name number the next unnamed node gets.
    static std::uint32_t getNodeCounter();

private:
    struct PendingConnections;

    // The property a path resolves to on this node; null when it does not resolve.
    Property* resolve(const std::string& path);
    // The inputs that saveInputs stores, with their fields.
    template <class Visit> void forEachStoredInput(Visit visit);

    PlugList mPlugs;
    void* mOwner = nullptr;
    // Connections read by load, made by postLoad.
    std::unique_ptr<PendingConnections> mPending;
};
} // namespace Ogre
