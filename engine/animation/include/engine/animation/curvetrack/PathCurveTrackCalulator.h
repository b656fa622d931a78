#pragma once
// Moves along a poly-line at the speed of its source; ends at the last point.
#include "engine/animation/curvetrack/CurveTrackController.h"

#include <map>
#include <vector>

namespace Ogre
{
class PathCurveTrackCalulator : public CurveTrackController
{
public:
    void setSpeed(const ControllerValueRealPtr& speed) { mSpeed = speed; }
    // Copies the path and indexes each point by the path length up to it; of points at
    // one length the later is kept, so zero-length segments drop out.
    void setPath(const std::vector<Vector3>& path);
    Real calculate(Real frameTime) override;

private:
    ControllerValueRealPtr mSpeed;
    std::vector<Vector3> mPath;
    std::map<float, std::size_t> mDistanceIndex;
};
} // namespace Ogre
