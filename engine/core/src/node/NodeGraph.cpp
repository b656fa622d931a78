#include "engine/core/node/NodeGraph.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/node/ComputeNode.h"
#include "engine/core/node/Plug.h"
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/proppath/PropertyPath.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <algorithm>

namespace Ogre
{
namespace
{
bool eraseFirst(NodeGraph::NodeList& list, const ComputeNode* node)
{
    auto found = std::find(list.begin(), list.end(), node);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}
} // namespace

NodeGraph::~NodeGraph()
{
    clear();
}

bool NodeGraph::addNode(ComputeNode* node)
{
    if (!node || containsNode(node))
        return false;
    if (mNodes.size() >= MAX_NODES)
    {
        engineLog(ENGINE_LOG_ERROR, "NodeGraph [" + mName.toString() + "] holds " + std::to_string(MAX_NODES) +
                                        " nodes, no more can be saved: node " + node->getName().toString() +
                                        " refused");
        return false;
    }
    mNodes.push_back(node);
    mNodeSet.insert(node);
    return true;
}

bool NodeGraph::addOutputNode(ComputeNode* node)
{
    if (!node || std::find(mOutputNodes.begin(), mOutputNodes.end(), node) != mOutputNodes.end())
        return false;
    mOutputNodes.push_back(node);
    return true;
}

bool NodeGraph::removeNode(ComputeNode* node)
{
    if (!eraseFirst(mNodes, node))
        return false;
    mNodeSet.erase(node);
    // The caller may destroy the node now: no output link may stay behind.
    eraseFirst(mOutputNodes, node);
    return true;
}

bool NodeGraph::removeNode(const TOgreName& name)
{
    ComputeNode* node = getNode(name);
    return node && removeNode(node);
}

bool NodeGraph::removeOutputNode(ComputeNode* node)
{
    return eraseFirst(mOutputNodes, node);
}

ComputeNode* NodeGraph::getNode(const TOgreName& name) const
{
    for (ComputeNode* node : mNodes)
        if (node->getName() == name)
            return node;
    return nullptr;
}

ComputeNode* NodeGraph::createNode(const TOgreName& className, const TOgreName& nodeName)
{
    ObjectFactory* factory = OgreObject::getFactory(className);
    if (!factory)
        return nullptr;
    OgreObject* object = factory->createInstance(nodeName);
    ComputeNode* node = ComputeNode::castFrom(object);
    if (!node)
    {
        if (object)
            factory->destroyInstance(object);
        return nullptr;
    }
    if (!addNode(node))
    {
        factory->destroyInstance(node);
        return nullptr;
    }
    return node;
}

void NodeGraph::destroyThroughFactory(ComputeNode* node)
{
    // Never throws: graphs are destroyed from destructors, also after the node
    // factories were unregistered.
    if (OgreObject::destroyObject(node))
        return;
    engineLog(ENGINE_LOG_ERROR, "NodeGraph: no factory for class " +
                                    node->getClassInfo()->getName().toString() + ", node " +
                                    node->getName().toString() + " destroyed through its destructor");
    delete node;
}

bool NodeGraph::destroyNode(const TOgreName& name)
{
    ComputeNode* node = getNode(name);
    if (!node)
        return false;
    eraseFirst(mOutputNodes, node);
    destroyThroughFactory(node);
    eraseFirst(mNodes, node);
    mNodeSet.erase(node);
    return true;
}

void NodeGraph::clear()
{
    // Output nodes are among the nodes being destroyed.
    mOutputNodes.clear();
    NodeList nodes;
    nodes.swap(mNodes);
    mNodeSet.clear();
    for (ComputeNode* node : nodes)
        destroyThroughFactory(node);
}

void NodeGraph::update()
{
    if (!mEnabled)
        return;
    for (ComputeNode* node : mOutputNodes)
        for (Plug* plug : node->getPlugs())
            if (plug->isOutput())
                plug->update();
}

bool NodeGraph::save(Stream& stream)
{
    if (mNodes.size() > MAX_NODES)
    {
        engineLog(ENGINE_LOG_ERROR, "NodeGraph [" + mName.toString() + "] has too many nodes to save");
        return false;
    }
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    const std::uint32_t header = static_cast<std::uint32_t>(mNodes.size()) | (std::uint32_t(FORMAT_VERSION) << 16);
    serialiser.writeData(&header, sizeof(header), 1);
    for (const ComputeNode* node : mNodes)
    {
        const std::uint32_t key = stream.getObjectKey(node);
        serialiser.writeData(&key, sizeof(key), 1);
    }
    const std::uint32_t outputCount = static_cast<std::uint32_t>(mOutputNodes.size());
    serialiser.writeData(&outputCount, sizeof(outputCount), 1);
    for (const ComputeNode* node : mOutputNodes)
    {
        const std::uint32_t key = stream.getObjectKey(node);
        serialiser.writeData(&key, sizeof(key), 1);
        std::vector<std::string> paths;
        for (const Plug* plug : node->getPlugs())
            if (plug->isOutput())
                paths.push_back(PropertyPath::fullName(plug->getProperty()));
        const std::uint32_t pathCount = static_cast<std::uint32_t>(paths.size());
        serialiser.writeData(&pathCount, sizeof(pathCount), 1);
        for (const std::string& path : paths)
            serialiser.write(&path);
    }
    return true;
}

bool NodeGraph::addToStream(Stream& stream, std::uint8_t include)
{
    if (!OgreObject::addToStream(stream, include))
        return false;
    for (ComputeNode* node : mNodes)
        node->addToStream(stream, 0);
    return true;
}

bool NodeGraph::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    std::uint32_t header = 0;
    serialiser.readData(&header, sizeof(header), 1);
    const std::uint32_t nodeCount = header & 0xFFFF;
    const std::uint32_t version = header >> 16;
    serialiser.checkCount(nodeCount, sizeof(std::uint32_t));
    linker->addReference(nodeCount);
    for (std::uint32_t i = 0; i < nodeCount; ++i)
    {
        std::uint32_t key = 0;
        serialiser.readData(&key, sizeof(key), 1);
        linker->addReference(key);
    }
    std::uint32_t outputCount = 0;
    serialiser.readData(&outputCount, sizeof(outputCount), 1);
    serialiser.checkCount(outputCount, sizeof(std::uint32_t));
    linker->addReference(outputCount);
    mPendingPaths.clear();
    for (std::uint32_t i = 0; i < outputCount; ++i)
    {
        std::uint32_t key = 0;
        serialiser.readData(&key, sizeof(key), 1);
        std::uint32_t pathCount = 0;
        if (version >= 1)
        {
            serialiser.readData(&pathCount, sizeof(pathCount), 1);
            serialiser.checkCount(pathCount, sizeof(std::uint32_t));
            for (std::uint32_t p = 0; p < pathCount; ++p)
            {
                std::string path;
                serialiser.read(&path);
                mPendingPaths.push_back(path);
            }
        }
        linker->addReference(key);
        linker->addReference(pathCount);
    }
    return true;
}

