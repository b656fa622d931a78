#include "engine/scene2d/block/StaticBlock.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/scene/IScene2D.h"
#include "block/DebugObject.h"
#include "file/ChunkFileIO.h"

#include <OgreManualObject.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cstring>
#include <stdexcept>

namespace Ogre
{
const std::uint32_t StaticBlock::CHUNK_ID = Ext::StreamSerialiser::makeIdentifier("SBSF");

void IStaticBlock::clearCells() { std::memset(getData(), 0, getDataSize()); }

void StaticBlock::create(std::int32_t width, std::int32_t height)
{
    if (mCreated)
        return;
    if (width < 0 || height < 0)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] StaticBlock::create: refused the size " + std::to_string(width) + " x " +
                                        std::to_string(height));
        return;
    }
    mCells.assign(static_cast<std::size_t>(std::int64_t(width) * height), 0);
    mWidth = width;
    mHeight = height;
    mCreated = true;
}

void StaticBlock::destroy()
{
    if (!mCreated)
        return;
    mCells.clear();
    mWidth = mHeight = 0;
    destroyDebugView();
    mCreated = false;
}

StaticBlock::~StaticBlock() { destroyDebugView(); }

namespace
{
const std::int32_t kChunkCells = 10;

void addQuad(ManualObject& object, std::uint32_t& base, float x, float z, float sx, float sz, const Vector2& uv)
{
    object.position(x + sx, 0, z + sz);
    object.textureCoord(uv.x + 0.5f, uv.y + 0.5f);
    object.position(x, 0, z + sz);
    object.textureCoord(uv.x, uv.y + 0.5f);
    object.position(x, 0, z);
    object.textureCoord(uv.x, uv.y);
    object.position(x + sx, 0, z);
    object.textureCoord(uv.x + 0.5f, uv.y);
    object.triangle(base, base + 2, base + 1);
    object.triangle(base, base + 3, base + 2);
    base += 4;
}
} // namespace

void StaticBlock::updateDebugView(IScene2D& scene, std::int32_t column, std::int32_t columns, std::int32_t row,
                                  std::int32_t rows)
{
    SceneManager* manager = scene.getSceneManager();
    if (!manager)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] StaticBlock::updateDebugView: the scene has no scene manager");
        return;
    }
    static const Vector2 kOrigins[4] = {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}};
    const std::string prefix = "Block_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ":";
    const std::int64_t lastColumn = (std::int64_t(column) + columns + 9) / kChunkCells;
    const std::int64_t lastRow = (std::int64_t(row) + rows + 9) / kChunkCells;
    for (std::int64_t i = column / kChunkCells; i <= lastColumn; ++i)
    {
        for (std::int64_t j = row / kChunkCells; j <= lastRow; ++j)
        {
            const TOgreName name(prefix + std::to_string(i) + "," + std::to_string(j), -1);
            auto old = mDebugChunks.find(name);
            if (old != mDebugChunks.end())
            {
                destroyDebugObject(old->second);
                mDebugChunks.erase(old);
            }
            ManualObject* object = manager->createManualObject(name.toString());
            object->setQueryFlags(0x80000);
            object->begin("ObstacleBlock", RenderOperation::OT_TRIANGLE_LIST);
            std::uint32_t base = 0;
            for (std::int32_t cz = 0; cz < kChunkCells; ++cz)
            {
                for (std::int32_t cx = 0; cx < kChunkCells; ++cx)
                {
                    const BlockData* cell = getCell(std::int32_t(i * kChunkCells + cx), std::int32_t(j * kChunkCells + cz));
                    if (!cell || !*cell)
                        continue;
                    Vector2 origins[4];
                    int count = 0;
                    for (int bit = 0; bit < 4; ++bit)
                        if (*cell & mDisplayMask & (1 << bit))
                            origins[count++] = kOrigins[bit];
                    const float x = float(cx), z = float(cz);
                    if (count == 1)
                        addQuad(*object, base, x, z, 1, 1, origins[0]);
                    else if (count == 2)
                    {
                        addQuad(*object, base, x, z, 0.5f, 1, origins[0]);
                        addQuad(*object, base, x + 0.5f, z, 0.5f, 1, origins[1]);
                    }
                    else if (count >= 3)
                    {
                        const Vector2 at[4] = {{x, z}, {x, z + 0.5f}, {x + 0.5f, z + 0.5f}, {x + 0.5f, z}};
                        for (int q = 0; q < count; ++q)
                            addQuad(*object, base, at[q].x, at[q].y, 0.5f, 0.5f, origins[q]);
                    }
                }
            }
            object->end();
            manager->getRootSceneNode()
                ->createChildSceneNode(Vector3(float(i * kChunkCells), 0, float(j * kChunkCells)), Quaternion::IDENTITY)
                ->attachObject(object);
            mDebugChunks[name] = object;
        }
    }
}

