#include "engine/scene2d/camera/CameraAreaManager.h"

#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/scene/IScene2D.h"
#include "file/ChunkFileIO.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <OgreException.h>

#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace Ogre
{
namespace
{
// Truncation towards zero, held inside the 32-bit range (a NaN becomes 0).
std::int32_t truncate(double value)
{
    if (!(value == value))
        return 0;
    value = std::trunc(value);
    if (value >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}
} // namespace

const std::uint32_t CameraAreaManager::CHUNK_ID = Ext::StreamSerialiser::makeIdentifier("CARM");

namespace
{
std::atomic<std::uint32_t> s_outlines{1};
} // namespace

CameraAreaManager::~CameraAreaManager()
{
    for (auto& outline : mOutlines)
        outline.second->_getManager()->destroyManualObject(outline.second);
    mOutlines.clear();
}

void CameraAreaManager::createOutline(const CameraArea* area)
{
    SceneManager* manager = mScene ? mScene->getSceneManager() : nullptr;
    Coordinate2D* coordinate = mScene ? mScene->getCoordinate() : nullptr;
    if (!manager || !coordinate)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] CameraAreaManager::showDebug: no scene manager or coordinate system");
        return;
    }
    ManualObject* object = manager->createManualObject("CameraAreaRectManualObject_" + std::to_string(s_outlines++));
    object->setQueryFlags(0x80000);
    object->begin("BaseWhiteNoLighting", RenderOperation::OT_LINE_STRIP);
    const Vector2 corners[5] = {{Real(area->left), Real(area->top)},
                                {Real(area->right), Real(area->top)},
                                {Real(area->right), Real(area->bottom)},
                                {Real(area->left), Real(area->bottom)},
                                {Real(area->left), Real(area->top)}};
    for (const Vector2& corner : corners)
    {
        const Vector2 world = coordinate->pixelToWorld(corner);
        object->position(world.x, 0, world.y);
        // Opaque red plus opaque green: alpha 2.
        object->colour(ColourValue(1, 1, 0, 2));
    }
    object->end();
    manager->getRootSceneNode()->attachObject(object);
    mOutlines[area] = object;
}

void CameraAreaManager::destroyOutline(const CameraArea* area)
{
    auto it = mOutlines.find(area);
    if (it == mOutlines.end())
        return;
    it->second->_getManager()->destroyManualObject(it->second);
    mOutlines.erase(it);
}

void CameraAreaManager::showDebug(bool show)
{
    if (mDebugShown && !show)
    {
        mDebugShown = false;
        for (const auto& area : mAreas)
            if (area)
                destroyOutline(area.get());
    }
    else if (!mDebugShown && show)
    {
        mDebugShown = true;
        for (const auto& area : mAreas)
            if (area)
                createOutline(area.get());
    }
}

ManualObject* CameraAreaManager::getOutline(std::size_t index) const
{
    const CameraArea* area = getArea(index);
    auto it = area ? mOutlines.find(area) : mOutlines.end();
    return it == mOutlines.end() ? nullptr : it->second;
}

std::size_t CameraAreaManager::addArea(const CameraArea& area)
{
    auto slot = std::find(mAreas.begin(), mAreas.end(), nullptr);
    if (slot == mAreas.end())
        slot = mAreas.insert(mAreas.end(), nullptr);
    slot->reset(new CameraArea(area));
    if (mDebugShown)
        createOutline(slot->get());
    return static_cast<std::size_t>(slot - mAreas.begin());
}

std::size_t CameraAreaManager::addArea(Real left, Real top, Real right, Real bottom)
{
    return addArea(CameraArea(truncate(left), truncate(top), truncate(right), truncate(bottom)));
}

void CameraAreaManager::removeArea(std::size_t index)
{
    if (index >= mAreas.size())
        return;
    if (mDebugShown)
        destroyOutline(mAreas[index].get());
    mAreas[index].reset();
}

const CameraArea* CameraAreaManager::getArea(std::size_t index) const
{
    return index < mAreas.size() ? mAreas[index].get() : nullptr;
}

void CameraAreaManager::findAreasAt(const Vector2& point, IndexList& out) const
{
    for (std::size_t i = 0; i < mAreas.size(); ++i)
    {
        const CameraArea* area = mAreas[i].get();
        if (!area)
            continue;
        // Contained when the closest point of the area is the point itself (borders count).
        const Real x = std::min(std::max(point.x, Real(area->left)), Real(area->right));
        const Real y = std::min(std::max(point.y, Real(area->bottom)), Real(area->top));
        if (Vector2(x, y).distance(point) == 0)
            out.push_back(i);
    }
}

