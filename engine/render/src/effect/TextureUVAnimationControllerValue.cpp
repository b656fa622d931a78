#include "engine/render/effect/TextureUVAnimationControllerValue.h"

#include <OgreMatrix4.h>
#include <OgreTextureUnitState.h>

#include <algorithm>

namespace Ogre
{
namespace Ext
{
TextureUVAnimationControllerValue::TextureUVAnimationControllerValue(TextureUnitState* unit, const Grid& grid)
    : mUnit(unit), mGrid(grid)
{
}

void TextureUVAnimationControllerValue::setValue(Real input)
{
    if (mGrid.cols == 0 || mGrid.rows == 0)
        return;
    mTime += input;
    const std::uint32_t cells = static_cast<std::uint32_t>(mGrid.cols) * static_cast<std::uint32_t>(mGrid.rows);
    const std::uint32_t count = std::min(static_cast<std::uint32_t>(mGrid.count), cells);
    // A negative time reads as a huge unsigned frame and wraps like the end.
    const std::uint32_t frame = static_cast<std::uint32_t>(static_cast<std::int64_t>(mTime));
    if (frame >= count)
        mTime = mGrid.loop ? 0.0f : static_cast<Real>(count) - 1.0f;
    const std::uint32_t cell = static_cast<std::uint32_t>(static_cast<std::int64_t>(mTime + mGrid.start));
    mCell = cell;
    const Real cols = static_cast<Real>(mGrid.cols);
    const Real rows = static_cast<Real>(mGrid.rows);
    const Real column = static_cast<Real>(cell % static_cast<std::uint32_t>(mGrid.cols));
    const Real row = static_cast<Real>(cell / static_cast<std::uint32_t>(mGrid.cols));
    Matrix4 matrix = Matrix4::IDENTITY;
    matrix[0][0] = 1.0f / cols;
    matrix[1][1] = 1.0f / rows;
    matrix[0][3] = column / cols;
    matrix[1][3] = row / rows;
    if (mUnit)
        mUnit->setTextureTransform(matrix);
}
} // namespace Ext
} // namespace Ogre
