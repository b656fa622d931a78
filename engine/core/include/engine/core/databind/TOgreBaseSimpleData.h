#pragma once
#include "engine/core/databind/OgreBaseDataTraits.h"
#include "engine/core/databind/SimpleDataBase.h"
#include "engine/core/databind/SimpleDataComputer.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/node/Plug.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/StreamSerialiser.h"

namespace Ogre
{
namespace DataBinding
{
// A data value of an engine value type. N has no meaning to the value (0 for all).
template <class T, int N> class TOgreBaseSimpleData : public SimpleDataBase
{
    OGRE_DECLARE_CLASS(TOgreBaseSimpleData)

public:
    using ValueType = T;
    using Traits = OgreBaseDataTraits<T>;

    TOgreBaseSimpleData() : mValue(Traits::defaultValue()) {}
    explicit TOgreBaseSimpleData(const T& value) : mValue(value) {}

    // Stores the value and sets the input plug dirty when it exists (none is made).
    void setValue(const T& value)
    {
        mValue = value;
        if (mInPlug)
            mInPlug->setDirty(true);
    }
    // Pulls pending changes first.
    const T& getValue()
    {
        update();
        return mValue;
    }
    operator const T&() { return getValue(); }

    TOgreBaseSimpleData& operator=(const T& value)
    {
        setValue(value);
        return *this;
    }
    // Pulls the other value up to date, then takes it.
    TOgreBaseSimpleData& operator=(TOgreBaseSimpleData& other)
    {
        setValue(other.getValue());
        return *this;
    }
    bool operator==(const T& value) { return getValue() == value; }
    bool operator==(TOgreBaseSimpleData& other) { return getValue() == other.getValue(); }

    Plug* getInPlug() override { return cachedPlug(mInPlug, msInProperty); }
    Plug* getOutPlug() override { return cachedPlug(mOutPlug, msOutProperty); }
    Property* getInProperty() override { return msInProperty; }
    Property* getOutProperty() override { return msOutProperty; }
    void update() override
    {
        if (mOutPlug)
            mOutPlug->update();
    }

    bool saveInputs(Ext::StreamSerialiser& serialiser) override
    {
        if (!registered())
            return false;
        msInProperty->save(&mValue, serialiser);
        return true;
    }
    bool loadInputs(Ext::StreamSerialiser& serialiser) override
    {
        if (!registered())
            return false;
        msInProperty->load(&mValue, serialiser);
        return true;
    }
    // Plugs made for "in" and "out" by any route become the cached ones.
    Plug* getPlug(Property* property) override
    {
        Plug* plug = ComputeNode::getPlug(property);
        if (property == msInProperty)
            mInPlug = plug;
        else if (property == msOutProperty)
            mOutPlug = plug;
        return plug;
    }

    // "in" then "out" (which depends on "in"), under the class's name with
    // "SimpleDataBase" as the base class.
    static void registerProperties()
    {
        using PropertyClass = typename Traits::PropertyClass;
        NodePropertySetBuilder builder(&msClassInfo, SimpleDataBase::getStaticClassInfo()->getName());
        Property* in = builder.add<PropertyClass>(&TOgreBaseSimpleData::mValue, "in", "");
        Property* out = builder.add<PropertyClass>(&TOgreBaseSimpleData::mValue, "out", "", Property::PF_OUTPUT);
        builder.registerSet();
        msInProperty = in;
        msOutProperty = out;
    }
    // Deletes the class's set with its properties.
    static void unregisterProperties()
    {
        if (PropertySystem* system = PropertySystem::getSingletonPtr())
            system->unregisterPropertySet(msClassInfo.getName());
        msInProperty = nullptr;
        msOutProperty = nullptr;
    }
    static PropertySet* getStaticPropertySet()
    {
        PropertySystem* system = PropertySystem::getSingletonPtr();
        return system ? system->getPropertySet(msClassInfo.getName()) : nullptr;
    }

private:
    // False with a log line before registerComputeNodes or after the engine shut down.
    static bool registered()
    {
        if (msInProperty && msOutProperty)
            return true;
        engineLog(ENGINE_LOG_ERROR, msClassInfo.getName().toString() + ": the class's properties are not registered");
        return false;
    }
    Plug* cachedPlug(Plug*& cached, Property* property)
    {
        if (!cached)
        {
            if (!registered() || !property)
                return nullptr;
            cached = createPlug(property);
            if (mComputer)
                cached->setConverter(mComputer);
        }
        return cached;
    }

    T mValue;
    Plug* mInPlug = nullptr;
    Plug* mOutPlug = nullptr;

    static Property* msInProperty;
    static Property* msOutProperty;
};

template <class T, int N> Property* TOgreBaseSimpleData<T, N>::msInProperty = nullptr;
template <class T, int N> Property* TOgreBaseSimpleData<T, N>::msOutProperty = nullptr;
} // namespace DataBinding
} // namespace Ogre
