#include "engine/scene2d/debugger/Scene2DDebugger.h"

#include "engine/core/log/EngineLog.h"
#include "engine/scene2d/block/StaticBlock.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace Ogre
{
namespace
{
void destroyObject(ManualObject* object) { object->_getManager()->destroyManualObject(object); }
} // namespace

Scene2DDebugger::~Scene2DDebugger()
{
    for (ManualObject* object : mLogicalGrids)
        destroyObject(object);
    mLogicalGrids.clear();
    destroyBorderGrid(GT_TILE_BORDERS);
    destroyBorderGrid(GT_USER_DEFINED_BORDERS);
    if (StaticBlock* block = mScene->getExtentBlock())
        block->destroyDebugView();
    if (StaticBlock* block = mScene->getStaticBlock())
        block->destroyDebugView();
}

void Scene2DDebugger::setShowLogicalGrids(bool show)
{
    if (show == mShowLogicalGrids)
        return;
    mShowLogicalGrids = show;
    if (show)
    {
        buildLogicalGrid();
        return;
    }
    for (ManualObject* object : mLogicalGrids)
        destroyObject(object);
    mLogicalGrids.clear();
}

bool Scene2DDebugger::buildLogicalGrid()
{
    SceneManager* manager = mScene->getSceneManager();
    StaticBlock* extent = mScene->getExtentBlock();
    if (!manager || !extent)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] Scene2DDebugger: the scene has no scene manager or extent block");
        return false;
    }
    ManualObject* object = manager->createManualObject("Logical_Grids");
    object->setQueryFlags(0x80000);
    object->begin("BaseWhiteNoLighting", RenderOperation::OT_LINE_LIST);
    const float width = float(extent->getWidth());
    const float height = float(extent->getHeight());
    for (std::int32_t i = 0; i <= extent->getWidth(); ++i)
    {
        object->position(float(i), 0, 0);
        object->colour(ColourValue::Red);
        object->position(float(i), 0, height);
        object->colour(ColourValue::Red);
    }
    for (std::int32_t j = 0; j <= extent->getHeight(); ++j)
    {
        object->position(0, 0, float(j));
        object->colour(ColourValue::Green);
        object->position(width, 0, float(j));
        object->colour(ColourValue::Green);
    }
    object->end();
    manager->getRootSceneNode()->attachObject(object);
    mLogicalGrids.push_back(object);
    return true;
}

void Scene2DDebugger::setShowTileBorders(bool show)
{
    if (show == mShowTileBorders)
        return;
    mShowTileBorders = show;
    if (!show)
        destroyBorderGrid(GT_TILE_BORDERS);
    else if (Coordinate2D* coordinate = mScene->getCoordinate())
        buildBorderGrid(GT_TILE_BORDERS, coordinate->getTileSize().x, coordinate->getTileSize().y);
}

void Scene2DDebugger::setShowUserBorders(bool show)
{
    if (show == mShowUserBorders)
        return;
    if (show && (!(mUserBorderSize.x > 0) || !(mUserBorderSize.y > 0)))
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] Scene2DDebugger: refused a user grid of size " +
                                        std::to_string(mUserBorderSize.x) + " x " + std::to_string(mUserBorderSize.y));
        return;
    }
    mShowUserBorders = show;
    if (show)
        buildBorderGrid(GT_USER_DEFINED_BORDERS, mUserBorderSize.x, mUserBorderSize.y);
    else
        destroyBorderGrid(GT_USER_DEFINED_BORDERS);
}

bool Scene2DDebugger::buildBorderGrid(GridType type, float cellWidth, float cellHeight)
{
    SceneManager* manager = mScene->getSceneManager();
    Coordinate2D* coordinate = mScene->getCoordinate();
    if (!manager || !coordinate || !(cellWidth > 0) || !(cellHeight > 0))
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] Scene2DDebugger: cannot build a border grid");
        return false;
    }
    destroyBorderGrid(type);
    const bool tiles = type == GT_TILE_BORDERS;
    const ColourValue colour = tiles ? ColourValue::Red : ColourValue::Green;
    ManualObject* object = manager->createManualObject(tiles ? "Tile_Borders" : "User_Defined_Borders");
    object->setQueryFlags(0x80000);
    object->begin("BaseWhiteNoLighting", RenderOperation::OT_LINE_LIST);
    const Vector2 size = mScene->getPixelSize();
    // Enough cells to cover the whole picture.
    std::uint32_t columns = static_cast<std::uint32_t>(size.x / cellWidth);
    std::uint32_t rows = static_cast<std::uint32_t>(size.y / cellHeight);
    if (float(columns) * cellWidth < size.x)
        ++columns;
    if (float(rows) * cellHeight < size.y)
        ++rows;
    auto vertex = [&](float x, float y) {
        const Vector2 world = coordinate->pixelToWorld(Vector2(x, y));
        object->position(world.x, 0, world.y);
        object->colour(colour);
    };
    for (std::uint32_t i = 0; i <= rows; ++i)
    {
        vertex(0, size.y - float(i) * cellHeight);
        vertex(float(columns) * cellWidth, size.y - float(i) * cellHeight);
    }
    for (std::uint32_t j = 0; j <= columns; ++j)
    {
        vertex(float(j) * cellWidth, size.y);
        vertex(float(j) * cellWidth, size.y - float(rows) * cellHeight);
    }
    object->end();
    manager->getRootSceneNode()->attachObject(object);
    mBorderGrids[type] = object;
    return true;
}

void Scene2DDebugger::destroyBorderGrid(GridType type)
{
    auto it = mBorderGrids.find(type);
    if (it == mBorderGrids.end())
        return;
    destroyObject(it->second);
    mBorderGrids.erase(it);
}

ManualObject* Scene2DDebugger::getBorderGrid(GridType type) const
{
    auto it = mBorderGrids.find(type);
    return it == mBorderGrids.end() ? nullptr : it->second;
}

void Scene2DDebugger::showBlock(StaticBlock* block, bool& shown, bool show)
{
    if (show == shown)
        return;
    shown = show;
    if (!block)
        return;
    if (show)
        block->updateDebugView(*mScene, 0, block->getWidth(), 0, block->getHeight());
    else
        block->destroyDebugView();
}

void Scene2DDebugger::setShowExtentBlock(bool show) { showBlock(mScene->getExtentBlock(), mShowExtentBlock, show); }

void Scene2DDebugger::setShowStaticBlock(bool show) { showBlock(mScene->getStaticBlock(), mShowStaticBlock, show); }

void Scene2DDebugger::updateExtentBlockView(std::int32_t column, std::int32_t columns, std::int32_t row,
                                            std::int32_t rows)
{
    if (StaticBlock* block = mShowExtentBlock ? mScene->getExtentBlock() : nullptr)
        block->updateDebugView(*mScene, column, columns, row, rows);
}

void Scene2DDebugger::updateStaticBlockView(std::int32_t column, std::int32_t columns, std::int32_t row,
                                            std::int32_t rows)
{
    if (StaticBlock* block = mShowStaticBlock ? mScene->getStaticBlock() : nullptr)
        block->updateDebugView(*mScene, column, columns, row, rows);
}
} // namespace Ogre