bool NodeGraph::postLoad(Stream& stream, Linker* linker)
{
    if (!linker)
        return true;
    const std::uint32_t nodeCount = linker->nextReference();
    for (std::uint32_t i = 0; i < nodeCount; ++i)
    {
        ComputeNode* node = ComputeNode::castFrom(stream.getObject(linker->nextReference()));
        if (node)
            addNode(node);
    }
    const std::uint32_t outputCount = linker->nextReference();
    std::size_t nextPath = 0;
    for (std::uint32_t i = 0; i < outputCount; ++i)
    {
        ComputeNode* node = ComputeNode::castFrom(stream.getObject(linker->nextReference()));
        const std::uint32_t pathCount = linker->nextReference();
        if (node)
            addOutputNode(node);
        for (std::uint32_t p = 0; p < pathCount && nextPath < mPendingPaths.size(); ++p, ++nextPath)
        {
            if (!node)
                continue;
            PropertyPath path;
            path.setPath(mPendingPaths[nextPath]);
            OgreObject* owner = nullptr;
            void* address = nullptr;
            Property* property = nullptr;
            if (PropertyPath::parsePath(node, path, owner, address, property) && property)
                node->createPlug(property);
        }
    }
    mPendingPaths.clear();
    return true;
}
} // namespace Ogre
