#pragma once
#include <OgreController.h>

namespace Ogre
{
class CursorManager;

// Drives an animated cursor: [0, 1) maps onto its frames.
class CursorTextureFrameControllerValue : public ControllerValue<Real>
{
public:
    explicit CursorTextureFrameControllerValue(CursorManager& cursor) : mCursor(cursor) {}

    // The current frame / the frame count (0 without frames).
    Real getValue() const override;
    // frame = trunc(value x count) wrapped into the frames (negative values too); a
    // value that is not finite, or a cursor without frames, changes nothing.
    void setValue(Real value) override;

private:
    CursorManager& mCursor;
};
} // namespace Ogre