void CameraAreaManager::findAreasTouching(const Vector2& centre, const Vector2& halfSize, IndexList& out) const
{
    const Vector2 minimum = centre - halfSize;
    const Vector2 maximum = centre + halfSize;
    for (std::size_t i = 0; i < mAreas.size(); ++i)
    {
        const CameraArea* area = mAreas[i].get();
        if (area && !(area->left > maximum.x || area->bottom > maximum.y || area->right < minimum.x ||
                      area->top < minimum.y))
            out.push_back(i);
    }
}

void CameraAreaManager::clampToAreas(const Vector2& point, const Vector2& viewSize, Vector2& out) const
{
    const double halfX = viewSize.x * 0.5;
    const double halfY = viewSize.y * 0.5;
    double best = 3.4028235e38;
    out = point;
    for (const auto& slot : mAreas)
    {
        const CameraArea* area = slot.get();
        if (!area)
            continue;
        std::int32_t left = truncate(area->left + halfX);
        std::int32_t right = truncate(area->right - halfX);
        std::int32_t bottom = truncate(area->bottom + halfY);
        std::int32_t top = truncate(area->top - halfY);
        // A view wider or taller than the area is held at its centre on that axis.
        if (left >= right)
            left = right = static_cast<std::int32_t>((std::int64_t(area->left) + area->right) / 2);
        if (bottom >= top)
            bottom = top = static_cast<std::int32_t>((std::int64_t(area->bottom) + area->top) / 2);
        const Vector2 candidate(std::min(std::max(point.x, Real(left)), Real(right)),
                                std::min(std::max(point.y, Real(bottom)), Real(top)));
        const double distance = candidate.distance(point);
        if (distance < best)
        {
            best = distance;
            out = candidate;
        }
    }
}

void CameraAreaManager::write(Ext::StreamSerialiser& serialiser) const
{
    serialiser.writeChunkBegin(CHUNK_ID, CHUNK_VERSION);
    const std::uint32_t count =
        static_cast<std::uint32_t>(std::count_if(mAreas.begin(), mAreas.end(), [](const auto& a) { return a != nullptr; }));
    serialiser.write(&count);
    for (const auto& area : mAreas)
    {
        if (!area)
            continue;
        const std::int32_t values[4] = {area->left, area->top, area->right, area->bottom};
        serialiser.write(values, 4);
    }
    serialiser.writeChunkEnd(CHUNK_ID);
}

void CameraAreaManager::read(Ext::StreamSerialiser& serialiser)
{
    for (std::size_t i = 0; i < mAreas.size(); ++i)
        removeArea(i);
    if (!serialiser.readChunkBegin(CHUNK_ID, CHUNK_VERSION))
        return;
    try
    {
        std::uint32_t count = 0;
        serialiser.read(&count);
        serialiser.checkCount(count, 4 * sizeof(std::int32_t));
        for (std::uint32_t i = 0; i < count; ++i)
        {
            std::int32_t values[4];
            serialiser.read(values, 4);
            // Stored as read: large coordinates would lose digits on the way through reals.
            addArea(CameraArea(values[0], values[1], values[2], values[3]));
        }
        serialiser.readChunkEnd(CHUNK_ID);
    }
    catch (...)
    {
        // Nothing half-read stays behind.
        for (std::size_t i = 0; i < mAreas.size(); ++i)
            removeArea(i);
        mAreas.clear();
        throw;
    }
}

void CameraAreaManager::forEachArea(Callback& callback)
{
    std::lock_guard<std::mutex> hold(mLock);
    for (std::size_t i = 0; i < mAreas.size(); ++i)
        if (mAreas[i] && !callback.visit(i))
            return;
}

bool CameraAreaSerializer::importCameraAreas(ICameraAreaManager& manager, const DataStreamPtr& stream)
{
    return Scene2DFiles::importChunkFile(manager, stream, "CameraAreaSerializer");
}

bool CameraAreaSerializer::exportCameraAreas(const ICameraAreaManager& manager, const std::string& fileName)
{
    return Scene2DFiles::exportChunkFile(manager, fileName, "CameraAreaSerializer");
}
} // namespace Ogre
