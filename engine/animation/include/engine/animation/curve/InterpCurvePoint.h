#pragma once
// One key of a keyed curve. The layout is part of the stored form of tracks (a raw record
// per key), so the field order stays as it is.
#include <cstdint>

namespace Ogre
{
enum InterpCurvePointMode : std::uint8_t
{
    CPM_LINEAR = 0,
    CPM_CURVE = 1,
    CPM_CONSTANT = 2,
};

template <class T> struct InterpCurvePoint
{
    float time = 0.0f;
    T value{};
    T inTangent{};
    T outTangent{};
    // How the segment that starts at this key blends: linear, constant, anything else Hermite.
    std::uint8_t mode = CPM_CURVE;
};
} // namespace Ogre
