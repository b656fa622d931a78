#include "gui/widgets/property/CEGUICompositeProperty.h"

#include "engine/core/stream/StreamSerialiser.h"
#include "gui/widgets/GuiValueText.h"

#include <cstdio>

namespace Ogre {
namespace {
// A component of a GUI colour, reached through its accessors: 0.8's colour stores alpha
// first and a cached packed value, so its memory is not four floats in R, G, B, A order.
class CEGUIColourComponentProperty : public RealProperty
{
public:
    CEGUIColourComponentProperty(int index, const char* name, IPropertyNotifier* notifier)
        : RealProperty(0, sizeof(float), 0, TOgreName(name), name, TOgreName(), notifier), mIndex(index)
    {
    }

    void fromString(const std::string& text, void* field) override
    {
        float value = 0.0f;
        RealProperty::fromString(text, &value);
        set(field, value);
    }
    std::string toString(const void* field) const override
    {
        const float value = get(field);
        return RealProperty::toString(&value);
    }
    void copyValue(const void* source, void* target) const override { set(target, get(source)); }
    void setValue(void* field, const void* value) const override { set(field, *static_cast<const float*>(value)); }
    void getValue(const void* field, void* value) const override { *static_cast<float*>(value) = get(field); }
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override
    {
        const float value = get(field);
        RealProperty::save(&value, serialiser);
    }
    void load(void* field, Ext::StreamSerialiser& serialiser) const override
    {
        float value = 0.0f;
        RealProperty::load(&value, serialiser);
        set(field, value);
    }

private:
    float get(const void* field) const
    {
        const CEGUI::Colour& c = *static_cast<const CEGUI::Colour*>(field);
        const float values[4] = {c.getRed(), c.getGreen(), c.getBlue(), c.getAlpha()};
        return values[mIndex];
    }
    void set(void* field, float value) const
    {
        CEGUI::Colour& c = *static_cast<CEGUI::Colour*>(field);
        switch (mIndex) {
        case 0: c.setRed(value); break;
        case 1: c.setGreen(value); break;
        case 2: c.setBlue(value); break;
        default: c.setAlpha(value); break;
        }
    }

    int mIndex;
};

template <class Outer, class Inner>
std::int32_t offsetIn(const Outer& outer, const Inner& inner)
{
    return static_cast<std::int32_t>(reinterpret_cast<const char*>(&inner) - reinterpret_cast<const char*>(&outer));
}

const char* const kUDim = " { %g , %g }";
const char* const kUVector2 = " { { %g , %g } , { %g , %g } }";
const char* const kURect = " { { %g , %g } , { %g , %g } , { %g , %g } , { %g , %g } }";
const char* const kUBox = " { top: { %g , %g } , left: { %g , %g } , bottom: { %g , %g } , right: { %g , %g } }";
}  // namespace

void CEGUIFloatText::scan(const std::string& text, const char* pattern, float* v, std::size_t count)
{
    float f[16] = {};
    std::sscanf(text.c_str(), pattern, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10],
                &f[11], &f[12], &f[13], &f[14], &f[15]);
    for (std::size_t i = 0; i < count && i < 16; ++i)
        v[i] = f[i];
}

std::string CEGUIFloatText::print(const char* pattern, const float* v, std::size_t count)
{
    double d[16] = {};
    for (std::size_t i = 0; i < count && i < 16; ++i)
        d[i] = v[i];
    char buffer[512];
    std::snprintf(buffer, sizeof(buffer), pattern, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10],
                  d[11], d[12], d[13], d[14], d[15]);
    return buffer;
}

template <class Traits>
void CEGUICompositeProperty<Traits>::writeFloats(Ext::StreamSerialiser& serialiser, const float* values,
                                                 std::size_t count)
{
    serialiser.write(values, count);
}

template <class Traits>
void CEGUICompositeProperty<Traits>::readFloats(Ext::StreamSerialiser& serialiser, float* values, std::size_t count)
{
    serialiser.read(values, count);
}

// ---- unified dimensions

