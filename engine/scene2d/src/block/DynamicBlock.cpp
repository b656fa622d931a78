#include "engine/scene2d/block/DynamicBlock.h"

#include "file/ChunkFileIO.h"
#include "block/DebugObject.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <atomic>

namespace Ogre
{
const std::uint32_t DynamicBlock::CHUNK_ID = Ext::StreamSerialiser::makeIdentifier("DBSF");

namespace
{
std::atomic<std::int32_t> s_debugViews{0};

// One quarter of a cell: its bit, its corner offsets in half cells, colour and texture origin.
struct Quarter
{
    std::uint8_t bit;
    float x0, y0, x1, y1;
    ColourValue colour;
    float u, v;
};

const Quarter kQuarters[] = {
    {1, -1, -1, 0, 0, ColourValue(1, 0, 0, 1), 0, 0},
    {2, 0, -1, 1, 0, ColourValue(0, 0, 1, 1), 0.5f, 0},
    {4, 0, 0, 1, 1, ColourValue(0, 1, 0, 1), 0.5f, 0.5f},
    {8, -1, 0, 0, 1, ColourValue(0, 0, 0, 1), 0, 0.5f},
};
} // namespace

DynamicBlock::~DynamicBlock() { hideDebug(); }

void DynamicBlock::showDebug(IScene2D& scene, const ColourValue&, const Vector2& position)
{
    hideDebug();
    Coordinate2D* coordinate = scene.getCoordinate();
    SceneManager* manager = scene.getSceneManager();
    if (!coordinate || !manager)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] DynamicBlock::showDebug: the scene has no coordinate system or scene manager");
        return;
    }
    const Vector2 half = mCellSize * 0.5f;
    const Vector2 origin = coordinate->worldToPixel(Vector2::ZERO);
    ManualObject* object =
        manager->createManualObject(TOgreName("DynamicBlocks_", s_debugViews.fetch_add(1)).toString());
    object->setQueryFlags(0x80000);
    object->begin("BaseWhiteNoLighting", RenderOperation::OT_LINE_LIST);
    std::uint32_t base = 0;
    for (const DynamicBlockData& cell : mCells)
    {
        if (!cell.flags)
            continue;
        const Vector2 centre = Vector2(float(cell.x) * mCellSize.x, float(cell.y) * mCellSize.y) + origin;
        for (const Quarter& quarter : kQuarters)
        {
            if (!(cell.flags & quarter.bit))
                continue;
            const float x0 = centre.x + quarter.x0 * half.x, x1 = centre.x + quarter.x1 * half.x;
            const float y0 = centre.y + quarter.y0 * half.y, y1 = centre.y + quarter.y1 * half.y;
            const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            const Vector2 uvs[4] = {{quarter.u, quarter.v},
                                    {quarter.u + 0.5f, quarter.v},
                                    {quarter.u + 0.5f, quarter.v + 0.5f},
                                    {quarter.u, quarter.v + 0.5f}};
            for (int i = 0; i < 4; ++i)
            {
                const Vector2 world = coordinate->pixelToWorld(corners[i]);
                object->position(world.x, 0, world.y);
                object->colour(quarter.colour);
                object->textureCoord(uvs[i]);
            }
            for (std::uint32_t i = 0; i < 4; ++i)
            {
                object->index(base + i);
                object->index(base + (i + 1) % 4);
            }
            base += 4;
        }
    }
    object->end();
    manager->getRootSceneNode()
        ->createChildSceneNode(Vector3(position.x, 0, position.y), Quaternion::IDENTITY)
        ->attachObject(object);
    mDebugObjects.push_back(object);
}

void DynamicBlock::hideDebug()
{
    for (ManualObject* object : mDebugObjects)
        destroyDebugObject(object);
    mDebugObjects.clear();
}

void DynamicBlock::load()
{
    const std::string name = mName.toString();
    ResourceGroupManager& groups = ResourceGroupManager::getSingleton();
    if (name.empty() || !groups.resourceExistsInAnyGroup(name))
        return;
    DataStreamPtr stream = groups.openResource(name, RGN_AUTODETECT, nullptr);
    DynamicBlockSerializer().importDynamicBlock(*this, stream);
    mLoaded = true;
}

void DynamicBlock::setCell(std::int32_t column, std::int32_t row, std::uint8_t flags)
{
    if (DynamicBlockData* cell = findCell(column, row))
    {
        cell->flags = flags;
        return;
    }
    DynamicBlockData cell;
    cell.x = column;
    cell.y = row;
    cell.flags = flags;
    mCells.push_back(cell);
}

DynamicBlockData* DynamicBlock::getCell(std::size_t index) { return index < mCells.size() ? &mCells[index] : nullptr; }

const DynamicBlockData* DynamicBlock::getCell(std::size_t index) const
{
    return index < mCells.size() ? &mCells[index] : nullptr;
}

DynamicBlockData* DynamicBlock::findCell(std::int32_t column, std::int32_t row)
{
    return const_cast<DynamicBlockData*>(static_cast<const DynamicBlock*>(this)->findCell(column, row));
}

const DynamicBlockData* DynamicBlock::findCell(std::int32_t column, std::int32_t row) const
{
    auto it = std::find_if(mCells.begin(), mCells.end(),
                           [&](const DynamicBlockData& cell) { return cell.x == column && cell.y == row; });
    return it == mCells.end() ? nullptr : &*it;
}

void DynamicBlock::removeCell(std::size_t index)
{
    if (index < mCells.size())
        mCells.erase(mCells.begin() + static_cast<std::ptrdiff_t>(index));
}

void DynamicBlock::removeCell(std::int32_t column, std::int32_t row)
{
    if (const DynamicBlockData* cell = findCell(column, row))
        mCells.erase(mCells.begin() + (cell - mCells.data()));
}

void DynamicBlock::write(Ext::StreamSerialiser& serialiser) const
{
    serialiser.writeChunkBegin(CHUNK_ID, CHUNK_VERSION);
    const std::uint32_t count = static_cast<std::uint32_t>(mCells.size());
    serialiser.write(&count);
    // Raw bytes, never flipped: the cells stay little-endian whatever the serialiser's order.
    if (!mCells.empty())
        serialiser.writeData(mCells.data(), 1, mCells.size() * sizeof(DynamicBlockData));
    serialiser.writeChunkEnd(CHUNK_ID);
}

void DynamicBlock::read(Ext::StreamSerialiser& serialiser)
{
    mCells.clear();
    if (!serialiser.readChunkBegin(CHUNK_ID, CHUNK_VERSION, "DynamicBlockSerializer"))
        return;
    std::uint32_t count = 0;
    serialiser.read(&count);
    serialiser.checkCount(count, sizeof(DynamicBlockData));
    CellList cells(count);
    if (count)
        serialiser.readData(cells.data(), 1, std::size_t(count) * sizeof(DynamicBlockData));
    mCells.swap(cells);
    serialiser.readChunkEnd(CHUNK_ID);
}

bool DynamicBlockSerializer::importDynamicBlock(IDynamicBlock& block, const DataStreamPtr& stream)
{
    return Scene2DFiles::importChunkFile(block, stream, "DynamicBlockSerializer");
}

bool DynamicBlockSerializer::exportDynamicBlock(const IDynamicBlock& block, const std::string& fileName)
{
    return Scene2DFiles::exportChunkFile(block, fileName, "DynamicBlockSerializer");
}
} // namespace Ogre
