#pragma once
// What the simple track does per value type: its new value, the weighting applied
// before a write, and the linear blend between two keys.
#include "engine/animation/curve/CurveArithmetic.h"

#include <OgreString.h>

#include <cstdint>

namespace Ogre
{
template <class T> struct SimpleTrackValue
{
    static T newValue() { return T(); }
    static T weighted(const T& v, float factor) { return v * factor; }
    static T blend(const T& a, const T& b, float w) { return CurveArithmetic::Blend<T>::linear(a, b, w); }
};

template <> struct SimpleTrackValue<std::uint8_t>
{
    static std::uint8_t newValue() { return 0; }
    static std::uint8_t weighted(std::uint8_t v, float factor) { return CurveArithmetic::truncateToByte(factor * float(v)); }
    static std::uint8_t blend(std::uint8_t a, std::uint8_t b, float w) { return CurveArithmetic::Blend<std::uint8_t>::linear(a, b, w); }
};

template <class I> struct SimpleIntegerTrackValue
{
    static I newValue() { return 0; }
    static I weighted(I v, float factor) { return I(CurveArithmetic::truncateToInt(factor * float(v))); }
    static I blend(I a, I b, float w) { return CurveArithmetic::Blend<I>::linear(a, b, w); }
};
template <> struct SimpleTrackValue<int> : SimpleIntegerTrackValue<int> {};
template <> struct SimpleTrackValue<long> : SimpleIntegerTrackValue<long> {};

template <> struct SimpleTrackValue<Vector2>
{
    static Vector2 newValue() { return Vector2::ZERO; }
    static Vector2 weighted(const Vector2& v, float factor) { return v * factor; }
    static Vector2 blend(const Vector2& a, const Vector2& b, float w) { return a + (b - a) * w; }
};
template <> struct SimpleTrackValue<Vector3>
{
    static Vector3 newValue() { return Vector3::ZERO; }
    static Vector3 weighted(const Vector3& v, float factor) { return v * factor; }
    static Vector3 blend(const Vector3& a, const Vector3& b, float w) { return a + (b - a) * w; }
};
template <> struct SimpleTrackValue<Vector4>
{
    static Vector4 newValue() { return Vector4::ZERO; }
    static Vector4 weighted(const Vector4& v, float factor) { return v * factor; }
    static Vector4 blend(const Vector4& a, const Vector4& b, float w) { return a + (b - a) * w; }
};
template <> struct SimpleTrackValue<ColourValue>
{
    static ColourValue newValue() { return ColourValue::White; }
    static ColourValue weighted(const ColourValue& v, float factor) { return v * factor; }
    static ColourValue blend(const ColourValue& a, const ColourValue& b, float w) { return a + (b - a) * w; }
};
template <> struct SimpleTrackValue<Radian>
{
    static Radian newValue() { return Radian(0.0f); }
    static Radian weighted(const Radian& v, float factor) { return v * factor; }
    static Radian blend(const Radian& a, const Radian& b, float w) { return a + (b - a) * w; }
};

// Scaling the components of a quaternion makes no rotation: the weight turns from
// identity toward the value, and keys blend along the shortest arc, normalised.
template <> struct SimpleTrackValue<Quaternion>
{
    static Quaternion newValue() { return Quaternion::IDENTITY; }
    static Quaternion weighted(const Quaternion& v, float factor)
    {
        return Quaternion::Slerp(factor, Quaternion::IDENTITY, v, true);
    }
    static Quaternion blend(const Quaternion& a, const Quaternion& b, float w) { return Quaternion::nlerp(w, a, b, true); }
};

template <> struct SimpleTrackValue<String>
{
    static String newValue() { return String(); }
    static String weighted(const String& v, float) { return v; }
    static String blend(const String& a, const String&, float) { return a; }
};
} // namespace Ogre