void CEGUIUDimTraits::addMembers(CEGUICompositeProperty<CEGUIUDimTraits>& p)
{
    p.addMember<RealProperty>(0, "scale", "相对偏移");
    p.addMember<RealProperty>(4, "offset", "像素偏移");
}
CEGUI::UDim CEGUIUDimTraits::parse(const std::string& text)
{
    float f[2] = {};
    CEGUIFloatText::scan(text, kUDim, f, 2);
    CEGUI::UDim value;
    fromFloats(f, value);
    return value;
}
std::string CEGUIUDimTraits::print(const CEGUI::UDim& value)
{
    float f[2];
    toFloats(value, f);
    return CEGUIFloatText::print("{%g,%g}", f, 2);
}
void CEGUIUDimTraits::toFloats(const CEGUI::UDim& v, float* out)
{
    out[0] = v.d_scale;
    out[1] = v.d_offset;
}
void CEGUIUDimTraits::fromFloats(const float* in, CEGUI::UDim& v) { v = CEGUI::UDim(in[0], in[1]); }

void CEGUIUVector2Traits::addMembers(CEGUICompositeProperty<CEGUIUVector2Traits>& p)
{
    p.addMember<CEGUIUDimProperty>(0, "X", "X坐标");
    p.addMember<CEGUIUDimProperty>(8, "Y", "Y坐标");
}
CEGUI::UVector2 CEGUIUVector2Traits::parse(const std::string& text)
{
    float f[4] = {};
    CEGUIFloatText::scan(text, kUVector2, f, 4);
    CEGUI::UVector2 value;
    fromFloats(f, value);
    return value;
}
std::string CEGUIUVector2Traits::print(const CEGUI::UVector2& value)
{
    float f[4];
    toFloats(value, f);
    return CEGUIFloatText::print("{{%g,%g},{%g,%g}}", f, 4);
}
void CEGUIUVector2Traits::toFloats(const CEGUI::UVector2& v, float* out)
{
    CEGUIUDimTraits::toFloats(v.d_x, out);
    CEGUIUDimTraits::toFloats(v.d_y, out + 2);
}
void CEGUIUVector2Traits::fromFloats(const float* in, CEGUI::UVector2& v)
{
    CEGUIUDimTraits::fromFloats(in, v.d_x);
    CEGUIUDimTraits::fromFloats(in + 2, v.d_y);
}

void CEGUIURectTraits::addMembers(CEGUICompositeProperty<CEGUIURectTraits>& p)
{
    p.addMember<CEGUIUVector2Property>(0, "Min", "Min");
    p.addMember<CEGUIUVector2Property>(16, "Max", "Max");
}
CEGUI::URect CEGUIURectTraits::parse(const std::string& text)
{
    float f[8] = {};
    CEGUIFloatText::scan(text, kURect, f, 8);
    CEGUI::URect value;
    fromFloats(f, value);
    return value;
}
std::string CEGUIURectTraits::print(const CEGUI::URect& value)
{
    float f[8];
    toFloats(value, f);
    return CEGUIFloatText::print("{{%g,%g},{%g,%g},{%g,%g},{%g,%g}}", f, 8);
}
void CEGUIURectTraits::toFloats(const CEGUI::URect& v, float* out)
{
    CEGUIUVector2Traits::toFloats(v.d_min, out);
    CEGUIUVector2Traits::toFloats(v.d_max, out + 4);
}
void CEGUIURectTraits::fromFloats(const float* in, CEGUI::URect& v)
{
    CEGUIUVector2Traits::fromFloats(in, v.d_min);
    CEGUIUVector2Traits::fromFloats(in + 4, v.d_max);
}

void CEGUIUBoxTraits::addMembers(CEGUICompositeProperty<CEGUIUBoxTraits>& p)
{
    p.addMember<CEGUIUDimProperty>(0, "Top", "Top");
    p.addMember<CEGUIUDimProperty>(8, "Left", "Left");
    p.addMember<CEGUIUDimProperty>(16, "Bottom", "Bottom");
    p.addMember<CEGUIUDimProperty>(24, "Right", "Right");
}
CEGUI::UBox CEGUIUBoxTraits::parse(const std::string& text)
{
    float f[8] = {};
    CEGUIFloatText::scan(text, kUBox, f, 8);
    CEGUI::UBox value;
    fromFloats(f, value);
    return value;
}
std::string CEGUIUBoxTraits::print(const CEGUI::UBox& value)
{
    float f[8];
    toFloats(value, f);
    return CEGUIFloatText::print("{top:{%g,%g},left:{%g,%g},bottom:{%g,%g},right:{%g,%g}}", f, 8);
}
void CEGUIUBoxTraits::toFloats(const CEGUI::UBox& v, float* out)
{
    CEGUIUDimTraits::toFloats(v.d_top, out);
    CEGUIUDimTraits::toFloats(v.d_left, out + 2);
    CEGUIUDimTraits::toFloats(v.d_bottom, out + 4);
    CEGUIUDimTraits::toFloats(v.d_right, out + 6);
}
void CEGUIUBoxTraits::fromFloats(const float* in, CEGUI::UBox& v)
{
    CEGUIUDimTraits::fromFloats(in, v.d_top);
    CEGUIUDimTraits::fromFloats(in + 2, v.d_left);
    CEGUIUDimTraits::fromFloats(in + 4, v.d_bottom);
    CEGUIUDimTraits::fromFloats(in + 6, v.d_right);
}

