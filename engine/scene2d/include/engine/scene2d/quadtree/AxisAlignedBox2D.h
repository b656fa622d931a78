#pragma once
#include <OgreVector.h>

#include <cstdint>

namespace Ogre
{
// The rectangle value type of the 2D scenes: null, finite or infinite, like OGRE's 3D box.
class AxisAlignedBox2D
{
public:
    enum Extent2D : std::int32_t
    {
        EXTENT_NULL = 0,
        EXTENT_FINITE = 1,
        EXTENT_INFINITE = 2,
    };

    AxisAlignedBox2D() = default;
    AxisAlignedBox2D(Real minX, Real minY, Real maxX, Real maxY);
    AxisAlignedBox2D(const Vector2& minimum, const Vector2& maximum);
    AxisAlignedBox2D(const AxisAlignedBox2D& other);
    AxisAlignedBox2D& operator=(const AxisAlignedBox2D& other);
    ~AxisAlignedBox2D();

    const Vector2& getMinimum() const { return mMinimum; }
    const Vector2& getMaximum() const { return mMaximum; }
    Extent2D getExtent() const { return mExtent; }

    void setMinimum(Real x, Real y);
    void setMaximum(Real x, Real y);
    void setExtents(Real minX, Real minY, Real maxX, Real maxY);
    void setNull() { mExtent = EXTENT_NULL; }
    void setInfinite() { mExtent = EXTENT_INFINITE; }

    Vector2 getCenter() const;
    Vector2 getSize() const;
    Vector2 getHalfSize() const;
    bool intersects(const AxisAlignedBox2D& other) const;
    void merge(const AxisAlignedBox2D& other);

    bool isNull() const { return mExtent == EXTENT_NULL; }
    bool isFinite() const { return mExtent == EXTENT_FINITE; }
    bool isInfinite() const { return mExtent == EXTENT_INFINITE; }

    // The four corners, computed on first use and owned by the box.
    const Vector2* getAllCorners() const;

private:
    Vector2 mMinimum{-0.5f, -0.5f};
    Vector2 mMaximum{0.5f, 0.5f};
    Extent2D mExtent = EXTENT_NULL;
    mutable Vector2* mCorners = nullptr;
};

// Component-wise strict comparisons of the 2D scene code: true only when both components
// compare that way.
inline bool strictlyLess(const Vector2& a, const Vector2& b) { return a.x < b.x && a.y < b.y; }
inline bool strictlyGreater(const Vector2& a, const Vector2& b) { return a.x > b.x && a.y > b.y; }
} // namespace Ogre
