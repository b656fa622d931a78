#pragma once
// The animation system's curve behind the InterpCurve interface: it owns its points and
// evaluates them as tracks do.
#include "engine/animation/InterpCurve.h"
#include "engine/animation/curve/CurveEvaluator.h"

#include <vector>

namespace Ogre
{
template <class T> class PointInterpCurve : public InterpCurve<T>
{
public:
    using Point = InterpCurvePoint<T>;

    // Keeps the points sorted: a key equal to existing ones goes after them.
    int addPoint(float key, const T& value, std::uint8_t mode) override
    {
        std::size_t index = mPoints.size();
        while (index > 0 && key < mPoints[index - 1].time)
            --index;
        Point point;
        point.time = key;
        point.value = value;
        point.inTangent = point.outTangent = value * 0.0f;
        point.mode = mode;
        mPoints.insert(mPoints.begin() + index, point);
        return static_cast<int>(index);
    }

    // Catmull-Rom tangents in a segment's own time, flattened by the tension (0 the full
    // tangent, 1 none); the end points get zero tangents.
    void autoSetTangents(float tension) override
    {
        for (std::size_t i = 0; i < mPoints.size(); ++i)
        {
            T tangent = mPoints[i].value * 0.0f;
            if (i > 0 && i + 1 < mPoints.size())
                tangent = (mPoints[i + 1].value - mPoints[i - 1].value) * (0.5f * (1.0f - tension));
            mPoints[i].inTangent = mPoints[i].outTangent = tangent;
        }
    }

    T eval(float key, const T& defaultValue) const override
    {
        return evalCurvePoints(mPoints.data(), mPoints.size(), key, defaultValue);
    }

    const std::vector<Point>& getPoints() const { return mPoints; }

private:
    std::vector<Point> mPoints;
};

namespace AnimationCurves
{
// Installs the makers of the curves users ask for by interface: Real, Vector2 and
// Vector3 (auto tangents are differences of values, which quaternions are not).
void installMakers();
// Takes them away again, so users do without.
void removeMakers();
} // namespace AnimationCurves
} // namespace Ogre
