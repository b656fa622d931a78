#include "engine/core/node/Plug.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/node/ComputeNode.h"
#include "engine/core/node/PlugDataConverter.h"
#include "engine/core/property/Property.h"
#include "engine/core/proppath/PropertyPath.h"
#include "engine/core/proptype/PropertyType.h"

#include <OgreStringConverter.h>
#include <OgreVector.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

namespace Ogre
{
namespace
{
// Truncation toward zero; values beyond 64 bits (and NaN) are held at the limits.
std::int64_t truncated(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9.2e18f)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2e18f)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// Writes a number into a scalar field of the property's type; false for other types.
bool storeNumber(const Property* property, void* field, std::int64_t integer, float real, bool isZero)
{
    switch (property->getType())
    {
    case PT_Real:
        property->copyValue(&real, field);
        return true;
    case PT_Int:
    {
        const std::int32_t value = static_cast<std::int32_t>(static_cast<std::uint32_t>(integer));
        property->copyValue(&value, field);
        return true;
    }
    case PT_Short:
    {
        const std::int16_t value = static_cast<std::int16_t>(static_cast<std::uint16_t>(integer));
        property->copyValue(&value, field);
        return true;
    }
    case PT_Byte:
    {
        const std::uint8_t value = static_cast<std::uint8_t>(integer);
        property->copyValue(&value, field);
        return true;
    }
    case PT_Bool:
    {
        const bool value = !isZero;
        property->copyValue(&value, field);
        return true;
    }
    default:
        return false;
    }
}
} // namespace

Plug::Plug(const std::string& path, ComputeNode* node) : mConverter(PlugDataConverter::getDefault()), mNode(node)
{
    PropertyPath parsed;
    parsed.setPath(path);
    OgreObject* owner = nullptr;
    void* address = nullptr;
    Property* property = nullptr;
    if (!node || !PropertyPath::parsePath(node, parsed, owner, address, property) || !property)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                      "can't find property, wrong property path. ", "Plug::Plug");
    mProperty = property;
    mValueAddress = address;
    mOutput = (property->getFlags() & Property::PF_OUTPUT) != 0;
}

Plug::Plug(ComputeNode* node, Property* property, void* valueAddress)
    : mConverter(PlugDataConverter::getDefault()), mNode(node), mProperty(property), mValueAddress(valueAddress),
      mOutput(property && (property->getFlags() & Property::PF_OUTPUT))
{
}

Plug::~Plug()
{
    disconnect();
    delete mDestinations;
}

void* Plug::getValueAddress() const
{
    if (mValueAddress)
        return mValueAddress;
    return static_cast<char*>(mNode->getPropertyBase()) + mProperty->getOffset();
}

bool Plug::update()
{
    if (mState == CLEAN)
        return false;
    if (mState == UPDATING)
        return true;
    mState = UPDATING;
    bool loop = false;
    if (isOutput())
    {
        for (Plug* dependency : mDependencies)
            loop = dependency->update() || loop;
        mNode->compute(this);
    }
    else if (mSource)
    {
        loop = mSource->update();
        mConverter->convert(mSource, this);
    }
    if (mState == UPDATING)
        mState = loop ? DIRTY : CLEAN;
    return loop;
}

void Plug::setDirty(bool dirty)
{
    if (!dirty)
    {
        mState = CLEAN;
        return;
    }
    if (mState == DIRTY)
        return;
    mState = DIRTY;
    if (isOutput())
    {
        if (mDestinations)
        {
            // A destination may be dropped while the walk runs; walk a copy.
            const PlugVector destinations(*mDestinations);
            for (Plug* destination : destinations)
                destination->setDirty(true);
        }
    }
    else if (mNode)
    {
        mNode->setOutputsDirty(this);
    }
}

bool Plug::trySetSource(Plug* source)
{
    if (!source || !mConverter->canConvert(source, this))
        return false;
    if (mSource)
        disconnect();
    mSource = source;
    source->connect(this);
    return true;
}

void Plug::setSource(Plug* source)
{
    trySetSource(source);
    setDirty(true);
}

void Plug::disconnect()
{
    if (isOutput())
    {
        if (mDestinations)
        {
            for (Plug* destination : *mDestinations)
                destination->mSource = nullptr;
            mDestinations->clear();
        }
        return;
    }
    if (mSource)
    {
        mSource->removeDestination(this);
        mSource = nullptr;
    }
}

void Plug::connect(Plug* target)
{
    if (!isOutput())
        return;
    if (!mDestinations)
        mDestinations = new PlugVector;
    mDestinations->push_back(target);
}

void Plug::removeDestination(Plug* input)
{
    if (!isOutput() || !mDestinations)
        return;
    auto found = std::find(mDestinations->begin(), mDestinations->end(), input);
    if (found != mDestinations->end())
        mDestinations->erase(found);
}

bool Plug::dependsOn(const Plug* plug) const
{
    return std::find(mDependencies.begin(), mDependencies.end(), plug) != mDependencies.end();
}

void Plug::removeDependency(const Plug* plug)
{
    mDependencies.erase(std::remove(mDependencies.begin(), mDependencies.end(), plug), mDependencies.end());
}

bool Plug::isUpstreamOf(const Plug* plug) const
{
    std::vector<const Plug*> visited;
    return isUpstreamOf(plug, visited);
}

bool Plug::isUpstreamOf(const Plug* plug, std::vector<const Plug*>& visited) const
{
    // Each plug is searched once, so a loop in the connections ends the walk.
    if (std::find(visited.begin(), visited.end(), this) != visited.end())
        return false;
    visited.push_back(this);
    if (isOutput())
    {
        if (!mDestinations)
            return false;
        for (const Plug* destination : *mDestinations)
            if (destination == plug || destination->isUpstreamOf(plug, visited))
                return true;
        return false;
    }
    for (const Plug* other : mNode->getPlugs())
    {
        if (other == this || !other->isOutput() || !other->dependsOn(this))
            continue;
        if (other == plug || other->isUpstreamOf(plug, visited))
            return true;
    }
    return false;
}

std::string Plug::getValueAsString() const
{
    return mProperty->toString(getValueAddress());
}

float Plug::getValueAsReal() const
{
    return StringConverter::parseReal(getValueAsString());
}

std::int32_t Plug::getValueAsInt() const
{
    std::istringstream in(getValueAsString());
    std::int32_t value = 0;
    in >> value;
    return value;
}

void Plug::setValue(const std::string& text)
{
    mProperty->fromString(text, getValueAddress());
    setDirty(true);
}

void Plug::setValue(const Vector2& value)
{
    if (mProperty->getType() == PT_Vector2)
        mProperty->copyValue(&value, getValueAddress());
    setDirty(true);
}

void Plug::setValue(const Vector3& value)
{
    if (mProperty->getType() == PT_Vector3)
        mProperty->copyValue(&value, getValueAddress());
    setDirty(true);
}

void Plug::setValue(OgreObject* object)
{
    if (mProperty->getType() == PT_Object)
        mProperty->copyValue(&object, getValueAddress());
    setDirty(true);
}

void Plug::setValue(float value)
{
    storeNumber(mProperty, getValueAddress(), truncated(value), value, value == 0.0f);
    setDirty(true);
}

void Plug::setValue(std::int32_t value)
{
    storeNumber(mProperty, getValueAddress(), value, static_cast<float>(value), value == 0);
    setDirty(true);
}
} // namespace Ogre
