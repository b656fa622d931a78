#pragma once
#include "engine/core/propfunc/StructMemberTraits.h"
#include "engine/core/propfunc/ValueConverter.h"
#include "engine/core/proptype/PropertyValue.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/StructProperty.h"
#include "engine/core/proptype/SubPropertyValue.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Ogre
{
// Builds PropT; the struct kinds without their plain members, which would address the
// object's memory where a member-function property has no field.
template <class PropT, bool IsStruct = std::is_base_of<StructProperty, PropT>::value>
class MemberFunctionPropertyBase : public PropT
{
protected:
    MemberFunctionPropertyBase(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                               const std::string& description, const TOgreName& groupName,
                               IPropertyNotifier* notifier)
        : PropT(offset, size, flags, name, description, groupName, notifier)
    {
    }
};

template <class PropT>
class MemberFunctionPropertyBase<PropT, true> : public PropT
{
protected:
    MemberFunctionPropertyBase(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                               const std::string& description, const TOgreName& groupName,
                               IPropertyNotifier* notifier)
        : PropT(offset, size, flags, name, description, groupName, notifier, false)
    {
    }
};

// A property of kind PropT (same code, size, text and stream forms) whose value lives
// behind an accessor instead of at a field. Every operation turns the field address it
// is given back into the object (minus getOffset) and works on a temporary through the
// accessor's get and set. Struct kinds get float members that each read and write the
// whole struct through the accessor. Owns the accessor once constructed.
template <class PropT, class T>
class MemberFunctionProperty : public MemberFunctionPropertyBase<PropT>
{
public:
    using Value = PropertyValue<T>;
    using Field = typename PropT::ValueType;

    MemberFunctionProperty(Value* value, std::int32_t offset, std::size_t size, std::uint32_t flags,
                           const TOgreName& name, const std::string& description, const TOgreName& groupName,
                           IPropertyNotifier* notifier)
        : MemberFunctionPropertyBase<PropT>(offset, size, flags, name, description, groupName, notifier)
        , mValue(value)
    {
        addMembers(std::make_index_sequence<StructMemberTraits<PropT>::COUNT>());
    }

    ~MemberFunctionProperty() override
    {
        delete mValue;
        mValue = nullptr;
    }

    Value* getPropertyValue() const { return mValue; }

    // The getter runs first even when the text replaces the whole value.
    void fromString(const std::string& text, void* field) override
    {
        mValue->modify(this, objectOf(field), [&](T& value) {
            Field temp = toField(value);
            PropT::fromString(text, &temp);
            value = fromField(temp);
        });
    }

    std::string toString(const void* field) const override
    {
        const Field temp = toField(mValue->get(this, objectOf(field)));
        return PropT::toString(&temp);
    }

    void copyValue(const void* sourceField, void* destinationField) const override
    {
        T value = mValue->get(this, objectOf(sourceField));
        mValue->set(this, objectOf(destinationField), value);
    }

    // value is a buffer of PropT's createValue.
    void setValue(void* field, const void* value) const override
    {
        if (!mValue->canSet())
            return;
        Field temp{};
        PropT::setValue(&temp, value);
        mValue->set(this, objectOf(field), fromField(temp));
    }

    void getValue(const void* field, void* value) const override
    {
        const Field temp = toField(mValue->get(this, objectOf(field)));
        PropT::getValue(&temp, value);
    }

    void save(const void* field, Ext::StreamSerialiser& serialiser) const override
    {
        const Field temp = toField(mValue->get(this, objectOf(field)));
        PropT::save(&temp, serialiser);
    }

    void load(void* field, Ext::StreamSerialiser& serialiser) const override
    {
        mValue->modify(this, objectOf(field), [&](T& value) {
            Field temp = toField(value);
            PropT::load(&temp, serialiser);
            value = fromField(temp);
        });
    }

protected:
    void* objectOf(const void* field) const
    {
        return const_cast<char*>(static_cast<const char*>(field)) - this->getOffset();
    }
    static Field toField(const T& value) { return ValueConverter<Field, T>::convert(value); }
    static T fromField(const Field& value) { return ValueConverter<T, Field>::convert(value); }

private:
    template <std::size_t... I>
    void addMembers(std::index_sequence<I...>)
    {
        (addMember<I>(), ...);
    }

    template <std::size_t I>
    void addMember()
    {
        using Traits = StructMemberTraits<PropT>;
        using Member = MemberFunctionProperty<RealProperty, float>;
        std::unique_ptr<PropertyValue<float>> component(
            new SubPropertyValue<T, float, typename Traits::template Policy<T, I>>(mValue));
        Member* member = new Member(component.get(), 0, sizeof(float), this->getFlags(), TOgreName(Traits::NAMES[I]),
                                    Traits::DESCRIPTIONS[I], this->getGroupName(),
                                    static_cast<IPropertyNotifier*>(this));
        component.release();
        this->addSubProperty(member);
    }

    Value* mValue;
};
} // namespace Ogre
