#include "engine/core/dynobject/DynamicObject.h"

#include "engine/core/dynobject/DynamicObjectTemplate.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/property/Property.h"

namespace Ogre
{
namespace
{
[[noreturn]] void notFound(const std::string& what, const char* source)
{
    ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "属性集中找不到" + what, source);
}
} // namespace

DynamicObject::DynamicObject(DynamicObjectTemplate* objectTemplate)
    : mTemplate(objectTemplate)
    , mBuffer(objectTemplate->_requestBuffer())
{
    mTemplate->mInstances.insert(this);
}

DynamicObject::~DynamicObject()
{
    if (!mTemplate)
        return;
    mTemplate->mInstances.erase(this);
    if (mBuffer)
        mTemplate->_releaseBuffer(mBuffer);
    mBuffer = nullptr;
}

const ClassInfo* DynamicObject::getClassInfo() const
{
    return mTemplate ? mTemplate->getInstanceClassInfo() : OgreObject::getClassInfo();
}

PropertySet* DynamicObject::getPropertySet() const
{
    return mTemplate ? mTemplate->getInstancePropertySet() : nullptr;
}

const Property* DynamicObject::propertyNamed(const TOgreName& name, const char* source) const
{
    const Property* property = mTemplate ? mTemplate->findProperty(name) : nullptr;
    if (!property)
        notFound("属性[" + name.toString() + "]", source);
    return property;
}

const Property* DynamicObject::propertyAt(std::size_t index, const char* source) const
{
    const Property* property = mTemplate ? mTemplate->getPropertyAt(index) : nullptr;
    if (!property)
        notFound("属性索引[" + std::to_string(index) + "]", source);
    return property;
}

std::string DynamicObject::getAsString(const TOgreName& name) const
{
    const Property* property = propertyNamed(name, "DynamicObject::getAsString");
    return property->toString(static_cast<const char*>(getPropertyBase()) + property->getOffset());
}

void DynamicObject::setFromString(const TOgreName& name, const std::string& text)
{
    Property* property = const_cast<Property*>(propertyNamed(name, "DynamicObject::setFromString"));
    property->fromString(text, static_cast<char*>(getPropertyBase()) + property->getOffset());
}

std::string DynamicObject::getAsString(std::size_t index) const
{
    const Property* property = propertyAt(index, "DynamicObject::getAsString");
    return property->toString(static_cast<const char*>(getPropertyBase()) + property->getOffset());
}

void DynamicObject::setFromString(std::size_t index, const std::string& text)
{
    Property* property = const_cast<Property*>(propertyAt(index, "DynamicObject::setFromString"));
    property->fromString(text, static_cast<char*>(getPropertyBase()) + property->getOffset());
}

void* DynamicObject::valueAddress(const Property* property) const
{
    if (!mTemplate)
        notFound("属性[" + property->getName().toString() + "]", "DynamicObject::valueAddress");
    return static_cast<char*>(mBuffer) + mTemplate->storageOffset(property);
}

void* DynamicObject::typedAddress(const TOgreName& name, std::int32_t expectedType, const char* source) const
{
    const Property* property = propertyNamed(name, source);
    if (property->getType() != expectedType)
    {
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "错误的属性类型，属性[" + name.toString() + "]的类型是" + std::to_string(property->getType()) +
                          "，但期望的类型是" + std::to_string(expectedType),
                      source);
    }
    return valueAddress(property);
}
} // namespace Ogre
