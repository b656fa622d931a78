#include "engine/core/node/ComputeNode.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/node/Plug.h"
#include "engine/core/property/Property.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/proppath/PropertyPath.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace Ogre
{
namespace
{
std::atomic<std::uint32_t> s_nodeCounter{0};

TOgreName nextNodeName()
{
    return TOgreName("ComputeNode", static_cast<std::int32_t>(s_nodeCounter.fetch_add(1)));
}

// Smallest stored size of one connection record: key and two empty strings.
constexpr std::size_t CONNECTION_RECORD_MIN = 12;
} // namespace

struct ComputeNode::PendingConnections
{
    std::vector<std::string> inputPaths;
    std::vector<std::string> sourcePaths;
};

ComputeNode::ComputeNode() : OgreObject(nextNodeName()) {}

ComputeNode::ComputeNode(const TOgreName& name) : OgreObject(name)
{
    s_nodeCounter.fetch_add(1);
}

ComputeNode::~ComputeNode()
{
    for (Plug* plug : mPlugs)
        delete plug;
    mPlugs.clear();
}

std::uint32_t ComputeNode::getNodeCounter()
{
    return s_nodeCounter.load();
}

Plug* ComputeNode::getPlug(Property* property)
{
    Plug* plug = new Plug(PropertyPath::fullName(property), this);
    for (Property* dependency : property->getDependencies())
        if (Plug* input = createPlug(dependency))
            plug->addDependency(input);
    return plug;
}

Plug* ComputeNode::findPlug(const Property* property) const
{
    for (Plug* plug : mPlugs)
        if (plug->getProperty() == property)
            return plug;
    return nullptr;
}

Plug* ComputeNode::createPlug(Property* property)
{
    if (!property)
    {
        engineLog(ENGINE_LOG_ERROR, "ComputeNode::createPlug " + getName().toString() + ": no property");
        return nullptr;
    }
    if (Plug* plug = findPlug(property))
        return plug;
    Plug* plug = getPlug(property);
    mPlugs.push_back(plug);
    return plug;
}

bool ComputeNode::hasPlug(const Property* property) const
{
    return findPlug(property) != nullptr;
}

void ComputeNode::removePlug(Plug* plug)
{
    auto found = std::find(mPlugs.begin(), mPlugs.end(), plug);
    if (found == mPlugs.end())
        return;
    mPlugs.erase(found);
    // No output of this node may keep it as a dependency.
    for (Plug* other : mPlugs)
        other->removeDependency(plug);
    delete plug;
}

unsigned ComputeNode::getOutputPlugCount() const
{
    return static_cast<unsigned>(
        std::count_if(mPlugs.begin(), mPlugs.end(), [](const Plug* plug) { return plug->isOutput(); }));
}

void ComputeNode::setOutputsDirty(Plug* input)
{
    for (Plug* plug : mPlugs)
        if (plug->isOutput() && (!input || plug->dependsOn(input)))
            plug->setDirty(true);
}

void ComputeNode::updateOutputs()
{
    for (Plug* plug : mPlugs)
        if (plug->isOutput() && plug->getState() == Plug::DIRTY)
            plug->update();
}

void ComputeNode::connect(Property* input, Property* source, ComputeNode* sourceNode)
{
    if (!input || !source || !sourceNode)
        return;
    Plug* inputPlug = createPlug(input);
    Plug* sourcePlug = sourceNode->createPlug(source);
    if (sourcePlug->isOutput())
        inputPlug->setSource(sourcePlug);
}

Property* ComputeNode::resolve(const std::string& path)
{
    PropertyPath parsed;
    parsed.setPath(path);
    OgreObject* owner = nullptr;
    void* address = nullptr;
    Property* property = nullptr;
    if (!PropertyPath::parsePath(this, parsed, owner, address, property))
        return nullptr;
    return property;
}

void ComputeNode::connectByPath(const std::string& inputPath, const std::string& sourcePath, ComputeNode* sourceNode)
{
    if (!sourceNode)
        return;
    Property* input = resolve(inputPath);
    Property* source = sourceNode->resolve(sourcePath);
    if (input && source)
        connect(input, source, sourceNode);
}

void ComputeNode::disconnectInput(Property* property)
{
    if (Plug* plug = findPlug(property))
        disconnectInputPlug(plug);
}

void ComputeNode::disconnectInputByPath(const std::string& path)
{
    if (Property* property = resolve(path))
        disconnectInput(property);
}

void ComputeNode::disconnectInputPlug(Plug* plug)
{
    if (plug && !plug->isOutput())
        plug->disconnect();
}

namespace
{
// The existing plugs of two paths on two nodes; false when either is missing.
bool findPlugPair(ComputeNode* nodeA, Property* a, ComputeNode* nodeB, Property* b, Plug*& plugA, Plug*& plugB)
{
    plugA = a ? nodeA->findPlug(a) : nullptr;
    plugB = b ? nodeB->findPlug(b) : nullptr;
    return plugA && plugB;
}
} // namespace

bool ComputeNode::isConnected(ComputeNode* nodeA, const std::string& pathA, const std::string& pathB,
                              ComputeNode* nodeB)
{
    Plug* plugA = nullptr;
    Plug* plugB = nullptr;
    return nodeA && nodeB &&
           findPlugPair(nodeA, nodeA->resolve(pathA), nodeB, nodeB->resolve(pathB), plugA, plugB) &&
           plugA->isConnectedTo(plugB);
}

bool ComputeNode::reaches(ComputeNode* nodeA, const std::string& pathA, const std::string& pathB, ComputeNode* nodeB)
{
    Plug* plugA = nullptr;
    Plug* plugB = nullptr;
    return nodeA && nodeB &&
           findPlugPair(nodeA, nodeA->resolve(pathA), nodeB, nodeB->resolve(pathB), plugA, plugB) &&
           plugA->isUpstreamOf(plugB);
}

template <class Visit> void ComputeNode::forEachStoredInput(Visit visit)
{
    const PropertySet* set = getPropertySet();
    if (!set)
        return;
    char* base = static_cast<char*>(getPropertyBase());
    for (const Property* property : set->getProperties())
    {
        const std::int32_t type = property->getType();
        if ((property->getFlags() & Property::PF_OUTPUT) || type == PT_Array || type == PT_Object)
            continue;
        visit(property, base + property->getOffset());
    }
}

bool ComputeNode::saveInputs(Ext::StreamSerialiser& serialiser)
{
    forEachStoredInput([&](const Property* property, void* field) { property->save(field, serialiser); });
    return true;
}

bool ComputeNode::loadInputs(Ext::StreamSerialiser& serialiser)
{
    forEachStoredInput([&](const Property* property, void* field) { property->load(field, serialiser); });
    return true;
}

bool ComputeNode::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    if (!saveInputs(serialiser))
        return false;
    std::vector<const Plug*> connected;
    for (const Plug* plug : mPlugs)
        if (!plug->isOutput() && plug->getSource() && plug->getSource()->getNode())
            connected.push_back(plug);
    const std::uint32_t count = static_cast<std::uint32_t>(connected.size());
    serialiser.writeData(&count, sizeof(count), 1);
    for (const Plug* plug : connected)
    {
        const std::uint32_t key = stream.getObjectKey(plug->getSource()->getNode());
        serialiser.writeData(&key, sizeof(key), 1);
        const std::string inputPath = PropertyPath::fullName(plug->getProperty());
        const std::string sourcePath = PropertyPath::fullName(plug->getSource()->getProperty());
        serialiser.write(&inputPath);
        serialiser.write(&sourcePath);
    }
    return true;
}

