#include "engine/core/dynobject/DynamicObjectTemplate.h"

#include "engine/core/dynobject/DynamicObject.h"
#include "engine/core/dynobject/DynamicObjectManager.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/propfunc/ClassPropertyValue.h"
#include "engine/core/propfunc/GetClassPolicy.h"
#include "engine/core/propfunc/MemberFunctionPropertyFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/PropertyNotifierWrapper.h"
#include "engine/core/proptype/PropertyType.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>

#include <new>
#include <utility>

namespace Ogre
{
// The class record is registered with the engine base classes.

namespace
{
template <class T>
struct TypeTag
{
    using type = T;
};

// Calls visit with the value type of a supported code; false for any other code.
template <class Visit>
bool visitValueType(std::int32_t code, Visit&& visit)
{
    switch (code)
    {
    case PT_Bool: visit(TypeTag<bool>()); return true;
    case PT_Byte: visit(TypeTag<char>()); return true;
    case PT_Short: visit(TypeTag<short>()); return true;
    case PT_Int: visit(TypeTag<std::int32_t>()); return true;
    case PT_Real: visit(TypeTag<float>()); return true;
    case PT_Radian: visit(TypeTag<Radian>()); return true;
    case PT_String: visit(TypeTag<std::string>()); return true;
    case PT_Object: visit(TypeTag<OgreObjectPtr>()); return true;
    case PT_Vector2: visit(TypeTag<Vector2>()); return true;
    case PT_Vector3: visit(TypeTag<Vector3>()); return true;
    case PT_Vector4: visit(TypeTag<Vector4>()); return true;
    case PT_Colour: visit(TypeTag<ColourValue>()); return true;
    case PT_Quaternion: visit(TypeTag<Quaternion>()); return true;
    default: return false;
    }
}

// The initial values of a new buffer: zero, empty, opaque white, the identity.
template <class T>
T initialValue()
{
    return T();
}
template <>
Vector2 initialValue<Vector2>()
{
    return Vector2::ZERO;
}
template <>
Vector3 initialValue<Vector3>()
{
    return Vector3::ZERO;
}
template <>
Vector4 initialValue<Vector4>()
{
    return Vector4::ZERO;
}
template <>
ColourValue initialValue<ColourValue>()
{
    return ColourValue::White;
}
template <>
Quaternion initialValue<Quaternion>()
{
    return Quaternion::IDENTITY;
}
template <>
Radian initialValue<Radian>()
{
    return Radian(0);
}

// The refusal of a type the dynamic objects cannot hold; action names what was being
// done ("正在创建属性：" or "正在添加属性：").
[[noreturn]] void refuseType(std::int32_t code, const char* action, const TOgreName& name,
                             const std::string& description, const TOgreName& groupName, const char* source)
{
    const char* kind = code == PT_Bit ? "PT_Bit" : code == PT_Array ? "PT_Array" : "当前";
    ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                  std::string("暂不支持") + kind + "类型的属性，" + action + name.toString() + " , " + description +
                      " , " + groupName.toString(),
                  source);
}

// The property of a value type bound to the dynamic object's accessors (kind 4).
template <class PropT, class T>
Property* makeDynamicProperty(const TOgreName& name, const std::string& description, const TOgreName& groupName,
                              IPropertyNotifier* notifier)
{
    using Getter = const T& (DynamicObject::*)(const Property*) const;
    using Setter = void (DynamicObject::*)(const Property*, const T&);
    using Value = ClassPropertyValue<GetClassPolicy<DynamicObject>, T, Getter, Setter, GetSetFunctionType<4>>;
    return createMemberFunctionPropertyWithValue<PropT, T>(
        new Value(&DynamicObject::setDynamicValue<T>, &DynamicObject::getDynamicValue<T>), name, description,
        groupName, notifier);
}

Property* makeDynamicPropertyOfType(std::int32_t type, const TOgreName& name, const std::string& description,
                                    const TOgreName& groupName, IPropertyNotifier* notifier)
{
    Property* property = nullptr;
    visitValueType(type, [&](auto tag) {
        using T = typename decltype(tag)::type;
        using PropT = std::conditional_t<std::is_same<T, OgreObjectPtr>::value, ObjectPtrProperty,
                                         typename PropertyClassOf<T>::type>;
        property = makeDynamicProperty<PropT, T>(name, description, groupName, notifier);
    });
    return property;
}
} // namespace

