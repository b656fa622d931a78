#include "engine/animation/resource/AnimTreeResourceManager.h"

#include "engine/animation/resource/AnimTreeResource.h"
#include "engine/animation/tree/AnimNode.h"
#include "engine/animation/tree/IntInputInfo.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"

#include <OgreDataStream.h>
#include <OgreResourceGroupManager.h>

#include <algorithm>

namespace Ogre
{
AnimTreeResourceManager* AnimTreeResourceManager::msSingleton = nullptr;

AnimTreeResourceManager::AnimTreeResourceManager() : mFactory(new TObjectFactory<AnimTreeResource>)
{
    msSingleton = this;
    mScriptPatterns.push_back("*.animtree");
    mLoadOrder = 400.0f;
    setCreateOnLoad(false);
    setResourceType(TOgreName("AnimTree"));
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
    {
        // The tree files of the resource locations are read when the groups initialise.
        groups->_registerScriptLoader(this);
        registerWithGroupManager();
    }
    OgreObject::registerOgreFactory(AnimTreeResource::getStaticClassInfo(), mFactory.get());
}

AnimTreeResourceManager::~AnimTreeResourceManager()
{
    OgreObject::unregisterOgreFactory(AnimTreeResource::getStaticClassInfo());
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
        groups->_unregisterScriptLoader(this);
    removeAll();
    if (msSingleton == this)
        msSingleton = nullptr;
}

Ext::Resource* AnimTreeResourceManager::createImpl(const TOgreName& name, ResourceHandle handle, bool, ManualResourceLoader*,
                                                   const NameValuePairList*)
{
    return new AnimTreeResource(this, name, handle);
}

void AnimTreeResourceManager::parseScript(DataStreamPtr& stream, const String&)
{
    if (!stream)
        return;
    parseTreeFile(stream->getAsString(), TOgreName(stream->getName()));
}

std::size_t AnimTreeResourceManager::parseTreeFile(const std::string& bytes, const TOgreName& origin)
{
    Ext::DataStreamPtr data(new DynamicMemoryDataStream(bytes.size() + 1));
    data->write(bytes.data(), bytes.size());
    data->seek(0);
    data->setName(origin);
    Stream reader(data);
    // A tree file names its classes itself: only trees and their nodes are created.
    reader.setAllowedClasses({AnimTreeResource::getStaticClassInfo(), AnimNodeBase::getStaticClassInfo(),
                              IntInputInfo::getStaticClassInfo()});
    std::vector<AnimTreeResource*> trees;
    std::vector<OgreObject*> loose;
    try
    {
        if (!reader.loadAll())
        {
            engineLog(ENGINE_LOG_ERROR, "节点树文件读取失败：" + origin.toString());
            reader.destroyLoadedObjects();
            return 0;
        }
    }
    catch (const std::exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "节点树文件读取失败：" + origin.toString() + " " + e.what());
        reader.destroyLoadedObjects();
        return 0;
    }
    for (const ObjectBag& entry : reader.getBag())
    {
        if (!entry.object || reader.isHandleOwned(entry.object))
            continue;
        AnimTreeResource* tree = AnimTreeResource::castFrom(entry.object);
        if (tree && entry.shared)
            trees.push_back(tree);
        else
            loose.push_back(entry.object);
    }
    std::vector<AnimTreeResource*> made;
    auto holder = [this](const AnimNode* node) -> AnimTreeResource* {
        for (auto& item : mResourcesByName)
        {
            auto* tree = static_cast<AnimTreeResource*>(item.second.get());
            if (tree->indexOfNode(node) >= 0)
                return tree;
        }
        return nullptr;
    };
    for (AnimTreeResource* loaded : trees)
    {
        const TOgreName name = loaded->OgreObject::getName();
        if (getByName(name))
            engineLog(ENGINE_LOG_ERROR, "节点树资源重名：" + name.toString() + " " + origin.toString());
        else
        {
            ResourcePtr created = create(name);
            auto* tree = static_cast<AnimTreeResource*>(created.get());
            // A damaged file can list one node in two trees; the first keeps it, or
            // both would free it.
            for (std::size_t i = loaded->getNodes().size(); i-- > 0;)
                if (AnimNode* node = loaded->getNode(static_cast<std::uint32_t>(i)); node && holder(node))
                {
                    engineLog(ENGINE_LOG_ERROR, "节点树的节点已属别的树：" + name.toString() + " " + origin.toString());
                    if (loaded->getRoot() == node)
                        loaded->setRoot(nullptr);
                    loaded->detachNodeAt(static_cast<std::uint32_t>(i));
                }
            tree->takeNodesFrom(*loaded);
            tree->setOrigin(origin);
            made.push_back(tree);
        }
    }
    // The registered trees hold their nodes now; a refused tree gives its nodes back.
    for (AnimTreeResource* loaded : trees)
    {
        for (AnimNode* node : loaded->getNodes())
            if (node)
                loose.push_back(node);
        loaded->clearNodes();
        delete loaded;
    }
    std::vector<OgreObject*> doomed;
    for (OgreObject* object : loose)
    {
        AnimNode* node = AnimNode::castFrom(object);
        if (node && holder(node))
            continue;
        // An unlisted node below a registered tree's node belongs to that tree.
        const AnimNode* top = node;
        while (top && top->getParent())
            top = top->getParent();
        if (AnimTreeResource* tree = top ? holder(top) : nullptr)
        {
            tree->addNode(node);
            continue;
        }
        if (std::find(doomed.begin(), doomed.end(), object) == doomed.end())
            doomed.push_back(object);
    }
    for (OgreObject* object : doomed)
        if (AnimNode* node = AnimNode::castFrom(object))
            node->clearInputs();
    for (OgreObject* object : doomed)
        if (!OgreObject::destroyObject(object))
            delete object;
    // A damaged file can link a node to one another tree owns: that tree would free it
    // under this one, so the link is cut.
    for (AnimTreeResource* tree : made)
        for (AnimNode* node : tree->getNodes())
            for (std::uint32_t i = node ? node->getInputCount() : 0; i-- > 0;)
                if (AnimNode* input = node->getInput(i); input && tree->indexOfNode(input) < 0)
                {
                    engineLog(ENGINE_LOG_ERROR, "节点树的节点连到别的树：" + tree->OgreObject::getName().toString() +
                                                    " " + origin.toString());
                    node->removeInputAt(i);
                }
    return made.size();
}

std::shared_ptr<AnimTreeResource> AnimTreeResourceManager::getTree(const TOgreName& name)
{
    return std::static_pointer_cast<AnimTreeResource>(getByName(name));
}
} // namespace Ogre
