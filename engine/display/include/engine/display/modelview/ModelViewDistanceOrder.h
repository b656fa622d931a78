#pragma once
#include <OgreVector.h>

#include <functional>

namespace Ogre
{
// The order in which the model-view manager sorts the views the main camera sees: the
// reference view first, then nearer before farther from the reference point (the
// reference view's position, else the camera's), equal distances by address. A strict
// weak order: no view comes before itself, the reference included.
template <class View>
class ModelViewDistanceOrder
{
public:
    using PositionOf = std::function<Vector3(const View*)>;

    ModelViewDistanceOrder(const View* reference, const Vector3& cameraPosition, PositionOf positionOf)
        : mReference(reference), mPositionOf(std::move(positionOf)),
          mPoint(reference ? mPositionOf(reference) : cameraPosition)
    {
    }

    bool operator()(const View* a, const View* b) const
    {
        if (a == b)
            return false;
        if (a == mReference)
            return true;
        if (b == mReference)
            return false;
        const Real da = mPoint.squaredDistance(mPositionOf(a));
        const Real db = mPoint.squaredDistance(mPositionOf(b));
        if (da == db)
            return std::less<const View*>()(a, b);
        return da < db;
    }

private:
    const View* mReference;
    PositionOf mPositionOf;
    Vector3 mPoint;
};
} // namespace Ogre