DynamicObjectTemplate::DynamicObjectTemplate(const TOgreName& name)
    : OgreObject(name)
    , mClassInfo(name, &OgreObject::msClassInfo)
    , mPropertySet(new PropertySet(name, TOgreName("OgreObject")))
{
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
    {
        system->registerPropertySet(mPropertySet);
        mSetRegistered = true;
    }
    else
    {
        engineLog(ENGINE_LOG_CRITICAL, "DynamicObjectTemplate " + name.toString() +
                                           ": no property system, the property set stays with the template");
    }
    OgreObject::registerOgreFactory(name, static_cast<ObjectFactory*>(this));
}

DynamicObjectTemplate::~DynamicObjectTemplate()
{
    if (!mInstances.empty())
    {
        engineLog(ENGINE_LOG_CRITICAL, "正在删除模板[" + mName.toString() + "]时，发现实例至少有一个，实例已失去模板");
        for (DynamicObject* instance : mInstances)
        {
            _releaseBuffer(instance->mBuffer);
            instance->mBuffer = nullptr;
            instance->mTemplate = nullptr;
        }
        mInstances.clear();
    }
    destroyAllProperties();
    if (mSetRegistered && PropertySystem::getSingletonPtr())
        PropertySystem::getSingletonPtr()->unregisterPropertySet(mName);
    else
        delete mPropertySet;
    OgreObject::unregisterOgreFactory(mName);
    if (DynamicObjectManager* manager = DynamicObjectManager::getSingletonPtr())
    {
        auto it = manager->mTemplates.find(mName);
        if (it != manager->mTemplates.end() && it->second == this)
            manager->mTemplates.erase(it);
    }
    mClassInfo.unlink();
}

Property* DynamicObjectTemplate::createProperty(const TOgreName& name, std::uint32_t type,
                                                const std::string& description, const TOgreName& groupName,
                                                IPropertyNotifier* notifier)
{
    if (mIndex.count(name))
    {
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM,
                      "正在添加属性[" + name.toString() + "]时，发现此属性名的属性已存在",
                      "DynamicObjectTemplate::createProperty");
    }
    const std::int32_t code = static_cast<std::int32_t>(type);
    if (!visitValueType(code, [](auto) {}))
        refuseType(code, "正在创建属性：", name, description, groupName, "DynamicObjectTemplate::createProperty");
    PropertyNotifierWrapper* wrapper = nullptr;
    if (notifier)
    {
        wrapper = PropertyNotifierWrapper::create(notifier);
        if (!wrapper)
            throw std::bad_alloc();
    }
    Property* property = nullptr;
    try
    {
        property = makeDynamicPropertyOfType(code, name, description, groupName, wrapper);
    }
    catch (...)
    {
        if (wrapper)
            engineFree(wrapper);
        throw;
    }
    const OffsetVector oldStorage = mStorage;
    _addProperty(property);
    layOutStorage();
    try
    {
        growInstanceBuffers(oldStorage);
    }
    catch (...)
    {
        // The instances keep their buffers; the property goes again.
        mPropertySet->removeProperty(property);
        mProperties.pop_back();
        mIndex.erase(property->getName());
        delete property;
        layOutStorage();
        throw;
    }
    return property;
}

void DynamicObjectTemplate::destroyProperty(const TOgreName& name)
{
    if (!mInstances.empty())
    {
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "正在删除属性[" + name.toString() + "]时，发现实例至少有一个，请先清空对象，再删除属性",
                      "DynamicObjectTemplate::destroyProperty");
    }
    auto it = mIndex.find(name);
    if (it == mIndex.end())
        return;
    Property* property = mProperties[it->second];
    mPropertySet->removeProperty(property);
    mProperties.erase(mProperties.begin() + static_cast<std::ptrdiff_t>(it->second));
    mIndex.erase(it);
    delete property;
    _updateOffsets();
}

void DynamicObjectTemplate::destroyProperty(Property* property)
{
    destroyProperty(property->getName());
}

void DynamicObjectTemplate::destroyAllProperties()
{
    if (!mInstances.empty())
    {
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "正在删除所有属性时，发现实例至少有一个，请先清空对象，再删除属性",
                      "DynamicObjectTemplate::destroyAllProperties");
    }
    mPropertySet->clear();
    for (Property* property : mProperties)
        delete property;
    mProperties.clear();
    mIndex.clear();
    layOutStorage();
}

Property* DynamicObjectTemplate::getPropertyAt(std::size_t index) const
{
    return index < mProperties.size() ? mProperties[index] : nullptr;
}

Property* DynamicObjectTemplate::findProperty(const TOgreName& name) const
{
    auto it = mIndex.find(name);
    return it == mIndex.end() ? nullptr : mProperties[it->second];
}

OgreObject* DynamicObjectTemplate::createInstance(const TOgreName& /*name*/)
{
    return new DynamicObject(this);
}

