#pragma once
// The interpolation curve of the animation system as its users see it. The animation
// system implements it and installs its maker; until then create answers null and users
// do without.
#include <OgreVector.h>

#include <cstdint>
#include <memory>

namespace Ogre
{
enum InterpCurveMode : std::uint8_t
{
    CIM_LINEAR = 0,
    CIM_CURVE = 1,
    CIM_CONSTANT = 2,
};

template <class T> class InterpCurve
{
public:
    using Maker = InterpCurve* (*)();

    virtual ~InterpCurve() = default;
    // Appends a point (key, value, mode); answers its index.
    virtual int addPoint(float key, const T& value, std::uint8_t mode) = 0;
    // Tangents of the inner curve points from their neighbours (Catmull-Rom scaled by the
    // tension); the end points of a curve get zero tangents.
    virtual void autoSetTangents(float tension) = 0;
    // The value at the key: the default without points, the end values outside the keys,
    // otherwise by the earlier point's mode.
    virtual T eval(float key, const T& defaultValue) const = 0;

    // The animation system's maker of curves of T; null until it installs one.
    static Maker& maker()
    {
        static Maker installed = nullptr;
        return installed;
    }
    static std::unique_ptr<InterpCurve> create()
    {
        return std::unique_ptr<InterpCurve>(maker() ? maker()() : nullptr);
    }
};
} // namespace Ogre
