#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/memory/STLAllocator.h"

#include <OgrePrerequisites.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class ComputeNode;
class OgreObject;
class PlugDataConverter;
class Property;

// The connection point of one property of a compute node. An output plug (its property
// has the output flag) feeds any number of input plugs; an input plug takes its value
// from at most one output plug. Values are pulled: writing sets plugs dirty downstream,
// update brings a plug up to date from upstream.
class Plug : public Ext::GeneralAllocatedObject
{
public:
    using PlugVector = std::vector<Plug*, STLAllocator<Plug*>>;

    enum State : std::int32_t
    {
        CLEAN = 0,
        DIRTY = 1,
        UPDATING = 2,
    };

    // Resolves the dotted path against the node; ItemIdentityException "can't find
    // property, wrong property path. " when it does not resolve.
    Plug(const std::string& path, ComputeNode* node);
    // A null address stands for the node's address plus the property's offset.
    Plug(ComputeNode* node, Property* property, void* valueAddress = nullptr);
    // Disconnects the plug from its source and its destinations.
    virtual ~Plug();
    Plug(const Plug&) = delete;
    Plug& operator=(const Plug&) = delete;

    // True when the update met a plug already being updated (a loop).
    bool update();
    // False: clean. True: dirty, passed on downstream (outputs to their destinations,
    // inputs to the outputs of their node that depend on them) unless already dirty.
    void setDirty(bool dirty);

    // Takes the source when the converter accepts the pair (leaving an earlier source);
    // sets this plug dirty in every case.
    void setSource(Plug* source);
    // The same without setting anything dirty; whether the converter accepted.
    bool trySetSource(Plug* source);
    // An output drops all its destinations; an input leaves its source.
    void disconnect();
    // Appends the target to this output's destinations; nothing on an input.
    void connect(Plug* target);
    // Removes the first occurrence of the input from this output's destinations.
    void removeDestination(Plug* input);

    bool isConnectedTo(const Plug* plug) const { return mSource == plug; }
    bool dependsOn(const Plug* plug) const;
    void addDependency(Plug* plug) { mDependencies.push_back(plug); }
    void removeDependency(const Plug* plug);
    // Whether the plug can be reached from this one along the flow of data; ends on
    // loops.
    bool isUpstreamOf(const Plug* plug) const;

    std::string getValueAsString() const;
    float getValueAsReal() const;
    std::int32_t getValueAsInt() const;

    // Each writes what the property's type takes, then sets the plug dirty.
    void setValue(const std::string& text);
    void setValue(const Vector2& value);
    void setValue(const Vector3& value);
    void setValue(OgreObject* object);
    void setValue(float value);
    void setValue(std::int32_t value);

    void* getValueAddress() const;
    Property* getProperty() const { return mProperty; }
    ComputeNode* getNode() const { return mNode; }
    Plug* getSource() const { return mSource; }
    const PlugVector* getDestinations() const { return mDestinations; }
    const PlugVector& getDependencies() const { return mDependencies; }
    PlugDataConverter* getConverter() const { return mConverter; }
    void setConverter(PlugDataConverter* converter) { mConverter = converter; }
    std::int32_t getState() const { return mState; }
    // Taken from the property's flags when the plug is made: a plug may outlive its
    // property (nodes destroyed after the engine shut down) and is still taken apart.
    bool isOutput() const { return mOutput; }

private:
    bool isUpstreamOf(const Plug* plug, std::vector<const Plug*>& visited) const;

    PlugDataConverter* mConverter;
    ComputeNode* mNode;
    Property* mProperty = nullptr;
    void* mValueAddress = nullptr;
    PlugVector mDependencies;
    Plug* mSource = nullptr;
    PlugVector* mDestinations = nullptr;
    std::int32_t mState = DIRTY;
    bool mOutput = false;
};
} // namespace Ogre
