#pragma once
// The engine property kinds of the GUI's composite values (unified dimensions, vectors,
// sizes, rectangles, colours). Texts follow the GUI's property forms; streams hold the
// components one after another as 32-bit floats, component by component (0.8's colour
// keeps alpha first and a cached packed value: its memory is never streamed).
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/StructProperty.h"

#include <CEGUI/ColourRect.h>
#include <CEGUI/Rect.h>
#include <CEGUI/Size.h>
#include <CEGUI/UDim.h>
#include <CEGUI/Vector.h>

#include <cstddef>
#include <string>

namespace Ogre {

// Parsing and printing of N floats through scan and print patterns; components a text
// leaves unread are 0.
struct CEGUIFloatText
{
    static void scan(const std::string& text, const char* pattern, float* values, std::size_t count);
    static std::string print(const char* pattern, const float* values, std::size_t count);
};

template <class Traits>
class CEGUICompositeProperty : public StructProperty
{
public:
    using ValueType = typename Traits::Value;
    static constexpr std::size_t COUNT = Traits::COUNT;

    CEGUICompositeProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                           const std::string& description, const TOgreName& groupName,
                           IPropertyNotifier* notifier = nullptr)
        : StructProperty(offset, size, flags | Traits::KIND, name, description, groupName, notifier)
    {
        Traits::addMembers(*this);
    }

    std::int32_t getType() const override { return Traits::CODE; }
    std::size_t getSize() const override { return sizeof(ValueType); }

    void fromString(const std::string& text, void* field) override
    {
        *static_cast<ValueType*>(field) = Traits::parse(text);
    }
    std::string toString(const void* field) const override
    {
        return Traits::print(*static_cast<const ValueType*>(field));
    }
    void copyValue(const void* source, void* target) const override
    {
        *static_cast<ValueType*>(target) = *static_cast<const ValueType*>(source);
    }
    void* createValue() const override { return new ValueType(); }
    void destroyValue(void* value) const override { delete static_cast<ValueType*>(value); }
    void setValue(void* field, const void* value) const override { copyValue(value, field); }
    void getValue(const void* field, void* value) const override { copyValue(field, value); }
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override
    {
        float values[COUNT];
        Traits::toFloats(*static_cast<const ValueType*>(field), values);
        writeFloats(serialiser, values, COUNT);
    }
    void load(void* field, Ext::StreamSerialiser& serialiser) const override
    {
        float values[COUNT] = {};
        readFloats(serialiser, values, COUNT);
        Traits::fromFloats(values, *static_cast<ValueType*>(field));
    }

    // Builds a member: its notifier is this property, so a member's change is this one's.
    template <class Member>
    void addMember(std::int32_t offset, const char* name, const char* description)
    {
        addSubProperty(new Member(offset, sizeof(typename Member::ValueType), 0, TOgreName(name), description,
                                  TOgreName(), static_cast<IPropertyNotifier*>(this)));
    }
    void addOwnMember(Property* member) { addSubProperty(member); }

private:
    static void writeFloats(Ext::StreamSerialiser& serialiser, const float* values, std::size_t count);
    static void readFloats(Ext::StreamSerialiser& serialiser, float* values, std::size_t count);
};

struct CEGUIUDimTraits;
struct CEGUIUVector2Traits;
struct CEGUIURectTraits;
struct CEGUIUBoxTraits;
struct CEGUIVector2Traits;
struct CEGUIVector3Traits;
struct CEGUISizeTraits;
struct CEGUIRectTraits;
struct CEGUIColourTraits;
struct CEGUIColourRectTraits;

using CEGUIUDimProperty = CEGUICompositeProperty<CEGUIUDimTraits>;
using CEGUIUVector2Property = CEGUICompositeProperty<CEGUIUVector2Traits>;
using CEGUIURectProperty = CEGUICompositeProperty<CEGUIURectTraits>;
using CEGUIUBoxProperty = CEGUICompositeProperty<CEGUIUBoxTraits>;
using CEGUIVector2Property = CEGUICompositeProperty<CEGUIVector2Traits>;
using CEGUIVector3Property = CEGUICompositeProperty<CEGUIVector3Traits>;
using CEGUISizeProperty = CEGUICompositeProperty<CEGUISizeTraits>;
using CEGUIRectProperty = CEGUICompositeProperty<CEGUIRectTraits>;
using CEGUIColourProperty = CEGUICompositeProperty<CEGUIColourTraits>;
using CEGUIColourRectProperty = CEGUICompositeProperty<CEGUIColourRectTraits>;

#define KORV_CEGUI_COMPOSITE_TRAITS(NAME, VALUE, N, TYPE_CODE, KIND_BIT)      \
    struct NAME                                                             \
    {                                                                       \
        using Value = VALUE;                                                \
        static constexpr std::size_t COUNT = N;                             \
        static constexpr std::int32_t CODE = TYPE_CODE;                     \
        static constexpr std::uint32_t KIND = KIND_BIT;                     \
        static void addMembers(CEGUICompositeProperty<NAME>& property);     \
        static Value parse(const std::string& text);                        \
        static std::string print(const Value& value);                       \
        static void toFloats(const Value& value, float* out);               \
        static void fromFloats(const float* in, Value& value);              \
    };

KORV_CEGUI_COMPOSITE_TRAITS(CEGUIUDimTraits, CEGUI::UDim, 2, 13, 0)
KORV_CEGUI_COMPOSITE_TRAITS(CEGUIUVector2Traits, CEGUI::UVector2, 4, 15, 0)
KORV_CEGUI_COMPOSITE_TRAITS(CEGUIURectTraits, CEGUI::URect, 8, 16, 0)
KORV_CEGUI_COMPOSITE_TRAITS(CEGUIUBoxTraits, CEGUI::UBox, 8, 16, 0)
KORV_CEGUI_COMPOSITE_TRAITS(CEGUIVector2Traits, CEGUI::Vector2f, 2, 13, 0)
KORV_CEGUI_COMPOSITE_TRAITS(CEGUIVector3Traits, CEGUI::Vector3f, 3, 14, 0)
KORV_CEGUI_COMPOSITE_TRAITS(CEGUISizeTraits, CEGUI::Sizef, 2, 13, 0)
KORV_CEGUI_COMPOSITE_TRAITS(CEGUIRectTraits, CEGUI::Rectf, 4, 15, 0)
KORV_CEGUI_COMPOSITE_TRAITS(CEGUIColourTraits, CEGUI::Colour, 4, 17, 0x800)
KORV_CEGUI_COMPOSITE_TRAITS(CEGUIColourRectTraits, CEGUI::ColourRect, 16, 18, 0x1000)
#undef KORV_CEGUI_COMPOSITE_TRAITS

extern template class CEGUICompositeProperty<CEGUIUDimTraits>;
extern template class CEGUICompositeProperty<CEGUIUVector2Traits>;
extern template class CEGUICompositeProperty<CEGUIURectTraits>;
extern template class CEGUICompositeProperty<CEGUIUBoxTraits>;
extern template class CEGUICompositeProperty<CEGUIVector2Traits>;
extern template class CEGUICompositeProperty<CEGUIVector3Traits>;
extern template class CEGUICompositeProperty<CEGUISizeTraits>;
extern template class CEGUICompositeProperty<CEGUIRectTraits>;
extern template class CEGUICompositeProperty<CEGUIColourTraits>;
extern template class CEGUICompositeProperty<CEGUIColourRectTraits>;
}  // namespace Ogre
