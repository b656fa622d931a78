#include "engine/animation/curve/PointInterpCurve.h"

namespace Ogre
{
namespace AnimationCurves
{
namespace
{
template <class T> InterpCurve<T>* makeCurve()
{
    return new PointInterpCurve<T>;
}
} // namespace

void installMakers()
{
    InterpCurve<Real>::maker() = &makeCurve<Real>;
    InterpCurve<Vector2>::maker() = &makeCurve<Vector2>;
    InterpCurve<Vector3>::maker() = &makeCurve<Vector3>;
}

void removeMakers()
{
    InterpCurve<Real>::maker() = nullptr;
    InterpCurve<Vector2>::maker() = nullptr;
    InterpCurve<Vector3>::maker() = nullptr;
}
} // namespace AnimationCurves
} // namespace Ogre