// ---- plain float values

void CEGUIVector2Traits::addMembers(CEGUICompositeProperty<CEGUIVector2Traits>& p)
{
    p.addMember<RealProperty>(0, "X", "X");
    p.addMember<RealProperty>(4, "Y", "Y");
}
CEGUI::Vector2f CEGUIVector2Traits::parse(const std::string& text)
{
    float f[2] = {};
    CEGUIFloatText::scan(text, " x:%g y:%g", f, 2);
    return CEGUI::Vector2f(f[0], f[1]);
}
std::string CEGUIVector2Traits::print(const CEGUI::Vector2f& v)
{
    const float f[2] = {v.d_x, v.d_y};
    return CEGUIFloatText::print("x:%g y:%g", f, 2);
}
void CEGUIVector2Traits::toFloats(const CEGUI::Vector2f& v, float* out)
{
    out[0] = v.d_x;
    out[1] = v.d_y;
}
void CEGUIVector2Traits::fromFloats(const float* in, CEGUI::Vector2f& v) { v = CEGUI::Vector2f(in[0], in[1]); }

void CEGUIVector3Traits::addMembers(CEGUICompositeProperty<CEGUIVector3Traits>& p)
{
    p.addMember<RealProperty>(0, "X", "X");
    p.addMember<RealProperty>(4, "Y", "Y");
    p.addMember<RealProperty>(8, "Z", "Z");
}
CEGUI::Vector3f CEGUIVector3Traits::parse(const std::string& text)
{
    float f[3] = {};
    CEGUIFloatText::scan(text, " x:%g y:%g z:%g", f, 3);
    return CEGUI::Vector3f(f[0], f[1], f[2]);
}
std::string CEGUIVector3Traits::print(const CEGUI::Vector3f& v)
{
    const float f[3] = {v.d_x, v.d_y, v.d_z};
    return CEGUIFloatText::print("x:%g y:%g z:%g", f, 3);
}
void CEGUIVector3Traits::toFloats(const CEGUI::Vector3f& v, float* out)
{
    out[0] = v.d_x;
    out[1] = v.d_y;
    out[2] = v.d_z;
}
void CEGUIVector3Traits::fromFloats(const float* in, CEGUI::Vector3f& v) { v = CEGUI::Vector3f(in[0], in[1], in[2]); }

void CEGUISizeTraits::addMembers(CEGUICompositeProperty<CEGUISizeTraits>& p)
{
    p.addMember<RealProperty>(0, "Width", "Width");
    p.addMember<RealProperty>(4, "Height", "Height");
}
CEGUI::Sizef CEGUISizeTraits::parse(const std::string& text)
{
    float f[2] = {};
    CEGUIFloatText::scan(text, " w:%g h:%g", f, 2);
    return CEGUI::Sizef(f[0], f[1]);
}
std::string CEGUISizeTraits::print(const CEGUI::Sizef& v)
{
    const float f[2] = {v.d_width, v.d_height};
    return CEGUIFloatText::print("w:%g h:%g", f, 2);
}
void CEGUISizeTraits::toFloats(const CEGUI::Sizef& v, float* out)
{
    out[0] = v.d_width;
    out[1] = v.d_height;
}
void CEGUISizeTraits::fromFloats(const float* in, CEGUI::Sizef& v) { v = CEGUI::Sizef(in[0], in[1]); }

