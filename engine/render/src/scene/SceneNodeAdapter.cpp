#include "engine/render/scene/SceneNodeAdapter.h"

#include "engine/core/propcontainer/ObjectMapProperty.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/scene/MovableObjectAdapter.h"

#include <OgreDataStream.h>
#include <OgreMovableObject.h>
#include <OgreSceneNode.h>

namespace Ogre
{
namespace Ext
{
SceneNodeAdapter::SceneNodeAdapter(Ogre::SceneNode* node) : NodeAdapter(node)
{
}

Ogre::SceneNode& SceneNodeAdapter::getSceneNode() const
{
    return *static_cast<Ogre::SceneNode*>(static_cast<Node*>(mTarget));
}

void SceneNodeAdapter::refreshChildren()
{
    NodeAdapter::refreshChildren();
    mAttached.clear();
    for (MovableObject* object : getSceneNode().getAttachedObjects())
        mAttached[TOgreName(object->getName())] = MovableObjectAdapter::of(object);
}

bool SceneNodeAdapter::save(Stream& stream)
{
    Ogre::SceneNode& node = getSceneNode();
    mName = toName(node.getName());
    if (!NodeAdapter::save(stream))
        return false;
    StreamSerialiser& serialiser = stream.getSerialiser();
    saveProperties(serialiser);
    // Only objects whose adapters exist can be in the stream.
    const std::uint32_t parentKey =
        node.getParent() ? stream.getObjectKey(AdapterTable::find(node.getParent())) : 0;
    serialiser.write(&parentKey);
    std::vector<std::uint32_t> attached;
    for (MovableObject* object : node.getAttachedObjects())
        if (const std::uint32_t key = stream.getObjectKey(AdapterTable::find(object)))
            attached.push_back(key);
    const auto count = static_cast<std::uint32_t>(attached.size());
    serialiser.write(&count);
    if (count)
        serialiser.write(attached.data(), count);
    serialiser.write(&node.getPosition());
    serialiser.write(&node.getOrientation());
    serialiser.write(&node.getScale());
    return true;
}

bool SceneNodeAdapter::load(Stream& stream, Linker* linker)
{
    if (!NodeAdapter::load(stream, linker))
        return false;
    if (mPlainEntry)
        return true;
    StreamSerialiser& serialiser = stream.getSerialiser();
    loadProperties(serialiser);
    serialiser.read(&mParentKey);
    std::uint32_t count = 0;
    serialiser.read(&count);
    // Keys are 4 bytes each: a count the entry cannot hold is refused before it is sized.
    if (count > serialiser.getStream()->size() / sizeof(std::uint32_t))
    {
        engineLog(ENGINE_LOG_ERROR, "SceneNode [" + getSceneNode().getName() + "]: damaged entry, " +
                                        std::to_string(count) + " attached objects");
        return false;
    }
    mAttachedKeys.resize(count);
    if (count)
        serialiser.read(mAttachedKeys.data(), count);
    serialiser.read(&mLocalPosition);
    serialiser.read(&mLocalOrientation);
    serialiser.read(&mLocalScale);
    return true;
}

bool SceneNodeAdapter::postLoad(Stream& stream, Linker* linker)
{
    if (!NodeAdapter::postLoad(stream, linker))
        return false;
    if (mPlainEntry)
        return true;
    Ogre::SceneNode& node = getSceneNode();
    if (auto* parent = NodeAdapter::castFrom(stream.getObject(mParentKey)))
    {
        if (&parent->getNode() != &node)
        {
            if (node.getParent())
                node.getParent()->removeChild(&node);
            parent->getNode().addChild(&node);
        }
    }
    for (std::uint32_t key : mAttachedKeys)
    {
        auto* object = MovableObjectAdapter::castFrom(stream.getObject(key));
        if (!object)
            continue;
        MovableObject& movable = object->get();
        if (movable.getParentSceneNode() == &node)
            continue;
        if (movable.isAttached())
            movable.detachFromParent();
        node.attachObject(&movable);
    }
    mAttachedKeys.clear();
    node.setPosition(mLocalPosition);
    node.setOrientation(mLocalOrientation);
    node.setScale(mLocalScale);
    refreshChildren();
    return true;
}

void SceneNodeAdapter::createPropertySet()
{
    using A = SceneNodeAdapter;
    RenderPropertySetBuilder<A> b("SceneNode", "Node");
    b.value<BoolProperty, bool>("ShowBounding", "显示包围盒", [](A& a) { return a.getSceneNode().getShowBoundingBox(); },
                                [](A& a, const bool& v) { a.getSceneNode().showBoundingBox(v); });
    b.add(new ObjectMapProperty<std::map<TOgreName, OgreObject*>>(
        nullptr, new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", TOgreName()),
        NodePropertySetBuilder::offsetOf(&A::mAttached), sizeof(std::map<TOgreName, OgreObject*>),
        Property::PF_OUTPUT | Property::PF_TRANSIENT, TOgreName("AttachObjects"), "AttachObjects",
        TOgreName("SceneNode"), nullptr));
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