bool ComputeNode::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    if (!loadInputs(serialiser))
        return false;
    std::uint32_t count = 0;
    serialiser.readData(&count, sizeof(count), 1);
    // A count the data cannot hold is a damaged file.
    serialiser.checkCount(count, CONNECTION_RECORD_MIN);
    linker->addReference(count);
    if (count == 0)
        return true;
    mPending.reset(new PendingConnections);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::uint32_t key = 0;
        serialiser.readData(&key, sizeof(key), 1);
        std::string inputPath;
        std::string sourcePath;
        serialiser.read(&inputPath);
        serialiser.read(&sourcePath);
        mPending->inputPaths.push_back(inputPath);
        mPending->sourcePaths.push_back(sourcePath);
        linker->addReference(key);
    }
    return true;
}

bool ComputeNode::postLoad(Stream& stream, Linker* linker)
{
    const std::uint32_t count = linker ? linker->nextReference() : 0;
    std::unique_ptr<PendingConnections> pending = std::move(mPending);
    if (count == 0 || !pending || pending->inputPaths.size() != count)
        return true;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        ComputeNode* source = castFrom(stream.getObject(linker->nextReference()));
        if (source)
            connectByPath(pending->inputPaths[i], pending->sourcePaths[i], source);
    }
    return true;
}

bool ComputeNode::addToStream(Stream& stream, std::uint8_t include)
{
    if (!OgreObject::addToStream(stream, include))
        return false;
    for (const Plug* plug : mPlugs)
    {
        if (plug->isOutput() || !plug->getSource())
            continue;
        if (ComputeNode* source = plug->getSource()->getNode())
            source->addToStream(stream, 0);
    }
    return true;
}
} // namespace Ogre
