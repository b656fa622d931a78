#pragma once
// The per-type blends of curves and tracks. Integers blend in float and truncate toward
// zero; bytes keep their low 8 bits; quaternions slerp and squad.
#include <OgreColourValue.h>
#include <OgreMath.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <type_traits>

namespace Ogre
{
namespace CurveArithmetic
{
// Float to a 32-bit integer toward zero; out-of-range floats saturate instead of being
// undefined.
std::int32_t truncateToInt(float value);
// Float to a byte toward zero, low 8 bits of the truncated integer.
std::uint8_t truncateToByte(float value);

struct HermiteBasis
{
    float h00, h10, h01, h11;
    explicit HermiteBasis(float a)
    {
        const float a2 = a * a;
        const float a3 = a2 * a;
        h00 = 2.0f * a3 - 3.0f * a2 + 1.0f;
        h10 = a3 - 2.0f * a2 + a;
        h11 = a3 - a2;
        h01 = -2.0f * a3 + 3.0f * a2;
    }
};

// Float-like values: float, Radian, vectors, colours (no clamping).
template <class T> struct Blend
{
    static T linear(const T& a, const T& b, float alpha) { return a + (b - a) * alpha; }
    static T hermite(const T& p0, const T& t0, const T& p1, const T& t1, float alpha)
    {
        const HermiteBasis h(alpha);
        return t0 * h.h10 + p0 * h.h00 + t1 * h.h11 + p1 * h.h01;
    }
};

template <> struct Blend<std::uint8_t>
{
    static std::uint8_t linear(std::uint8_t a, std::uint8_t b, float alpha)
    {
        const int difference = int(b) - int(a);
        return truncateToByte(float(a) + float(difference) * alpha);
    }
    static std::uint8_t hermite(std::uint8_t p0, std::uint8_t t0, std::uint8_t p1, std::uint8_t t1, float alpha)
    {
        const HermiteBasis h(alpha);
        const std::uint8_t first = truncateToByte(h.h00 * float(p0));
        return truncateToByte(float(first) + h.h10 * float(t0) + h.h11 * float(t1) + h.h01 * float(p1));
    }
};

template <class I> struct IntegerBlend
{
    static I linear(I a, I b, float alpha) { return I(truncateToInt(float(a) + (float(b) - float(a)) * alpha)); }
    static I hermite(I p0, I t0, I p1, I t1, float alpha)
    {
        const HermiteBasis h(alpha);
        const std::int32_t first = truncateToInt(h.h00 * float(p0));
        return I(truncateToInt(float(first) + h.h10 * float(t0) + h.h11 * float(t1) + h.h01 * float(p1)));
    }
};
template <> struct Blend<int> : IntegerBlend<int> {};
template <> struct Blend<long> : IntegerBlend<long> {};

template <> struct Blend<Quaternion>
{
    static Quaternion linear(const Quaternion& a, const Quaternion& b, float alpha)
    {
        return Quaternion::Slerp(alpha, a, b, true);
    }
    // P, A (first key's out tangent), B (second key's in tangent), Q.
    static Quaternion hermite(const Quaternion& p, const Quaternion& a, const Quaternion& q, const Quaternion& b,
                              float alpha)
    {
        return Quaternion::Squad(alpha, p, a, b, q, false);
    }
};
} // namespace CurveArithmetic
} // namespace Ogre
