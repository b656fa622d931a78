#include "engine/animation/tree/AnimNode.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include <algorithm>

namespace Ogre
{
AnimNode::AnimNode(const TOgreName& name) : AnimNodeBase(name) {}

AnimNode::~AnimNode()
{
    if (mParent)
        mParent->eraseInput(this);
    mParent = nullptr;
    for (AnimNode* input : mInputs)
        if (input && input->mParent == this)
            input->mParent = nullptr;
}

void AnimNode::setDirty(bool dirty)
{
    mDirty = dirty;
    if (dirty && mParent)
        mParent->setDirty(true);
}

void AnimNode::attach(AnimEntity* owner)
{
    mOwner = owner;
    for (AnimNode* input : mInputs)
        input->attach(owner);
}

void AnimNode::detach()
{
    for (AnimNode* input : mInputs)
        input->detach();
}

void AnimNode::update(float timeStep, float weight)
{
    setDirty(true);
    for (AnimNode* input : mInputs)
    {
        const float w = input->mWeight;
        // At exactly the threshold both tests hold: an inactive input comes on, an
        // active one goes off.
        if (w >= MIN_WEIGHT && !input->mActive)
        {
            input->mActive = true;
            input->onActivate();
        }
        else if (w <= MIN_WEIGHT && input->mActive)
        {
            input->mActive = false;
            input->onDeactivate();
        }
        if (input->mActive)
            input->update(timeStep * input->getSpeed(), weight * w);
    }
}

void AnimNode::onDeactivate()
{
    for (AnimNode* input : mInputs)
        input->onDeactivate();
}

void AnimNode::copyValues(const AnimNode* other)
{
    if (!other)
        return;
    mSpeed = other->mSpeed;
    mWeight = other->mWeight;
    mActive = other->mActive;
}

std::int32_t AnimNode::indexOfInput(const AnimNode* node) const
{
    auto it = std::find(mInputs.begin(), mInputs.end(), node);
    return it == mInputs.end() ? -1 : static_cast<std::int32_t>(it - mInputs.begin());
}

float AnimNode::getTotalInputWeight() const
{
    float total = 0.0f;
    for (const AnimNode* input : mInputs)
        total += input->mWeight;
    return total;
}

void AnimNode::eraseInput(const AnimNode* node)
{
    auto it = std::find(mInputs.begin(), mInputs.end(), node);
    if (it != mInputs.end())
        mInputs.erase(it);
}

void AnimNode::addInput(AnimNode* node)
{
    if (!node)
        return;
    mInputs.push_back(node);
    if (node->mParent)
        node->mParent->eraseInput(node);
    node->mParent = this;
}

void AnimNode::removeInputAt(std::uint32_t index)
{
    if (index >= mInputs.size())
        return;
    if (mInputs[index])
        mInputs[index]->mParent = nullptr;
    mInputs.erase(mInputs.begin() + index);
}

void AnimNode::setParent(AnimNode* parent)
{
    if (mParent)
        mParent->eraseInput(this);
    mParent = parent;
}

void AnimNode::clearInputs()
{
    for (AnimNode* input : mInputs)
        if (input)
            input->mParent = nullptr;
    mInputs.clear();
}

void AnimNode::destroyInput(AnimNode* node, bool recursive)
{
    if (!node)
        return;
    eraseInput(node);
    node->mParent = nullptr;
    if (recursive)
        while (!node->mInputs.empty())
            node->destroyInput(node->mInputs.front(), true);
    OgreObject::destroyObject(node);
}

void AnimNode::destroyInputAt(std::uint32_t index, bool recursive)
{
    if (AnimNode* node = getInput(index))
        destroyInput(node, recursive);
}

void AnimNode::destroyAllInputs(bool recursive)
{
    while (!mInputs.empty())
    {
        AnimNode* first = mInputs.front();
        if (!first)
        {
            mInputs.erase(mInputs.begin());
            continue;
        }
        destroyInput(first, recursive);
    }
}

AnimNode* AnimNode::findInput(const TOgreName& name, bool recursive) const
{
    for (AnimNode* input : mInputs)
    {
        if (input->getName() == name)
            return input;
        if (recursive)
            if (AnimNode* found = input->findInput(name, true))
                return found;
    }
    return nullptr;
}

AnimNode* AnimNode::findInputByClass(const TOgreName& className, bool recursive) const
{
    for (AnimNode* input : mInputs)
    {
        if (input->getClassInfo()->getName() == className)
            return input;
        if (recursive)
            if (AnimNode* found = input->findInputByClass(className, true))
                return found;
    }
    return nullptr;
}

void AnimNode::copyValuesRecursive(const AnimNode* other)
{
    if (!other)
        return;
    copyValues(other);
    const std::size_t count = std::min(mInputs.size(), other->mInputs.size());
    for (std::size_t i = 0; i < count; ++i)
        mInputs[i]->copyValuesRecursive(other->mInputs[i]);
}

std::string AnimNode::getPropertyText(const TOgreName& name) const
{
    const PropertySet* set = getPropertySet();
    Property* property = set ? set->findProperty(name) : nullptr;
    return property ? property->toString(property->getFieldAddress(getPropertyBase())) : std::string();
}

void AnimNode::setPropertyText(const TOgreName& name, const std::string& text)
{
    const PropertySet* set = getPropertySet();
    Property* property = set ? set->findProperty(name) : nullptr;
    if (!property)
        return;
    property->fromString(text, property->getFieldAddress(getPropertyBase()));
    property->notifyChanged(this);
}

bool AnimNode::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    saveProperties(serialiser);
    const std::uint32_t count = static_cast<std::uint32_t>(mInputs.size());
    serialiser.write(&count);
    for (const AnimNode* input : mInputs)
    {
        const std::uint32_t key = stream.getObjectKey(input);
        serialiser.write(&key);
    }
    return true;
}

bool AnimNode::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    loadProperties(serialiser);
    std::uint32_t count = 0;
    serialiser.read(&count);
    // A damaged count must not reserve what the stream cannot hold.
    serialiser.checkCount(count, sizeof(std::uint32_t));
    linker->addReference(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::uint32_t key = 0;
        serialiser.read(&key);
        linker->addReference(key);
    }
    return true;
}

bool AnimNode::postLoad(Stream& stream, Linker* linker)
{
    if (!linker)
        return true;
    const std::uint32_t count = linker->nextReference();
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const std::uint32_t key = linker->nextReference();
        AnimNode* input = key ? AnimNode::castFrom(stream.getObject(key)) : nullptr;
        // A node that would become its own ancestor would make both passes loop.
        bool cycle = false;
        for (const AnimNode* up = this; up && !cycle; up = up->mParent)
            cycle = up == input;
        if (input && !cycle)
            addInput(input);
    }
    return true;
}

bool AnimNode::addToStream(Stream& stream, std::uint8_t include)
{
    if (!OgreObject::addToStream(stream, include))
        return false;
    for (AnimNode* input : mInputs)
        if (input)
            input->addToStream(stream, 0);
    return true;
}

void AnimNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("OgreObject"));
    builder.add<NameProperty>(static_cast<TOgreName AnimNode::*>(&AnimNode::mName), "NodeName", "节点名称");
    builder.add<RealProperty>(&AnimNode::mWeight, "Weight", "默认节点权重");
    builder.add<IntProperty>(&AnimNode::mDrawPosX, "m_drawPosX", "这个节点的X位置");
    builder.add<IntProperty>(&AnimNode::mDrawPosY, "m_drawPosY", "这个节点的Y位置");
    builder.registerSet();
}
} // namespace Ogre
