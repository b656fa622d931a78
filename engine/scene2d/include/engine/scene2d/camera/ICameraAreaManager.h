#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreCommon.h>
#include <OgreVector.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ogre
{
namespace Ext
{
class StreamSerialiser;
}

// Scene pixels, y growing upwards: top >= bottom.
using CameraArea = TRect<std::int32_t>;

// The rectangles of a 2D map inside which the camera's view must stay.
class ICameraAreaManager
{
public:
    using IndexList = std::vector<std::size_t>;

    class Callback
    {
    public:
        virtual ~Callback() = default;
        // False stops the walk.
        virtual bool visit(std::size_t index) = 0;
    };

    virtual ~ICameraAreaManager() = default;
    virtual std::size_t addArea(const CameraArea& area) = 0;
    virtual std::size_t addArea(Real left, Real top, Real right, Real bottom) = 0;
    virtual void removeArea(std::size_t index) = 0;
    virtual const CameraArea* getArea(std::size_t index) const = 0;
    virtual void findAreasAt(const Vector2& point, IndexList& out) const = 0;
    virtual void findAreasTouching(const Vector2& centre, const Vector2& halfSize, IndexList& out) const = 0;
    virtual void clampToAreas(const Vector2& point, const Vector2& viewSize, Vector2& out) const = 0;
    virtual void write(Ext::StreamSerialiser& serialiser) const = 0;
    virtual void read(Ext::StreamSerialiser& serialiser) = 0;
    virtual void showDebug(bool show) = 0;
    virtual bool isDebugShown() const = 0;
    virtual void setFileName(const TOgreName& name) = 0;
    virtual const TOgreName& getFileName() const = 0;
    virtual void forEachArea(Callback& callback) = 0;
};
} // namespace Ogre