void CEGUIRectTraits::addMembers(CEGUICompositeProperty<CEGUIRectTraits>& p)
{
    p.addMember<RealProperty>(0, "Left", "Left");
    p.addMember<RealProperty>(4, "Top", "Top");
    p.addMember<RealProperty>(8, "Right", "Right");
    p.addMember<RealProperty>(12, "Bottom", "Bottom");
}
CEGUI::Rectf CEGUIRectTraits::parse(const std::string& text)
{
    float f[4] = {};
    CEGUIFloatText::scan(text, " l:%g t:%g r:%g b:%g", f, 4);
    return CEGUI::Rectf(f[0], f[1], f[2], f[3]);
}
std::string CEGUIRectTraits::print(const CEGUI::Rectf& v)
{
    float f[4];
    toFloats(v, f);
    return CEGUIFloatText::print("l:%g t:%g r:%g b:%g", f, 4);
}
void CEGUIRectTraits::toFloats(const CEGUI::Rectf& v, float* out)
{
    out[0] = v.left();
    out[1] = v.top();
    out[2] = v.right();
    out[3] = v.bottom();
}
void CEGUIRectTraits::fromFloats(const float* in, CEGUI::Rectf& v) { v = CEGUI::Rectf(in[0], in[1], in[2], in[3]); }

// ---- colours

void CEGUIColourTraits::addMembers(CEGUICompositeProperty<CEGUIColourTraits>& p)
{
    const char* const names[] = {"R", "G", "B", "A"};
    for (int i = 0; i < 4; ++i)
        p.addOwnMember(new CEGUIColourComponentProperty(i, names[i], static_cast<IPropertyNotifier*>(&p)));
}
CEGUI::Colour CEGUIColourTraits::parse(const std::string& text) { return CEGUI::GuiValueText::toColour(text); }
std::string CEGUIColourTraits::print(const CEGUI::Colour& value) { return CEGUI::GuiValueText::fromColour(value); }
void CEGUIColourTraits::toFloats(const CEGUI::Colour& v, float* out)
{
    out[0] = v.getRed();
    out[1] = v.getGreen();
    out[2] = v.getBlue();
    out[3] = v.getAlpha();
}
void CEGUIColourTraits::fromFloats(const float* in, CEGUI::Colour& v) { v = CEGUI::Colour(in[0], in[1], in[2], in[3]); }

void CEGUIColourRectTraits::addMembers(CEGUICompositeProperty<CEGUIColourRectTraits>& p)
{
    const CEGUI::ColourRect probe;
    p.addMember<CEGUIColourProperty>(offsetIn(probe, probe.d_top_left), "TopLeft", "TopLeft");
    p.addMember<CEGUIColourProperty>(offsetIn(probe, probe.d_top_right), "TopRight", "TopRight");
    p.addMember<CEGUIColourProperty>(offsetIn(probe, probe.d_bottom_left), "BottomLeft", "BottomLeft");
    p.addMember<CEGUIColourProperty>(offsetIn(probe, probe.d_bottom_right), "BottomRight", "BottomRight");
}
CEGUI::ColourRect CEGUIColourRectTraits::parse(const std::string& text)
{
    return CEGUI::GuiValueText::toColourRect(text);
}
std::string CEGUIColourRectTraits::print(const CEGUI::ColourRect& value)
{
    return CEGUI::GuiValueText::fromColourRect(value);
}
void CEGUIColourRectTraits::toFloats(const CEGUI::ColourRect& v, float* out)
{
    CEGUIColourTraits::toFloats(v.d_top_left, out);
    CEGUIColourTraits::toFloats(v.d_top_right, out + 4);
    CEGUIColourTraits::toFloats(v.d_bottom_left, out + 8);
    CEGUIColourTraits::toFloats(v.d_bottom_right, out + 12);
}
void CEGUIColourRectTraits::fromFloats(const float* in, CEGUI::ColourRect& v)
{
    CEGUIColourTraits::fromFloats(in, v.d_top_left);
    CEGUIColourTraits::fromFloats(in + 4, v.d_top_right);
    CEGUIColourTraits::fromFloats(in + 8, v.d_bottom_left);
    CEGUIColourTraits::fromFloats(in + 12, v.d_bottom_right);
}

template class CEGUICompositeProperty<CEGUIUDimTraits>;
template class CEGUICompositeProperty<CEGUIUVector2Traits>;
template class CEGUICompositeProperty<CEGUIURectTraits>;
template class CEGUICompositeProperty<CEGUIUBoxTraits>;
template class CEGUICompositeProperty<CEGUIVector2Traits>;
template class CEGUICompositeProperty<CEGUIVector3Traits>;
template class CEGUICompositeProperty<CEGUISizeTraits>;
template class CEGUICompositeProperty<CEGUIRectTraits>;
template class CEGUICompositeProperty<CEGUIColourTraits>;
template class CEGUICompositeProperty<CEGUIColourRectTraits>;
}  // namespace Ogre
