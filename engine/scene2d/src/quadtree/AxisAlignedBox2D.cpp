#include "engine/scene2d/quadtree/AxisAlignedBox2D.h"

#include "engine/core/stream/StreamSerialiser.h"

#include <limits>

namespace Ogre
{
AxisAlignedBox2D::AxisAlignedBox2D(Real minX, Real minY, Real maxX, Real maxY)
    : mMinimum(minX, minY), mMaximum(maxX, maxY), mExtent(EXTENT_FINITE)
{
}

AxisAlignedBox2D::AxisAlignedBox2D(const Vector2& minimum, const Vector2& maximum)
    : mMinimum(minimum), mMaximum(maximum), mExtent(EXTENT_FINITE)
{
}

AxisAlignedBox2D::AxisAlignedBox2D(const AxisAlignedBox2D& other) : mExtent(other.mExtent)
{
    if (other.isFinite())
    {
        mMinimum = other.mMinimum;
        mMaximum = other.mMaximum;
    }
}

AxisAlignedBox2D& AxisAlignedBox2D::operator=(const AxisAlignedBox2D& other)
{
    // The corner cache stays the box's own.
    mExtent = other.mExtent;
    if (other.isFinite())
    {
        mMinimum = other.mMinimum;
        mMaximum = other.mMaximum;
    }
    return *this;
}

AxisAlignedBox2D::~AxisAlignedBox2D() { delete[] mCorners; }

void AxisAlignedBox2D::setMinimum(Real x, Real y)
{
    mExtent = EXTENT_FINITE;
    mMinimum = Vector2(x, y);
}

void AxisAlignedBox2D::setMaximum(Real x, Real y)
{
    mExtent = EXTENT_FINITE;
    mMaximum = Vector2(x, y);
}

void AxisAlignedBox2D::setExtents(Real minX, Real minY, Real maxX, Real maxY)
{
    mExtent = EXTENT_FINITE;
    mMinimum = Vector2(minX, minY);
    mMaximum = Vector2(maxX, maxY);
}

Vector2 AxisAlignedBox2D::getCenter() const
{
    return Vector2((mMinimum.x + mMaximum.x) * 0.5f, (mMinimum.y + mMaximum.y) * 0.5f);
}

Vector2 AxisAlignedBox2D::getSize() const
{
    switch (mExtent)
    {
    case EXTENT_FINITE:
        return mMaximum - mMinimum;
    case EXTENT_INFINITE:
        return Vector2(std::numeric_limits<Real>::infinity(), std::numeric_limits<Real>::infinity());
    default:
        return Vector2::ZERO;
    }
}

Vector2 AxisAlignedBox2D::getHalfSize() const { return getSize() * 0.5f; }

bool AxisAlignedBox2D::intersects(const AxisAlignedBox2D& other) const
{
    if (isNull() || other.isNull())
        return false;
    if (isInfinite() || other.isInfinite())
        return true;
    return !(other.mMaximum.x < mMinimum.x || other.mMaximum.y < mMinimum.y || other.mMinimum.x > mMaximum.x ||
             other.mMinimum.y > mMaximum.y);
}

void AxisAlignedBox2D::merge(const AxisAlignedBox2D& other)
{
    if (other.isNull() || isInfinite())
        return;
    if (other.isInfinite())
    {
        mExtent = EXTENT_INFINITE;
        return;
    }
    if (isNull())
    {
        setExtents(other.mMinimum.x, other.mMinimum.y, other.mMaximum.x, other.mMaximum.y);
        return;
    }
    mMinimum.makeFloor(other.mMinimum);
    mMaximum.makeCeil(other.mMaximum);
}

const Vector2* AxisAlignedBox2D::getAllCorners() const
{
    if (!mCorners)
        mCorners = new Vector2[4];
    mCorners[0] = mMinimum;
    mCorners[1] = Vector2(mMaximum.x, mMinimum.y);
    mCorners[2] = mMaximum;
    mCorners[3] = Vector2(mMinimum.x, mMaximum.y);
    return mCorners;
}

// The box as the scene files store it: infinite flag, minimum, maximum (a null box goes out
// as finite with its stored corners).
void Ext::StreamSerialiser::write(const AxisAlignedBox2D* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        bool infinite = values[i].isInfinite();
        write(&infinite);
        write(&values[i].getMinimum());
        write(&values[i].getMaximum());
    }
}

void Ext::StreamSerialiser::read(AxisAlignedBox2D* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        bool infinite = false;
        Vector2 minimum, maximum;
        read(&infinite);
        read(&minimum);
        read(&maximum);
        values[i].setExtents(minimum.x, minimum.y, maximum.x, maximum.y);
        if (infinite)
            values[i].setInfinite();
    }
}
} // namespace Ogre