void StaticBlock::destroyDebugView()
{
    for (auto& chunk : mDebugChunks)
        destroyDebugObject(chunk.second);
    mDebugChunks.clear();
}

const BlockData* StaticBlock::getCellByIndex(std::size_t index) const
{
    return index < mCells.size() ? &mCells[index] : nullptr;
}

const BlockData* StaticBlock::getCell(std::int32_t column, std::int32_t row) const
{
    if (std::uint32_t(column) >= std::uint32_t(mWidth) || std::uint32_t(row) >= std::uint32_t(mHeight))
        return nullptr;
    return &mCells[std::size_t(row) * std::size_t(mWidth) + std::size_t(column)];
}

std::size_t StaticBlock::setCellByIndex(std::size_t index, BlockData value)
{
    if (index < mCells.size())
        mCells[index] = value;
    return index;
}

void StaticBlock::setCell(std::int32_t column, std::int32_t row, BlockData value)
{
    if (std::uint32_t(column) < std::uint32_t(mWidth) && std::uint32_t(row) < std::uint32_t(mHeight))
        mCells[std::size_t(row) * std::size_t(mWidth) + std::size_t(column)] = value;
}

const BlockData* StaticBlock::getData() const
{
    if (mCells.empty())
        throw std::out_of_range("invalid vector<T> subscript");
    return mCells.data();
}

BlockData* StaticBlock::getData()
{
    if (mCells.empty())
        throw std::out_of_range("invalid vector<T> subscript");
    return mCells.data();
}

void StaticBlock::save(Ext::StreamSerialiser& serialiser) const
{
    serialiser.writeChunkBegin(CHUNK_ID, CHUNK_VERSION);
    serialiser.write(&mWidth);
    serialiser.write(&mHeight);
    if (!mCells.empty())
        serialiser.writeData(mCells.data(), 1, mCells.size());
    serialiser.writeChunkEnd(CHUNK_ID);
}

void StaticBlock::load(Ext::StreamSerialiser& serialiser)
{
    if (!serialiser.readChunkBegin(CHUNK_ID, CHUNK_VERSION))
        return;
    std::int32_t width = 0;
    std::int32_t height = 0;
    serialiser.read(&width);
    serialiser.read(&height);
    if (width < 0 || height < 0)
        serialiser.throwCorruptChunk();
    const std::uint64_t cells = std::uint64_t(width) * std::uint64_t(height);
    serialiser.checkCount(cells, 1);
    // Read aside first: a damaged chunk leaves the grid as it was.
    std::vector<BlockData> bytes(static_cast<std::size_t>(cells));
    if (cells)
        serialiser.readData(bytes.data(), 1, bytes.size());
    serialiser.readChunkEnd(CHUNK_ID);
    // A grid of another size is made anew, so the bytes read always fit it.
    if (mCreated && (width != mWidth || height != mHeight))
        destroy();
    create(width, height);
    mCells.swap(bytes);
}

void StaticBlock::loadFromResource()
{
    const std::string name = mName.toString();
    ResourceGroupManager& groups = ResourceGroupManager::getSingleton();
    if (name.empty() || !groups.resourceExistsInAnyGroup(name))
        return;
    if (StaticBlockSerializer().importStaticBlock(*this, groups.openResource(name, RGN_AUTODETECT, nullptr)))
        mLoaded = true;
}

bool StaticBlockSerializer::importStaticBlock(IStaticBlock& block, const DataStreamPtr& stream)
{
    struct Reader
    {
        IStaticBlock& block;
        void read(Ext::StreamSerialiser& serialiser) { block.load(serialiser); }
    } reader{block};
    return Scene2DFiles::importChunkFile(reader, stream, "StaticBlockSerializer");
}
} // namespace Ogre
