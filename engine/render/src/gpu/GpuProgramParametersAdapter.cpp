#include "engine/render/gpu/GpuProgramParametersAdapter.h"

#include "engine/core/dynobject/DynamicObject.h"
#include "engine/core/dynobject/DynamicObjectManager.h"
#include "engine/core/dynobject/DynamicObjectTemplate.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreGpuProgramParams.h>
#include <OgreStringConverter.h>

#include <cstdint>

namespace Ogre
{
namespace Ext
{
namespace
{
// The property kind of an exposed constant type, 0 for the others.
std::uint32_t kindOf(GpuConstantType type)
{
    switch (type)
    {
    case GCT_FLOAT1:
        return PT_Real;
    case GCT_FLOAT2:
        return PT_Vector2;
    case GCT_FLOAT3:
        return PT_Vector3;
    case GCT_FLOAT4:
        return PT_Vector4;
    case GCT_INT1:
        return PT_Int;
    default:
        return 0;
    }
}

bool endsWith(const String& text, const char* tail)
{
    const std::size_t length = std::char_traits<char>::length(tail);
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

// Whether the named constant is bound to an auto constant (OGRE keeps those in the
// float store, by physical index). OGRE's own lookup by name throws for names it files
// differently, so the entries are compared here.
bool isAuto(const GpuProgramParameters& parameters, const GpuConstantDefinitionMap& map, const String& name)
{
    const auto found = map.find(name);
    if (found == map.end() || !GpuConstantDefinition::isFloat(found->second.constType))
        return false;
    for (const GpuProgramParameters::AutoConstantEntry& entry : parameters.getAutoConstants())
    {
        if (entry.physicalIndex == found->second.physicalIndex)
            return true;
    }
    return false;
}

// Whether a named constant gets a property of its own.
bool isShown(const GpuProgramParameters& parameters, const GpuConstantDefinitionMap& map, const String& name,
             const GpuConstantDefinition& definition)
{
    if (!kindOf(definition.constType) || isAuto(parameters, map, name))
        return false;
    if (endsWith(name, "[0]"))
    {
        // A scalar also listed as its element 0 shows once, under its own name.
        const auto base = map.find(name.substr(0, name.size() - 3));
        return base == map.end() || base->second.arraySize != 1;
    }
    if (endsWith(name, "]"))
        return !isAuto(parameters, map, name.substr(0, name.find('[')));
    // Arrays show through their elements.
    return definition.arraySize < 2;
}

std::uint32_t s_templateSerial = 0;
} // namespace

GpuProgramParametersAdapter::GpuProgramParametersAdapter(const GpuProgramParametersSharedPtr& parameters)
    : RenderObjectAdapter(parameters.get()), mWeak(parameters)
{
}

GpuProgramParametersAdapter::~GpuProgramParametersAdapter()
{
    delete mObject;
    mObject = nullptr;
    if (!mTemplateName.isNone())
    {
        if (DynamicObjectManager* manager = DynamicObjectManager::getSingletonPtr())
            manager->destroyTemplate(mTemplateName);
    }
}

GpuProgramParametersAdapter* GpuProgramParametersAdapter::of(const GpuProgramParametersSharedPtr& parameters)
{
    if (!parameters)
        return nullptr;
    auto* adapter = static_cast<GpuProgramParametersAdapter*>(AdapterTable::find(parameters.get()));
    // A set made at a freed set's address gets a new adapter.
    if (adapter && adapter->mWeak.lock() != parameters)
    {
        AdapterTable::drop(parameters.get());
        adapter = nullptr;
    }
    if (adapter)
        return adapter;
    return static_cast<GpuProgramParametersAdapter*>(AdapterTable::obtain(
        parameters.get(), nullptr, [&parameters] { return new GpuProgramParametersAdapter(parameters); }));
}

PropertySet* GpuProgramParametersAdapter::getPropertySet() const
{
    return OgreObject::getPropertySet();
}

OgreObject* GpuProgramParametersAdapter::getDynamicObjectAsObject()
{
    return getDynamicObject();
}

DynamicObject* GpuProgramParametersAdapter::getDynamicObject()
{
    if (mObject)
        return mObject;
    DynamicObjectManager* manager = DynamicObjectManager::getSingletonPtr();
    if (!manager)
    {
        engineLog(ENGINE_LOG_ERROR, "GpuProgramParameters: 没有动态对象管理器");
        return nullptr;
    }
    // The address names the set; the serial keeps a later set at the same address
    // from meeting this one's template.
    mTemplateName = TOgreName("GpuProgramParameters_" + StringConverter::toString(reinterpret_cast<std::uintptr_t>(mTarget)) +
                              "_" + StringConverter::toString(++s_templateSerial));
    DynamicObjectTemplate* objectTemplate = manager->createTemplate(mTemplateName);
    const GpuProgramParameters& parameters = getParameters();
    if (parameters.hasNamedParameters())
    {
        const GpuConstantDefinitionMap& map = parameters.getConstantDefinitions().map;
        for (const auto& entry : map)
        {
            if (isShown(parameters, map, entry.first, entry.second))
            {
                Property* property = objectTemplate->createProperty(TOgreName(entry.first), kindOf(entry.second.constType),
                                                                    entry.first, TOgreName("GpuProgramParameters"), this);
                mConstants[property] = entry.first;
            }
        }
    }
    mObject = static_cast<DynamicObject*>(objectTemplate->createInstance(TOgreName()));
    if (!parameters.hasNamedParameters())
        return mObject;
    const GpuConstantDefinitionMap& map = parameters.getConstantDefinitions().map;
    for (std::size_t i = 0; i < objectTemplate->getPropertyCount(); ++i)
    {
        const Property* property = objectTemplate->getPropertyAt(i);
        if (property->getFlags() & Property::PF_HIDDEN)
            continue;
        const auto constant = mConstants.find(property);
        const auto found = constant == mConstants.end() ? map.end() : map.find(constant->second);
        if (found == map.end())
            continue;
        const std::size_t index = found->second.physicalIndex;
        switch (property->getType())
        {
        case PT_Int:
            mObject->setDynamicValue<int>(property, *parameters.getIntPointer(index));
            break;
        case PT_Real:
            mObject->setDynamicValue<float>(property, *parameters.getFloatPointer(index));
            break;
        case PT_Vector2:
            mObject->setDynamicValue<Vector2>(property, Vector2(parameters.getFloatPointer(index)));
            break;
        case PT_Vector3:
            mObject->setDynamicValue<Vector3>(property, Vector3(parameters.getFloatPointer(index)));
            break;
        case PT_Vector4:
            mObject->setDynamicValue<Vector4>(property, Vector4(parameters.getFloatPointer(index)));
            break;
        default:
            break;
        }
    }
    return mObject;
}

void GpuProgramParametersAdapter::propertyChanged(OgreObject* object, Property* property)
{
    if (!mObject || object != mObject || !property || (property->getFlags() & Property::PF_OUTPUT))
        return;
    GpuProgramParameters& parameters = getParameters();
    const auto constant = mConstants.find(property);
    if (constant == mConstants.end())
        return;
    const String& name = constant->second;
    switch (property->getType())
    {
    case PT_Int:
        parameters.setNamedConstant(name, mObject->getDynamicValue<int>(property));
        break;
    case PT_Real:
        parameters.setNamedConstant(name, Real(mObject->getDynamicValue<float>(property)));
        break;
    case PT_Vector2:
        parameters.setNamedConstant(name, mObject->getDynamicValue<Vector2>(property));
        break;
    case PT_Vector3:
        parameters.setNamedConstant(name, mObject->getDynamicValue<Vector3>(property));
        break;
    case PT_Vector4:
        parameters.setNamedConstant(name, mObject->getDynamicValue<Vector4>(property));
        break;
    default:
        break;
    }
}

void GpuProgramParametersAdapter::createPropertySet()
{
    RenderPropertySetBuilder<GpuProgramParametersAdapter> b("GpuProgramParameters", "OgreObject");
    b.object("Params", "Shader参数", [](GpuProgramParametersAdapter& a) { return a.getDynamicObjectAsObject(); });
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
