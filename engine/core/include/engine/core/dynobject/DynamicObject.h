#pragma once
#include "engine/core/dynobject/DynamicValueType.h"
#include "engine/core/object/OgreObject.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Ogre
{
class DynamicObjectTemplate;

// An object whose properties are those of its template, assembled at run time. Its
// values live in one buffer laid out by the template. The typed and text setters here
// tell nobody of a change; a property path does.
class DynamicObject : public OgreObject
{
public:
    // The template must outlive the object.
    explicit DynamicObject(DynamicObjectTemplate* objectTemplate);
    ~DynamicObject() override;

    DynamicObject(const DynamicObject&) = delete;
    DynamicObject& operator=(const DynamicObject&) = delete;

    // The template's class record and property set.
    const ClassInfo* getClassInfo() const override;
    PropertySet* getPropertySet() const override;
    DynamicObjectTemplate* getTemplate() const { return mTemplate; }

    // By name or position; InternalErrorException "属性集中找不到属性[...]" (or
    // "...属性索引[...]") when the template has no such property.
    std::string getAsString(const TOgreName& name) const;
    void setFromString(const TOgreName& name, const std::string& text);
    std::string getAsString(std::size_t index) const;
    void setFromString(std::size_t index, const std::string& text);

    // Typed access for int, float, Vector2, Vector3 and Vector4, without conversion: a
    // property of another type raises InternalErrorException "错误的属性类型...".
    template <class T>
    const T& getProperty(const TOgreName& name) const
    {
        return *static_cast<const T*>(typedAddress(name, DynamicValueType<T>::CODE, "DynamicObject::getProperty"));
    }
    template <class T>
    void setProperty(const TOgreName& name, const T& value)
    {
        *static_cast<T*>(typedAddress(name, DynamicValueType<T>::CODE, "DynamicObject::setProperty")) = value;
    }

    // The accessors behind the template's properties: the value of a property of this
    // object's template.
    template <class T>
    const T& getDynamicValue(const Property* property) const
    {
        return *static_cast<const T*>(valueAddress(property));
    }
    template <class T>
    void setDynamicValue(const Property* property, const T& value)
    {
        *static_cast<T*>(valueAddress(property)) = value;
    }

private:
    friend class DynamicObjectTemplate;

    void* valueAddress(const Property* property) const;
    void* typedAddress(const TOgreName& name, std::int32_t expectedType, const char* source) const;
    const Property* propertyAt(std::size_t index, const char* source) const;
    const Property* propertyNamed(const TOgreName& name, const char* source) const;

    DynamicObjectTemplate* mTemplate;
    void* mBuffer;
};
} // namespace Ogre
