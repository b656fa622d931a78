#pragma once
#include <OgreController.h>

#include <cstdint>

namespace Ogre
{
class TextureUnitState;

namespace Ext
{
// The grid animation on one unit: accumulates the scaled frame time and sets the
// unit's texture matrix to the current cell (cells left to right, then top to bottom).
class TextureUVAnimationControllerValue : public ControllerValue<Real>
{
public:
    struct Grid
    {
        std::int32_t start;
        std::int32_t count; // -1: every cell
        std::int32_t cols;
        std::int32_t rows;
        bool loop;
    };

    TextureUVAnimationControllerValue(TextureUnitState* unit, const Grid& grid);

    Real getValue() const override { return mTime; }
    void setValue(Real input) override;

    Grid& grid() { return mGrid; }
    void resetTime() { mTime = 0; }
    // The cell the last update selected.
    std::uint32_t getCell() const { return mCell; }

private:
    TextureUnitState* mUnit;
    Grid mGrid;
    Real mTime = 0;
    std::uint32_t mCell = 0;
};
} // namespace Ext
} // namespace Ogre
