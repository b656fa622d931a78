#include "engine/animation/resource/AnimTreeResource.h"

#include "engine/animation/tree/AnimNode.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include <algorithm>

namespace Ogre
{
AnimTreeResource::AnimTreeResource(const TOgreName& name)
{
    OgreObject::mName = name;
}

AnimTreeResource::AnimTreeResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle)
    : Ext::Resource(creator, name, handle)
{
}

AnimTreeResource::~AnimTreeResource()
{
    destroyAllNodes();
}

std::int32_t AnimTreeResource::indexOfNode(const AnimNode* node) const
{
    auto it = std::find(mNodes.begin(), mNodes.end(), node);
    return it == mNodes.end() ? -1 : static_cast<std::int32_t>(it - mNodes.begin());
}

AnimNode* AnimTreeResource::findNode(const TOgreName& name) const
{
    for (AnimNode* node : mNodes)
        if (node && node->getName() == name)
            return node;
    return nullptr;
}

void AnimTreeResource::removeNode(AnimNode* node)
{
    const std::int32_t index = indexOfNode(node);
    if (index >= 0)
        removeNodeAt(static_cast<std::uint32_t>(index));
}

void AnimTreeResource::removeNodeAt(std::uint32_t index)
{
    if (index >= mNodes.size())
        return;
    AnimNode* node = mNodes[index];
    mNodes.erase(mNodes.begin() + index);
    if (node == mRoot)
        mRoot = nullptr;
    if (node)
        OgreObject::destroyObject(node);
}

void AnimTreeResource::detachNode(AnimNode* node)
{
    auto it = std::find(mNodes.begin(), mNodes.end(), node);
    if (it != mNodes.end())
        mNodes.erase(it);
}

void AnimTreeResource::detachNodeAt(std::uint32_t index)
{
    if (index < mNodes.size())
        mNodes.erase(mNodes.begin() + index);
}

void AnimTreeResource::destroyAllNodes()
{
    mRoot = nullptr;
    NodeList nodes;
    nodes.swap(mNodes);
    // Unlink first, so no node's destructor reaches a neighbour already gone.
    for (AnimNode* node : nodes)
        if (node)
            node->clearInputs();
    for (AnimNode* node : nodes)
        if (node && !OgreObject::destroyObject(node))
            delete node; // a kind whose factory is gone still goes
}

void AnimTreeResource::takeNodesFrom(AnimTreeResource& other)
{
    destroyAllNodes();
    mNodes.swap(other.mNodes);
    mRoot = other.mRoot;
    other.mRoot = nullptr;
}

AnimTreeResourcePtr AnimTreeResource::clone() const
{
    Ext::DataStreamPtr data(new DynamicMemoryDataStream(1024));
    {
        Stream writer(data);
        const_cast<AnimTreeResource*>(this)->addToStream(writer, 1);
        if (!writer.save())
        {
            engineLog(ENGINE_LOG_ERROR, "AnimTreeResource::clone: [" + OgreObject::getName().toString() + "] not saved");
            return AnimTreeResourcePtr();
        }
    }
    data->seek(0);
    Stream reader(data);
    try
    {
        if (!reader.loadAll())
            return AnimTreeResourcePtr();
    }
    catch (const std::exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, std::string("AnimTreeResource::clone: ") + e.what());
        return AnimTreeResourcePtr();
    }
    const Stream::Bag& bag = reader.getBag();
    AnimTreeResource* tree = bag.empty() ? nullptr : AnimTreeResource::castFrom(bag.front().object);
    AnimTreeResourcePtr copy(tree);
    for (std::size_t i = tree ? 1 : 0; i < bag.size(); ++i)
    {
        OgreObject* object = bag[i].object;
        if (!object || reader.isHandleOwned(object))
            continue;
        AnimNode* node = AnimNode::castFrom(object);
        // Nodes reached through inputs but not listed still belong to the copy.
        if (tree && node)
        {
            if (tree->indexOfNode(node) < 0)
                tree->addNode(node);
            continue;
        }
        if (node)
            node->clearInputs();
        if (!OgreObject::destroyObject(object))
            delete object;
    }
    return copy;
}

bool AnimTreeResource::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    saveProperties(serialiser);
    const std::uint32_t count = static_cast<std::uint32_t>(mNodes.size());
    serialiser.write(&count);
    for (const AnimNode* node : mNodes)
    {
        const std::uint32_t key = stream.getObjectKey(node);
        serialiser.write(&key);
    }
    const std::uint32_t root = stream.getObjectKey(mRoot);
    serialiser.write(&root);
    return true;
}

bool AnimTreeResource::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    loadProperties(serialiser);
    std::uint32_t count = 0;
    serialiser.read(&count);
    serialiser.checkCount(count, sizeof(std::uint32_t));
    linker->addReference(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::uint32_t key = 0;
        serialiser.read(&key);
        linker->addReference(key);
    }
    std::uint32_t root = 0;
    serialiser.read(&root);
    linker->addReference(root);
    return true;
}

bool AnimTreeResource::postLoad(Stream& stream, Linker* linker)
{
    if (!linker)
        return true;
    const std::uint32_t count = linker->nextReference();
    for (std::uint32_t i = 0; i < count; ++i)
    {
        AnimNode* node = AnimNode::castFrom(stream.getObject(linker->nextReference()));
        // A node listed twice would be destroyed twice.
        if (node && indexOfNode(node) < 0)
            mNodes.push_back(node);
    }
    AnimNode* root = AnimNode::castFrom(stream.getObject(linker->nextReference()));
    if (root && indexOfNode(root) >= 0)
        mRoot = root;
    return true;
}

bool AnimTreeResource::addToStream(Stream& stream, std::uint8_t include)
{
    if (!stream.addObject(this, true, include))
        return false;
    for (AnimNode* node : mNodes)
        if (node)
            node->addToStream(stream, 0);
    return true;
}
} // namespace Ogre