void DynamicObjectTemplate::_addProperty(Property* property)
{
    if (!mProperties.empty())
    {
        const Property* last = mProperties.back();
        property->setOffset(last->getOffset() + static_cast<std::int32_t>(last->getSize()));
    }
    mProperties.push_back(property);
    mIndex[property->getName()] = mProperties.size() - 1;
    mPropertySet->addProperty(property);
}

void DynamicObjectTemplate::_updateOffsets()
{
    mIndex.clear();
    std::int32_t offset = 0;
    for (std::size_t i = 0; i < mProperties.size(); ++i)
    {
        mProperties[i]->setOffset(offset);
        offset += static_cast<std::int32_t>(mProperties[i]->getSize());
        mIndex[mProperties[i]->getName()] = i;
    }
    layOutStorage();
}

void DynamicObjectTemplate::layOutStorage()
{
    mStorage.clear();
    std::size_t end = 0;
    for (const Property* property : mProperties)
    {
        visitValueType(property->getType(), [&](auto tag) {
            using T = typename decltype(tag)::type;
            end = (end + alignof(T) - 1) / alignof(T) * alignof(T);
            mStorage.push_back(end);
            end += sizeof(T);
        });
    }
    mBufferSize = end;
}

std::size_t DynamicObjectTemplate::storageOffset(const Property* property) const
{
    auto it = mIndex.find(property->getName());
    if (it == mIndex.end() || mProperties[it->second] != property)
    {
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "属性集中找不到属性[" + property->getName().toString() + "]", "DynamicObjectTemplate::storageOffset");
    }
    return mStorage[it->second];
}

void* DynamicObjectTemplate::_requestBuffer() const
{
    void* buffer = engineMallocAligned(mBufferSize ? mBufferSize : 1);
    if (!buffer)
        throw std::bad_alloc();
    char* bytes = static_cast<char*>(buffer);
    for (std::size_t i = 0; i < mProperties.size(); ++i)
    {
        const Property& property = *mProperties[i];
        const bool known = visitValueType(property.getType(), [&](auto tag) {
            using T = typename decltype(tag)::type;
            ::new (bytes + mStorage[i]) T(initialValue<T>());
        });
        if (!known)
        {
            // Values made so far go with the buffer.
            for (std::size_t j = 0; j < i; ++j)
            {
                visitValueType(mProperties[j]->getType(), [&](auto tag) {
                    using T = typename decltype(tag)::type;
                    reinterpret_cast<T*>(bytes + mStorage[j])->~T();
                });
            }
            engineFreeAligned(buffer);
            refuseType(property.getType(), "正在添加属性：", property.getName(), property.getDescription(),
                       property.getGroupName(), "DynamicObjectTemplate::_requestBuffer");
        }
    }
    return buffer;
}

void DynamicObjectTemplate::_releaseBuffer(void* buffer) const
{
    if (!buffer)
        return;
    char* bytes = static_cast<char*>(buffer);
    for (std::size_t i = 0; i < mProperties.size(); ++i)
    {
        visitValueType(mProperties[i]->getType(), [&](auto tag) {
            using T = typename decltype(tag)::type;
            reinterpret_cast<T*>(bytes + mStorage[i])->~T();
        });
    }
    engineFreeAligned(buffer);
}

void DynamicObjectTemplate::growInstanceBuffers(const OffsetVector& oldStorage)
{
    // Every buffer first, so that a failure leaves all instances as they were.
    std::vector<void*> buffers;
    for (std::size_t i = 0; i < mInstances.size(); ++i)
    {
        void* fresh = engineMallocAligned(mBufferSize);
        if (!fresh)
        {
            for (void* made : buffers)
                engineFreeAligned(made);
            throw std::bad_alloc();
        }
        buffers.push_back(fresh);
    }
    std::size_t next = 0;
    for (DynamicObject* instance : mInstances)
    {
        void* fresh = buffers[next++];
        char* from = static_cast<char*>(instance->mBuffer);
        char* to = static_cast<char*>(fresh);
        for (std::size_t i = 0; i < mProperties.size(); ++i)
        {
            visitValueType(mProperties[i]->getType(), [&](auto tag) {
                using T = typename decltype(tag)::type;
                if (i < oldStorage.size())
                {
                    T* old = reinterpret_cast<T*>(from + oldStorage[i]);
                    ::new (to + mStorage[i]) T(std::move(*old));
                    old->~T();
                }
                else
                {
                    ::new (to + mStorage[i]) T(initialValue<T>());
                }
            });
        }
        engineFreeAligned(from);
        instance->mBuffer = fresh;
    }
}
} // namespace Ogre
